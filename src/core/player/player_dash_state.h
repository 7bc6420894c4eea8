#pragma once

#include "engine/animation/ease.h"
#include "engine/character/character_state.h"

namespace cinnabar {

class SpriteTrail;

/// A short invulnerable burst where the stick points, paid for from a meter that refills one charge at a
/// time.
class PlayerDashState : public CharacterState {
public:
    static void Describe(Type<PlayerDashState>& type);
    void Awake() override;
    void Update() override;

    bool CheckEnterTransition() const override { return dashesLeft > 0; }
    void EnterBehaviour() override;
    void UpdateBehaviour(float dt) override;
    void PostUpdateBehaviour() override;
    Ref<CharacterState> CheckExitTransition() override;
    void ExitBehaviour() override;
    std::string_view GetInfo() const override { return "Dashes where the stick points, out of harm's way."; }

    /// The charges that are ready.
    int DashesLeft() const { return dashesLeft; }
    /// Dashes that have ended.
    int DashCount() const { return dashCount; }
    /// Sets the number of charges, all ready.
    void UpdateAvailableDashes(int count);
    void ReflashDash();

    float initialVelocity = 60;
    float duration = 0.2f;
    /// Both with the direction.
    Signal<Vec2> OnDashStart, OnDashEnd;

private:
    void SetMeter(float charges);
    void SetProtected(bool isDashing);
    bool IsBorderAhead() const;

    float detectionDis = 1.5f;
    /// The share of `initialVelocity` over the dash.
    Curve movementCurve{{{0, 1}, {1, 0}}};
    int availableDashes = 1;
    /// For each charge.
    float dashCoolDownTime = 0.8f;
    Ref<SpriteTrail> trail;
    bool ignoreSpeedMultipliers = false;
    bool forceNotGrounded = true;
    bool cancelOnContact = true;
    float contactVelocityTolerance = 5;

    /// In charges; its whole part is `dashesLeft`.
    float meter = 0;
    int dashesLeft = 0;
    int dashCount = 0;
    Vec2 dashDirection{1, 0};
    float dashCursor = 0;
    float currentSpeedMultiplier = 1;
    bool isDone = true;
};

}  // namespace cinnabar
