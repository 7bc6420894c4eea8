/*
 * Moves a walking character by changing the actor's velocity step by step. UpdateBehaviour fixes
 * the order: body size, vertical movement, horizontal movement, then the direction faced. The
 * order matters because the stages share state: the wish to crouch is settled before jumping and
 * running consult it, and gravity works out the jump speed before a jump uses it. Jumps are
 * limited by groundedJumpAvailable and notGroundedJumpsLeft, both refilled on the ground, while
 * isAllowedToCancelJump marks a jump that letting go of the button can still cut short.
 */
#include "core/player/walking_state.h"

#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr int STEPS_OFF_THE_GROUND = 3;
constexpr float JUMP_DOWN_CLEARANCE = 0.1f;
/// Times are sums of steps, whose rounding must not close a window one step early.
constexpr float TIME_TOLERANCE = 1e-4f;

void Follow(bool& wish, const ButtonAction& button, InputMode mode) {
    // In Toggle mode the wish flips in the step of a press and otherwise stays, whether or not the
    // button is held.
    wish = mode == InputMode::Hold ? button.value : wish != button.Started();
}

}  // namespace

void WalkingState::Describe(Type<WalkingState>& type) {
    type.Field("planarMovementParameters", &WalkingState::planarMovementParameters)
        .Field("verticalMovementParameters", &WalkingState::verticalMovementParameters)
        .Field("crouchParameters", &WalkingState::crouchParameters)
        .Field("lookingDirectionParameters", &WalkingState::lookingDirectionParameters)
        .Method("ReduceAirControl", &WalkingState::ReduceAirControl);
}

void WalkingState::Awake() {
    CharacterState::Awake();
    notGroundedJumpsLeft = verticalMovementParameters.availableNotGroundedJumps;
    materialController = actor->Owner().GetInChildren<MaterialController>();
    const Vec2 body = actor->DefaultBodySize();
    // Keeps a body that is taller than wide from crouching lower than its width: at 1 x 2 the
    // share 0.5 gives way to the default 0.7, while at 1.6 x 2 the ratio becomes 0.8.
    crouchParameters.heightRatio = Clamp(body.x / body.y, crouchParameters.heightRatio, 1);
    actor->teleported.Add(this, [this] { isAllowedToCancelJump = false; });
}

void WalkingState::EnterBehaviour() {
    actor->alwaysNotGrounded = false;
    // Speed brought in from another state raises the limit, so entering in mid-air at 12 keeps 12
    // rather than 5. On the ground UpdateSpeedLimit replaces it at the next update.
    currentPlanarSpeedLimit = std::fmax(std::abs(actor->velocity.x), planarMovementParameters.baseSpeedLimit);
}

void WalkingState::UpdateBehaviour(float dt) {
    HandleSize();
    ProcessVerticalMovement(dt);
    ProcessPlanarMovement(dt);
    HandleRotation();
}

void WalkingState::GrantNotGroundedJumps(int count) {
    // Both are raised, so the extra jumps count in the present flight and again after each
    // landing.
    verticalMovementParameters.availableNotGroundedJumps += count;
    notGroundedJumpsLeft += count;
}

void WalkingState::ReduceAirControl(float duration) {
    reducedAirControlStart = Time::Now();
    reductionDuration = duration;
}

void WalkingState::HandleSize() {
    Follow(wantToCrouch, Actions().crouch, crouchParameters.inputMode);
    // Here wantToRun is still that of the step before, as running is handled later. A character
    // already running on the ground therefore cannot crouch, while pressing both at once from a
    // walk gives the crouch, which then clears the run.
    const bool mayCrouch = actor->IsGrounded() ? !wantToRun : crouchParameters.notGroundedCrouch;
    if (!crouchParameters.enableCrouch || !mayCrouch) wantToCrouch = false;
    // The state follows the wish only when SetBodySize returns true, so the two can differ; the
    // speed limit goes by isCrouched, CanJump by wantToCrouch.
    if (actor->SetBodySize(actor->DefaultBodySize() *
                           Vec2(1, wantToCrouch ? crouchParameters.heightRatio : 1))) {
        isCrouched = wantToCrouch;
    }
}

void WalkingState::ProcessVerticalMovement(float dt) {
    ProcessGravity(dt);
    ProcessRegularJump();
    ProcessJumpCancel();
    ProcessJumpDown(dt);
}

