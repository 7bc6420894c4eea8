/*
 * Registers the fields of the four parameter groups that WalkingState works from, each under a
 * name. The values in the header are the defaults; how they combine is decided in WalkingState,
 * which also overwrites some of them while running. A name string stands apart from its member, so
 * renaming one does not rename the other.
 */
#include "core/player/walking_parameters.h"

#include "engine/scene/type.h"

namespace cinnabar {

void PlanarMovementParameters::Describe(Type<PlanarMovementParameters>& type) {
    using Self = PlanarMovementParameters;
    // Acceleration and deceleration come in pairs for stable ground, unstable ground and the air,
    // and CurrentMotion picks one pair in each step. Running is settled on stable ground, where
    // boostSpeedLimit applies.
    type.Field("baseSpeedLimit", &Self::baseSpeedLimit)
        .Field("canRun", &Self::canRun)
        .Field("runInputMode", &Self::runInputMode)
        .Field("boostSpeedLimit", &Self::boostSpeedLimit)
        .Field("stableGroundedAcceleration", &Self::stableGroundedAcceleration)
        .Field("stableGroundedDeceleration", &Self::stableGroundedDeceleration)
        .Field("unstableGroundedAcceleration", &Self::unstableGroundedAcceleration)
        .Field("unstableGroundedDeceleration", &Self::unstableGroundedDeceleration)
        .Field("notGroundedAcceleration", &Self::notGroundedAcceleration)
        .Field("notGroundedDeceleration", &Self::notGroundedDeceleration);
}

void VerticalMovementParameters::Describe(Type<VerticalMovementParameters>& type) {
    using Self = VerticalMovementParameters;
    // With useGravity and autoCalculate both on, ProcessGravity replaces jumpSpeed and gravity, so
    // values given for them have no effect. The defaults agree with the apex: 2 * 3 / (0.4 * 0.4)
    // = 37.5 for gravity and 37.5 * 0.4 = 15 for the speed.
    type.Field("useGravity", &Self::useGravity)
        .Field("canJump", &Self::canJump)
        .Field("autoCalculate", &Self::autoCalculate)
        .Field("jumpApexHeight", &Self::jumpApexHeight)
        .Field("jumpApexDuration", &Self::jumpApexDuration)
        .Field("jumpSpeed", &Self::jumpSpeed)
        .Field("gravity", &Self::gravity)
        .Field("cancelJumpOnRelease", &Self::cancelJumpOnRelease)
        .Field("cancelJumpMultiplier", &Self::cancelJumpMultiplier)
        .Field("cancelJumpMinTime", &Self::cancelJumpMinTime)
        .Field("cancelJumpMaxTime", &Self::cancelJumpMaxTime)
        .Field("preGroundedJumpTime", &Self::preGroundedJumpTime)
        .Field("postGroundedJumpTime", &Self::postGroundedJumpTime)
        .Field("availableNotGroundedJumps", &Self::availableNotGroundedJumps)
        .Field("canJumpOnUnstableGround", &Self::canJumpOnUnstableGround)
        .Field("canJumpDown", &Self::canJumpDown)
        .Field("filterByTag", &Self::filterByTag)
        .Field("jumpDownTag", &Self::jumpDownTag, "tag")
        .Field("jumpDownDistance", &Self::jumpDownDistance)
        .Field("jumpDownVerticalVelocity", &Self::jumpDownVerticalVelocity);
}

void CrouchParameters::Describe(Type<CrouchParameters>& type) {
    using Self = CrouchParameters;
    // With the default base limit of 5, crouching on stable ground allows 5 * 0.4 = 2. Awake
    // raises heightRatio if the body's width is a larger share of its height.
    type.Field("enableCrouch", &Self::enableCrouch)
        .Field("notGroundedCrouch", &Self::notGroundedCrouch)
        .Field("heightRatio", &Self::heightRatio)
        .Field("speedMultiplier", &Self::speedMultiplier)
        .Field("inputMode", &Self::inputMode);
}

void LookingDirectionParameters::Describe(Type<LookingDirectionParameters>& type) {
    using Self = LookingDirectionParameters;
    // The target is read only in the Target mode, and the three sources only in the Movement mode.
    type.Field("changeLookingDirection", &Self::changeLookingDirection)
        .Field("lookingDirectionMode", &Self::lookingDirectionMode)
        .Field("target", &Self::target)
        .Field("stableGroundedLookingDirectionMode", &Self::stableGroundedLookingDirectionMode)
        .Field("unstableGroundedLookingDirectionMode", &Self::unstableGroundedLookingDirectionMode)
        .Field("notGroundedLookingDirectionMode", &Self::notGroundedLookingDirectionMode);
}

}  // namespace cinnabar
