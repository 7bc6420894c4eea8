#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/time.h"

#include <array>
#include <memory>

namespace cinnabar {

class ICanReceiveBuff;

/// None, bleeding, added wound, dark strength, seal, instant kill.
enum class DeBuffType { 无, 流血, 附伤, 暗劲, 封印, 秒杀 };
constexpr auto NamesOf(DeBuffType) {
    return std::array{"无", "流血", "附伤", "暗劲", "封印", "秒杀"};
}

/// A harmful condition in layers, which fires on a timer of its own and leaves when its layers run out.
class DeBuff {
public:
    /// Null for a type that this kind of carrier cannot have.
    static std::shared_ptr<DeBuff> Create(DeBuffType type, ICanReceiveBuff& carrier);
    DeBuff(DeBuffType type, ICanReceiveBuff& carrier);
    virtual ~DeBuff() = default;

    /// It has been applied, for the first time or again.
    virtual void Init() { ++currentLayers; }
    virtual void OnUpdate() {}
    void RemoveLayer(int layer);
    void RemoveDeBuff();

    const DeBuffType debuffType;
    int currentLayers = 0;

protected:
    void Effect();
    bool IsOnMonster() const;

private:
    Ref<ICanReceiveBuff> agent;
};

}  // namespace cinnabar