void WalkingState::ProcessGravity(float dt) {
    VerticalMovementParameters& vertical = verticalMovementParameters;
    if (!vertical.useGravity) return;
    if (vertical.autoCalculate) {
        vertical.gravity =
            2 * vertical.jumpApexHeight / (vertical.jumpApexDuration * vertical.jumpApexDuration);
        vertical.jumpSpeed = vertical.gravity * vertical.jumpApexDuration;
    }
    if (actor->IsStable()) return;
    const float share = actor->velocity.y >= 0 ? Material().gravityAscendingMultiplier
                                               : Material().gravityDescendingMultiplier;
    actor->velocity.y -= share * vertical.gravity * dt;
}

WalkingState::JumpKind WalkingState::CanJump() const {
    const VerticalMovementParameters& vertical = verticalMovementParameters;
    if (!vertical.canJump) return JumpKind::None;
    // Keeps a press made while crouching from starting a regular jump, which leaves it to
    // ProcessJumpDown.
    if (wantToCrouch) return JumpKind::None;
    if (actor->IsGrounded()) {
        // A press up to preGroundedJumpTime old counts, so one made just before landing gives a
        // jump on touching the ground.
        const bool isAsked =
            Actions().jump.StartedElapsedTime() <= vertical.preGroundedJumpTime + TIME_TOLERANCE;
        const bool isAllowed = actor->IsStable() ? groundedJumpAvailable : vertical.canJumpOnUnstableGround;
        return isAsked && isAllowed ? JumpKind::Grounded : JumpKind::None;
    }
    if (!Actions().jump.Started()) return JumpKind::None;
    // Shortly after walking off an edge the unused jump from the ground is still given: with 0.1
    // seconds allowed, a press at 0.08 gets it, and one at 0.15 needs a jump from
    // notGroundedJumpsLeft.
    if (groundedJumpAvailable && actor->NotGroundedTime() <= vertical.postGroundedJumpTime + TIME_TOLERANCE)
        return JumpKind::Grounded;
    return notGroundedJumpsLeft != 0 ? JumpKind::NotGrounded : JumpKind::None;
}

void WalkingState::ProcessRegularJump() {
    if (actor->IsGrounded()) {
        groundedJumpAvailable = true;
        notGroundedJumpsLeft = verticalMovementParameters.availableNotGroundedJumps;
    }
    // While a jump can still be cut short, no other may begin.
    const JumpKind kind = isAllowedToCancelJump ? JumpKind::None : CanJump();
    if (kind == JumpKind::None) return;
    if (kind == JumpKind::NotGrounded) --notGroundedJumpsLeft;
    if (kind == JumpKind::Grounded) groundedJumpAvailable = false;

    // The event goes by where the body is, not by the kind: a late jump after leaving an edge is
    // announced as one in the air, yet takes nothing from notGroundedJumpsLeft.
    if (actor->IsGrounded()) {
        OnGroundedJumpPerformed.Emit(true);
    } else {
        OnNotGroundedJumpPerformed.Emit(notGroundedJumpsLeft);
    }
    OnJumpPerformed.Emit();
    actor->ForceNotGrounded(STEPS_OFF_THE_GROUND);
    actor->velocity.y = verticalMovementParameters.jumpSpeed;
    isAllowedToCancelJump = verticalMovementParameters.cancelJumpOnRelease;
}

void WalkingState::ProcessJumpCancel() {
    if (!isAllowedToCancelJump) return;
    const VerticalMovementParameters& vertical = verticalMovementParameters;
    const float sincePress = Actions().jump.StartedElapsedTime();
    // Too late or already falling, the jump can no longer be cut. A button let go before
    // cancelJumpMinTime is not forgotten: if it stays up, the cut comes once that time is reached,
    // and with the default 0.5 a rise at 10 becomes 5.
    if (sincePress >= vertical.cancelJumpMaxTime || actor->velocity.y < 0) {
        isAllowedToCancelJump = false;
    } else if (!Actions().jump.value && sincePress >= vertical.cancelJumpMinTime) {
        actor->velocity.y *= vertical.cancelJumpMultiplier;
        isAllowedToCancelJump = false;
    }
}

