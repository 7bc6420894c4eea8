#pragma once

#include "core/framework/mono_singleton.h"
#include "engine/input/actions.h"

namespace cinnabar {

/// The player's actions, the directions that follow from them, and the switches that take them away.
/// The switches do not count: the first "on" after several "off"s gives input back.
class InputManager : public MonoSingleton<InputManager> {
public:
    static void Describe(Type<InputManager>& type);
    void Update() override;
    void OnDisable() override;

    void SuspendPlayerInput() { playerInput->DeactivateInput(); }
    /// Does nothing while the player is dead: a mask or a stun that ends after the killing hit would hand the
    /// controls back to a corpse. The revive brings the player back first.
    void RecoverPlayerInput();
    /// Ends a stun after `seconds` of game time.
    void RecoverPlayerInput(float seconds) { StartRoutine(EndStun(seconds)); }
    void SuspendMovementInput() { PlayerMovementInput->Disable(); }
    void RecoverMovementInput() { PlayerMovementInput->Enable(); }
    void SuspendDashInput() { PlayerDash->Disable(); }
    void RecoverDashInput() { PlayerDash->Enable(); }
    void SuspendJumpInput() { PlayerJump->Disable(); }
    void RecoverJumpInput() { PlayerJump->Enable(); }
    void DisableMainAttack() { PlayerMainAttack->Disable(); }
    void EnableMainAttack() { PlayerMainAttack->Enable(); }
    void ClickCount() { ++playerClickTimes; }

    Ref<PlayerInput> playerInput;
    Ref<InputAction> PlayerMainAttack, PlayerDash, PlayerJump, PlayerMainSkill, PlayerInteraction;
    Ref<InputAction> PlayerMovementInput, PlayerAttackDirectionInput;
    Ref<InputAction> PlayerClick, ClickPos, PlayerHold;
    Ref<InputAction> UIPanel, UIMap, UIUseDropItem, UIUseDropItem2;

    // All three start to the right, not at zero: a dash or an attack before the stick is first touched would
    // otherwise go nowhere.
    /// The last direction that the stick gave, as a unit vector.
    Vec2 PlayerMovementDirection{1, 0};
    /// (1, 0) or (-1, 0).
    Vec2 PlayerFaceDirection{1, 0};
    Vec2 PlayerAttackDirection{1, 0};
    int playerClickTimes = 0;

private:
    void StartUp() override;
    void UpdateMovementDirection();
    Routine EndStun(float seconds);
};

}  // namespace cinnabar
