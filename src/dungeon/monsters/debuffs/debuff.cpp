#include "dungeon/monsters/debuffs/debuff.h"

#include "dungeon/monsters/debuffs/debuff_carriers.h"
#include "engine/base/random.h"

namespace cinnabar {
namespace {

/// Comes due again and again, each time counted from the last.
class Period {
public:
    explicit Period(float seconds) : seconds(seconds), next(seconds) {}

    bool TakeIfDue() {
        if (!next.Passed()) return false;
        next = Time::Deadline(seconds);
        return true;
    }

private:
    float seconds;
    Time::Deadline next;
};

/// Fires twice a second. A monster loses a layer every second, the player all of them after two.
class Blooding : public DeBuff {
public:
    using DeBuff::DeBuff;

    void OnUpdate() override {
        if (interval.TakeIfDue()) Effect();
        if (fadeInterval.TakeIfDue()) RemoveLayer(IsOnMonster() ? 1 : currentLayers);
    }

private:
    Period interval{0.5f};
    Period fadeInterval{IsOnMonster() ? 1.f : 2.f};
};

/// Fires whenever it is applied; on the player at most once a second.
class Poisoning : public DeBuff {
public:
    using DeBuff::DeBuff;

    void Init() override {
        DeBuff::Init();
        if (IsOnMonster() || interval.TakeIfDue()) Effect();
    }

private:
    Period interval{1};
};

/// Fires once and is spent at three layers; until then it loses one every ten seconds.
class DarkStrength : public DeBuff {
public:
    using DeBuff::DeBuff;

    void OnUpdate() override {
        if (currentLayers >= BURSTING_LAYERS) {
            Effect();
            RemoveDeBuff();
        } else if (fadeInterval.TakeIfDue()) {
            RemoveLayer(1);
        }
    }

private:
    static constexpr int BURSTING_LAYERS = 3;
    Period fadeInterval{10};
};

/// Lasts half a minute, and is neither deepened nor renewed by another.
class Seal : public DeBuff {
public:
    using DeBuff::DeBuff;

    void Init() override { currentLayers = 1; }
    void OnUpdate() override {
        if (end.Passed()) RemoveDeBuff();
    }

private:
    Time::Deadline end{30};
};

/// Fires on two applications in a thousand.
class Seckill : public DeBuff {
public:
    using DeBuff::DeBuff;

    void Init() override {
        DeBuff::Init();
        if (Random().Below(1000) < 2) Effect();
    }
};

}  // namespace

std::shared_ptr<DeBuff> DeBuff::Create(DeBuffType type, ICanReceiveBuff& carrier) {
    switch (type) {
        case DeBuffType::流血: return std::make_shared<Blooding>(type, carrier);
        case DeBuffType::附伤: return std::make_shared<Poisoning>(type, carrier);
        case DeBuffType::暗劲: return std::make_shared<DarkStrength>(type, carrier);
        case DeBuffType::封印: return carrier.IsMonster() ? nullptr : std::make_shared<Seal>(type, carrier);
        case DeBuffType::秒杀:
            return carrier.IsMonster() ? std::make_shared<Seckill>(type, carrier) : nullptr;
        case DeBuffType::无: break;
    }
    return nullptr;
}

DeBuff::DeBuff(DeBuffType type, ICanReceiveBuff& carrier) : debuffType(type), agent(carrier) {}

void DeBuff::RemoveLayer(int layer) {
    currentLayers -= layer;
    if (currentLayers <= 0) RemoveDeBuff();
}

void DeBuff::RemoveDeBuff() {
    currentLayers = 0;
    // Last, because the carrier may hold the only reference to this.
    const Ref<ICanReceiveBuff> carrier = agent;
    agent = {};
    if (carrier) carrier->RemoveDeBuff(*this);
}

void DeBuff::Effect() {
    agent->AgentCtrl.Emit(debuffType, currentLayers);
}

bool DeBuff::IsOnMonster() const {
    return agent && agent->IsMonster();
}

}  // namespace cinnabar
