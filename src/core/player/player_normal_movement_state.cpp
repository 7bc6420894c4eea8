/*
 * Carries walking over into what is seen and heard. Awake hooks handlers to the landing and jump
 * events, so they run at the moment those are emitted, while the walking dust and the animation
 * parameters are worked out anew from the actor's velocity and ground state in the Post methods.
 * The handlers share jumpCount: a landing or a jump from the ground brings it back to 0, and a
 * jump in the air adds one.
 */
#include "core/player/player_normal_movement_state.h"

#include "core/framework/sound_manager.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_dash_state.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// How far this state's object stands above the feet.
constexpr float DUST_DROP = 0.35f;
constexpr float SLOWEST_VERTICAL_SPEED = 0.01f;

}  // namespace

void PlayerNormalMovementState::Describe(Type<PlayerNormalMovementState>& type) {
    using Self = PlayerNormalMovementState;
    type.Base<WalkingState>()
        .Field("airJump", &Self::airJump)
        .Field("onGroundedDust", &Self::onGroundedDust)
        .Field("walkDust", &Self::walkDust)
        .Field("playerAnimationCtrl", &Self::playerAnimationCtrl)
        .Field("groundedParameter", &Self::groundedParameter)
        .Field("verticalSpeedParameter", &Self::verticalSpeedParameter)
        .Field("planarSpeedParameter", &Self::planarSpeedParameter);
}

void PlayerNormalMovementState::Awake() {
    WalkingState::Awake();
    actor->landed.Add(this, &PlayerNormalMovementState::OnLanded);
    OnGroundedJumpPerformed.Add(this, [this] { jumpCount = 0; });
    OnNotGroundedJumpPerformed.Add(this, &PlayerNormalMovementState::OnAirJump);
    OnJumpPerformed.Add(this, [] { PlaySound(sounds::JUMP); });
}

Ref<CharacterState> PlayerNormalMovementState::CheckExitTransition() {
    return Actions().dash.Started() ? Get<PlayerDashState>() : nullptr;
}

void PlayerNormalMovementState::ExitBehaviour() {
    WalkingState::ExitBehaviour();
    // Without this the dust would keep its last setting into the next state.
    walkDust->SetActive(false);
}

void PlayerNormalMovementState::PostUpdateBehaviour() {
    walkDust->SetActive(actor->IsGrounded() && actor->velocity.x != 0);
}

void PlayerNormalMovementState::PostCharacterSimulation() {
    const Vec2 velocity = actor->velocity;
    playerAnimationCtrl->SetBool(groundedParameter, actor->IsGrounded());
    playerAnimationCtrl->SetFloat(verticalSpeedParameter,
                                  std::abs(velocity.y) >= SLOWEST_VERTICAL_SPEED ? velocity.y : 0);
    // A flag despite its name: true for movement to either side, with no speed in it.
    playerAnimationCtrl->SetBool(planarSpeedParameter, velocity.x != 0);
    playerAnimationCtrl->SetBool("Crouched", IsCrouched());
}

void PlayerNormalMovementState::OnLanded() {
    jumpCount = 0;
    InstantiateAsync(onGroundedDust, {Position() - Vec2(0, DUST_DROP)});
}

void PlayerNormalMovementState::OnAirJump() {
    ++jumpCount;
    InstantiateAsync(airJump, {Position()});
}

}  // namespace cinnabar
