/*
 * Carries the player along one fixed direction at a speed shaped by a curve, and keeps the meter
 * that pays for it. EnterBehaviour spends a charge and turns the protection on, UpdateBehaviour
 * sets the velocity and moves the cursor, and ExitBehaviour lifts the protection. The border, a
 * fast contact or the end of the cursor sets `isDone`, on which CheckExitTransition hands over to
 * normal movement. After Awake the meter changes only through SetMeter, which keeps `dashesLeft`
 * in line with it.
 */
#include "core/player/player_dash_state.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "core/player/player_normal_movement_state.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// The meter and the cursor are sums of steps, whose rounding must not cost one more.
constexpr float TOLERANCE = 1e-4f;

}  // namespace

void PlayerDashState::Describe(Type<PlayerDashState>& type) {
    type.Field("detectionDis", &PlayerDashState::detectionDis)
        .Field("initialVelocity", &PlayerDashState::initialVelocity)
        .Field("duration", &PlayerDashState::duration)
        .Field("movementCurve", &PlayerDashState::movementCurve)
        .Field("availableDashes", &PlayerDashState::availableDashes)
        .Field("dashCoolDownTime", &PlayerDashState::dashCoolDownTime)
        .Field("trail", &PlayerDashState::trail)
        .Field("ignoreSpeedMultipliers", &PlayerDashState::ignoreSpeedMultipliers)
        .Field("forceNotGrounded", &PlayerDashState::forceNotGrounded)
        .Field("cancelOnContact", &PlayerDashState::cancelOnContact)
        .Field("contactVelocityTolerance", &PlayerDashState::contactVelocityTolerance);
}

void PlayerDashState::Awake() {
    CharacterState::Awake();
    meter = dashesLeft = availableDashes;
}

void PlayerDashState::Update() {
    // At 0.8 seconds a charge, a frame of 0.016 seconds adds 0.02, so fifty such frames fill one.
    // Two spent charges take 1.6 seconds, one after the other.
    if (meter < availableDashes) SetMeter(meter + Time::Delta() / dashCoolDownTime);
}

void PlayerDashState::EnterBehaviour() {
    if (forceNotGrounded) actor->alwaysNotGrounded = true;
    const auto materials = actor->Owner().GetInChildren<MaterialController>();
    currentSpeedMultiplier = materials && !ignoreSpeedMultipliers ? materials->Current().speedMultiplier : 1;
    // Read once, so moving the stick during the dash does not bend its path.
    dashDirection = InputManager::Instance()->PlayerMovementDirection;
    actor->velocity = {};
    isDone = false;
    dashCursor = 0;

    SetProtected(true);
    // Only a whole charge is taken, and what had refilled of the next is kept: 1.5 becomes 0.5.
    SetMeter(meter - 1);
    events::DashUsed.Emit();
    trail->Play();
    PlaySound(sounds::DASH);
    OnDashStart.Emit(dashDirection);
}

void PlayerDashState::UpdateBehaviour(float dt) {
    // Checked before the velocity is set, so a dash that starts right at a border does not move at
    // all.
    if (IsBorderAhead()) {
        isDone = true;
        actor->velocity = {};
        return;
    }
    actor->velocity =
        dashDirection * (currentSpeedMultiplier * initialVelocity * movementCurve.At(dashCursor));
    // Steps of 0.02 seconds in a dash of 0.2 add 0.1 each, ten in all. Their sum may fall just
    // short of 1, which the tolerance makes up for.
    dashCursor += dt / duration;
    isDone = dashCursor + TOLERANCE >= 1;
}

void PlayerDashState::PostUpdateBehaviour() {
    for (const auto& contact : actor->Contacts()) {
        // Only the speed at the contact point counts, so touching something at rest does not end
        // the dash.
        if (cancelOnContact && Length(contact.pointVelocity) > contactVelocityTolerance) isDone = true;
    }
}

Ref<CharacterState> PlayerDashState::CheckExitTransition() {
    if (!isDone) return {};
    // Each call with `isDone` set counts and announces an end, so it must run once for each dash.
    ++dashCount;
    OnDashEnd.Emit(dashDirection);
    return Get<PlayerNormalMovementState>();
}

void PlayerDashState::ExitBehaviour() {
    SetProtected(false);
    if (forceNotGrounded) actor->alwaysNotGrounded = false;
}

void PlayerDashState::UpdateAvailableDashes(int count) {
    // The new count has to be stored first, because SetMeter clamps to it.
    availableDashes = count;
    SetMeter(count);
}

void PlayerDashState::ReflashDash() {
    SetMeter(availableDashes);
    Log::Info("LeftDashTime{}", dashesLeft);
}

void PlayerDashState::SetMeter(float charges) {
    meter = Clamp(charges, 0, availableDashes);
    // A meter of 0.99999 counts as one ready charge, where a plain cast would give none.
    const int ready = static_cast<int>(meter + TOLERANCE);
    const bool isGained = dashesLeft < ready;
    dashesLeft = ready;
    // Only a gain is announced here; EnterBehaviour reports the spending with DashUsed.
    if (isGained) events::UpdateAvailableDash.Emit();
}

void PlayerDashState::SetProtected(bool isDashing) {
    const auto player = PlayerManager::Instance();
    player->invincible = isDashing;
    player->playerCtrl->PlayerAnim->SetBool("Dashing", isDashing);
    // A player who dies in mid-dash is already on the dead layer, and the end of the dash must not
    // bring them back from it.
    if (!player->IsDead())
        actor->Owner().SetLayer(isDashing ? Utilities::LAYER_PLAYER_IN_THE_AIR : Utilities::LAYER_PLAYER);
}

bool PlayerDashState::IsBorderAhead() const {
    // At home no border stops a dash.
    return Scenes::Get().Active() != scenes::HOME &&
           Physics::Raycast(actor->Position(), dashDirection, detectionDis,
                            LayerMask::Of(Utilities::LAYER_MINI_MAP));
}

}  // namespace cinnabar
