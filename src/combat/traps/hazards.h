#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// Hurts the player and the monsters for as long as they are in its trigger.
class SpikeAreaCtrl : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

/// Ends at its first contact, which hurts if it is with the player.
class OnCollisionDamageOn : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override { OnCollisionEnter(collision); }
};

/// Takes a heart from the player, or one point from a monster. True if a monster was struck at.
bool HurtByTrap(Collider& victim, const GameObject& trap);

}  // namespace cinnabar
