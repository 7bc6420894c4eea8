#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class MonsterCtrl;

/// On a monster's drawing: what its clips can do to the monster at a chosen frame.
class MonsterAnimationEvent : public Component {
public:
    static void Describe(Type<MonsterAnimationEvent>& type);
    void Start() override { ori = Movement(); }

    void StopMovement() { Movement() = {}; }
    /// Rushes ahead, and keeps the drawing's side until `CanRoate`.
    void Sprint();
    void SprintOver() { Movement() = ori; }
    void CanRoate();
    void StopRoate();
    /// Puts the monster `extra` short of the player's feet, so that it faces them.
    void Appear();
    /// An invincible monster also stands still, even in the air.
    void SetInvincible(bool invincible);

private:
    Vec2& Movement() const;

    Ref<MonsterCtrl> monsterCtrl;
    float spriteSpeed = 35;
    Vec2 extra{};

    /// The movement input at the start.
    Vec2 ori{};
};

}  // namespace cinnabar
