#pragma once

#include "core/player/walking_state.h"

namespace cinnabar {

class PlayerAnimationCtrl;
struct Template;

/// The player's walking: with dust, sounds and clips, and the way into the dash.
class PlayerNormalMovementState : public WalkingState {
public:
    static void Describe(Type<PlayerNormalMovementState>& type);
    void Awake() override;
    Ref<CharacterState> CheckExitTransition() override;
    void ExitBehaviour() override;
    void PostUpdateBehaviour() override;
    void PostCharacterSimulation() override;

    /// Jumps made off the ground since it was last touched.
    int JumpCount() const { return jumpCount; }

private:
    bool ProcessJumpDownAction() const override { return IsCrouched() && Actions().jump.Started(); }
    void OnLanded();
    void OnAirJump();

    Asset<Template> airJump, onGroundedDust;
    Ref<GameObject> walkDust;
    Ref<PlayerAnimationCtrl> playerAnimationCtrl;
    std::string groundedParameter = "Grounded";
    std::string verticalSpeedParameter = "VerticalSpeed";
    std::string planarSpeedParameter = "PlanarSpeed";
    int jumpCount = 0;
};

}  // namespace cinnabar
