#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace cinnabar {

/// A monster's hit points.
class HealthSystem : public Component {
public:
    /// Sets the maximum, and fills up to it.
    void Initialization(float newMaxHP);

    float CurrentHP() const { return currentHP; }
    void SetCurrentHP(float hp) { currentHP = Clamp(hp, 0, maxHP); }
    float MaxHP() const { return maxHP; }
    /// A lower maximum takes as much from the current points.
    void SetMaxHP(float hp);

    bool CheckCanGetHit() const { return currentHP > 0; }
    /// Returns what is left.
    float GetHit(float damage);

    Signal<> getHitEvent;

private:
    float currentHP = 0;
    float maxHP = 0;
};

}  // namespace cinnabar