void WalkingState::ProcessJumpDown(float dt) {
    const VerticalMovementParameters& vertical = verticalMovementParameters;
    if (!vertical.canJumpDown) return;
    if (!actor->IsStable()) return;
    if (!actor->Ground()->oneWay) return;
    if (!ProcessJumpDownAction()) return;
    if (vertical.filterByTag && !actor->Ground()->HasTag(vertical.jumpDownTag)) return;

    // A platform moving down or sideways adds the distance it covers in this step. At speed 2 and
    // a step of 0.02 seconds the body is put 0.04 + 0.05 + 0.1 = 0.19 lower by default.
    const float groundDrop = actor->GroundVelocity().y > 0 ? 0 : Length(actor->GroundVelocity()) * dt;
    actor->ForceNotGrounded(STEPS_OFF_THE_GROUND);
    actor->Owner().SetPosition(actor->Position() -
                               Vec2(0, groundDrop + vertical.jumpDownDistance + JUMP_DOWN_CLEARANCE));
    actor->velocity.y -= vertical.jumpDownVerticalVelocity;
}

void WalkingState::ProcessPlanarMovement(float dt) {
    if (actor->IsStable()) {
        Follow(wantToRun, Actions().run, planarMovementParameters.runInputMode);
        if (wantToCrouch || !planarMovementParameters.canRun) wantToRun = false;
    }
    UpdateSpeedLimit();
    const float input = Actions().movement.x;
    // Off stable ground the character accelerates only when the speed asked for is at least the
    // present one. With a limit of 5, half input asks for 2.5, so a speed of 4 falls by the
    // deceleration instead.
    const bool accelerate = actor->IsStable()
                                ? input != 0
                                : std::abs(input * currentPlanarSpeedLimit) >= std::abs(actor->velocity.x);
    Steer(actor->velocity.x, input, accelerate, dt);
}

void WalkingState::UpdateSpeedLimit() {
    const PlanarMovementParameters& planar = planarMovementParameters;
    switch (actor->State()) {
        case GroundState::StableGrounded:
            currentPlanarSpeedLimit = isCrouched  ? planar.baseSpeedLimit * crouchParameters.speedMultiplier
                                      : wantToRun ? planar.boostSpeedLimit
                                                  : planar.baseSpeedLimit;
            break;
        case GroundState::UnstableGrounded: currentPlanarSpeedLimit = planar.baseSpeedLimit; break;
        case GroundState::NotGrounded:
            // The speed at take-off is kept for the flight.
            if (actor->WasGrounded())
                currentPlanarSpeedLimit = std::fmax(std::abs(actor->velocity.x), planar.baseSpeedLimit);
            break;
    }
}

void WalkingState::Steer(float& speed, float input, bool accelerate, float dt) const {
    const Motion motion = CurrentMotion();
    const float target = input * currentPlanarSpeedLimit * Material().speedMultiplier;
    speed = MoveTowards(speed, target, (accelerate ? motion.acceleration : motion.deceleration) * dt);
}

WalkingState::Motion WalkingState::CurrentMotion() const {
    const PlanarMovementParameters& planar = planarMovementParameters;
    Motion motion{planar.unstableGroundedAcceleration, planar.unstableGroundedDeceleration};
    if (actor->IsStable()) motion = {planar.stableGroundedAcceleration, planar.stableGroundedDeceleration};
    if (!actor->IsGrounded()) {
        const bool isReduced = reducedAirControlStart && reductionDuration > 0;
        // After ReduceAirControl the control grows from 0 to 1: 0.1 seconds into a duration of 0.5
        // it is 0.2, and both rates in the air shrink to that share.
        const float control =
            isReduced ? Clamp01((Time::Now() - *reducedAirControlStart) / reductionDuration) : 1;
        motion = {planar.notGroundedAcceleration * control, planar.notGroundedDeceleration * control};
    }
    const MovementMaterial material = Material();
    return {motion.acceleration * material.accelerationMultiplier,
            motion.deceleration * material.decelerationMultiplier};
}

void WalkingState::HandleRotation() {
    const LookingDirectionParameters& looking = lookingDirectionParameters;
    if (!looking.changeLookingDirection) return;
    float side = 0;
    if (looking.lookingDirectionMode == LookingDirectionMode::Movement) {
        const LookingSource source = actor->IsStable()     ? looking.stableGroundedLookingDirectionMode
                                     : actor->IsGrounded() ? looking.unstableGroundedLookingDirectionMode
                                                           : looking.notGroundedLookingDirectionMode;
        side = source == LookingSource::Velocity ? actor->velocity.x : Actions().movement.x;
    } else if (looking.target) {
        side = looking.target->Position().x - actor->Position().x;
    }
    // With no input, no movement or no target the side stays 0, and the character keeps facing the
    // way it did.
    if (side != 0) actor->forward = Sign(side);
}

}  // namespace cinnabar
