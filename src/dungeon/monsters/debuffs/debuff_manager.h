#pragma once

#include "core/framework/mono_singleton.h"
#include "dungeon/monsters/debuffs/debuff.h"

#include <map>

namespace cinnabar {

/// Counts debuff layers by type, for the monsters and for the player. A type without layers has no entry.
class DebuffManager : public MonoSingleton<DebuffManager> {
public:
    using Counts = std::map<DeBuffType, int>;

    void GetDebuffEffectToPlayer(DeBuffType type) { ++playerDebuffDic[type]; }
    void RemoveDebuffToMonster(DeBuffType type, int layers) { Remove(monsterDebuffDic, type, layers); }
    void RemoveDebuffToPlayer(DeBuffType type, int layers) { Remove(playerDebuffDic, type, layers); }
    void Inilization();

    Counts monsterDebuffDic, playerDebuffDic;

private:
    static void Remove(Counts& counts, DeBuffType type, int layers);
    void StartUp() override;
};

}  // namespace cinnabar
