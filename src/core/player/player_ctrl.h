#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class PlayerAnimationCtrl;
class PlayerDashState;
class PlayerNormalMovementState;

/// On the player's object: the way to its parts, and the target lock.
class PlayerCtrl : public Component {
public:
    static void Describe(Type<PlayerCtrl>& type);
    void FixedUpdate() override;

    void ChangeMoveSpeed(float speed);
    void ChangeAvailableDashes(int count);
    /// Makes every dash charge ready.
    void ResetDushCount();
    void ChangeDashInitialVelocity(float increase);
    void ChangeDashDuration(float increase);
    void InputCtrl(bool canInput);

    Ref<PlayerNormalMovementState> normalMovementState;
    Ref<PlayerDashState> dashState;
    Ref<PlayerAnimationCtrl> PlayerAnim;
    /// Behind the player, for what follows them.
    Ref<GameObject> followerPos;
    Ref<GameObject> midForwardReleasePoint, midBackwardReleasePoint;
    Ref<GameObject> bottomForwardReleasePoint, bottomBackwardReleasePoint;
    Ref<GameObject> closeHigherForwardReleasePoint, closeHigherBackwardReleasePoint;
    /// The mark of a stun.
    Ref<GameObject> debuff;
};

}  // namespace cinnabar
