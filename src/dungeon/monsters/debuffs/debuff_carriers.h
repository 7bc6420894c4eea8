#pragma once

#include "dungeon/monsters/debuffs/debuff.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace cinnabar {

/// Keeps at most one debuff of each type and ticks them. Its child "流血", if any, is shown while it bleeds.
class ICanReceiveBuff : public Component {
public:
    static void Describe(Type<ICanReceiveBuff>& type);
    void Update() override;
    void OnDisable() override;

    virtual std::string_view AgentType() const = 0;
    bool IsMonster() const { return AgentType() == "Monster"; }
    const std::vector<std::shared_ptr<DeBuff>>& Debuffs() const { return deBuffs; }
    void ReceiveDeBuff(DeBuffType type);
    void RemoveDeBuff(const DeBuff& debuff);

    /// A debuff fires, with its layers. What that does to the carrier is up to whoever listens.
    Signal<DeBuffType, int> AgentCtrl;

private:
    void ShowBlood(bool shown);

    std::vector<std::shared_ptr<DeBuff>> deBuffs;
};

class MonsterDeBuffCtrl : public ICanReceiveBuff {
public:
    static void Describe(Type<MonsterDeBuffCtrl>& type);
    std::string_view AgentType() const override { return "Monster"; }
};

class PlayerDebuffCtrl : public ICanReceiveBuff {
public:
    static void Describe(Type<PlayerDebuffCtrl>& type);
    std::string_view AgentType() const override { return "Player"; }
};

}  // namespace cinnabar
