#pragma once

#include "core/player/walking_parameters.h"
#include "engine/character/character_state.h"

namespace cinnabar {

/// Walking, running, crouching, falling and jumping, for the player and the monsters alike.
class WalkingState : public CharacterState {
public:
    static void Describe(Type<WalkingState>& type);
    void Awake() override;
    void EnterBehaviour() override;
    void ExitBehaviour() override { reducedAirControlStart.reset(); }
    void UpdateBehaviour(float dt) override;
    std::string_view GetInfo() const override { return "Walks, runs, crouches, falls and jumps."; }

    bool IsCrouched() const { return isCrouched; }
    /// That many more jumps for each stay in the air, the present one too.
    void GrantNotGroundedJumps(int count);
    /// No more jumps in the air until the next landing.
    void EliminateNotGroundedJumps() { notGroundedJumpsLeft = 0; }
    /// Steering in the air comes back from nothing over that many seconds.
    void ReduceAirControl(float duration);

    PlanarMovementParameters planarMovementParameters;
    VerticalMovementParameters verticalMovementParameters;
    CrouchParameters crouchParameters;
    LookingDirectionParameters lookingDirectionParameters;

    /// One of these two, then `OnJumpPerformed`. The second carries the air jumps left.
    Signal<bool> OnGroundedJumpPerformed;
    Signal<int> OnNotGroundedJumpPerformed;
    Signal<> OnJumpPerformed;

protected:
    struct Motion {
        float acceleration, deceleration;
    };

    /// Gravity, then jumps.
    virtual void ProcessVerticalMovement(float dt);
    /// Whether to drop through the platform underfoot.
    virtual bool ProcessJumpDownAction() const { return isCrouched; }
    /// Moves one part of the velocity toward `input` times the speed limit.
    void Steer(float& speed, float input, bool accelerate, float dt) const;
    void UpdateSpeedLimit();

    float currentPlanarSpeedLimit = 0;

private:
    enum class JumpKind { None, Grounded, NotGrounded };

    void HandleSize();
    void ProcessGravity(float dt);
    JumpKind CanJump() const;
    void ProcessRegularJump();
    void ProcessJumpCancel();
    void ProcessJumpDown(float dt);
    void ProcessPlanarMovement(float dt);
    void HandleRotation();
    Motion CurrentMotion() const;
    MovementMaterial Material() const {
        return materialController ? materialController->Current() : MovementMaterial{};
    }

    Ref<MaterialController> materialController;
    int notGroundedJumpsLeft = 0;
    bool groundedJumpAvailable = true;
    bool isAllowedToCancelJump = false;
    bool wantToRun = false, wantToCrouch = false, isCrouched = false;
    std::optional<float> reducedAirControlStart;
    float reductionDuration = 0.5f;
};

}  // namespace cinnabar
