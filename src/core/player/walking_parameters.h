#pragma once

#include "engine/scene/game_object.h"

#include <array>

// How a character walks and jumps, in units and seconds.

namespace cinnabar {

enum class InputMode { Hold, Toggle };
constexpr auto NamesOf(InputMode) {
    return std::array{"Hold", "Toggle"};
}

enum class LookingDirectionMode { Movement, Target };
constexpr auto NamesOf(LookingDirectionMode) {
    return std::array{"Movement", "Target"};
}

enum class LookingSource { Velocity, Input };
constexpr auto NamesOf(LookingSource) {
    return std::array{"Velocity", "Input"};
}

struct PlanarMovementParameters {
    static void Describe(Type<PlanarMovementParameters>& type);

    float baseSpeedLimit = 5;
    bool canRun = true;
    InputMode runInputMode = InputMode::Hold;
    /// While running.
    float boostSpeedLimit = 8;
    float stableGroundedAcceleration = 60;
    float stableGroundedDeceleration = 60;
    float unstableGroundedAcceleration = 10;
    float unstableGroundedDeceleration = 2;
    float notGroundedAcceleration = 30;
    float notGroundedDeceleration = 10;
};

struct VerticalMovementParameters {
    static void Describe(Type<VerticalMovementParameters>& type);

    bool useGravity = true;
    bool canJump = true;
    /// Works `jumpSpeed` and `gravity` out from the apex.
    bool autoCalculate = true;
    float jumpApexHeight = 3;
    float jumpApexDuration = 0.4f;
    float jumpSpeed = 15;
    float gravity = 37.5f;
    bool cancelJumpOnRelease = false;
    float cancelJumpMultiplier = 0.5f;
    float cancelJumpMinTime = 0.05f;
    float cancelJumpMaxTime = 0.3f;
    /// How long before landing a press still counts.
    float preGroundedJumpTime = 0.12f;
    /// How long after leaving the ground a jump is still one from the ground.
    float postGroundedJumpTime = 0.1f;
    /// For each stay in the air.
    int availableNotGroundedJumps = 0;
    bool canJumpOnUnstableGround = false;
    /// Through one-way platforms.
    bool canJumpDown = true;
    bool filterByTag = false;
    std::string jumpDownTag;
    float jumpDownDistance = 0.05f;
    float jumpDownVerticalVelocity = 3;
};

struct CrouchParameters {
    static void Describe(Type<CrouchParameters>& type);

    bool enableCrouch = true;
    bool notGroundedCrouch = false;
    float heightRatio = 0.7f;
    float speedMultiplier = 0.4f;
    InputMode inputMode = InputMode::Hold;
};

struct LookingDirectionParameters {
    static void Describe(Type<LookingDirectionParameters>& type);

    bool changeLookingDirection = true;
    LookingDirectionMode lookingDirectionMode = LookingDirectionMode::Movement;
    Ref<GameObject> target;
    LookingSource stableGroundedLookingDirectionMode = LookingSource::Input;
    LookingSource unstableGroundedLookingDirectionMode = LookingSource::Input;
    LookingSource notGroundedLookingDirectionMode = LookingSource::Input;
};

}  // namespace cinnabar
