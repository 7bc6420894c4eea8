/*
 * Looks up the player's input actions by name, turns the stick into movement, face and attack
 * directions, and shares two actions with the dialogue system. Movement is updated when the
 * stick's action fires; face and attack directions are derived from it every frame.
 */
#include "core/framework/input_manager.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/player/player_manager.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/type.h"

namespace cinnabar {

// RecoverPlayerInput is overloaded, so a lambda picks the version without a delay.
void InputManager::Describe(Type<InputManager>& type) {
    type.Method("SuspendPlayerInput", &InputManager::SuspendPlayerInput)
        .Method(
            "RecoverPlayerInput", +[](InputManager& self) { self.RecoverPlayerInput(); })
        .Method("ClickCount", &InputManager::ClickCount);
}

void InputManager::Update() {
    // Only the sideways part counts: (-0.6, 0.8) faces (-1, 0), while (0, 1) keeps the last
    // facing. This is what keeps the face direction from being zero.
    if (PlayerMovementDirection.x != 0) PlayerFaceDirection = {Sign(PlayerMovementDirection.x), 0};
    PlayerAttackDirection = PlayerFaceDirection;
}

// Takes back the two names that StartUp registered, so the dialogue does not keep actions of a
// disabled manager.
void InputManager::OnDisable() {
    for (const char* name : {"Interact", "Navigate"}) Dialogue::Get().UnregisterAction(name);
}

// Input also comes back when there is no player manager at all; only a dead player blocks it.
void InputManager::RecoverPlayerInput() {
    if (const auto player = PlayerManager::Instance(); !player || !player->IsDead())
        playerInput->ActivateInput();
}

// The actions must be looked up first, because the registrations and listeners below use them.
void InputManager::StartUp() {
    playerInput = Require<PlayerInput>();
    PlayerMainAttack = playerInput->Action("MainAttack");
    PlayerDash = playerInput->Action("Dash");
    PlayerJump = playerInput->Action("Jump");
    PlayerInteraction = playerInput->Action("Interaction");
    PlayerMovementInput = playerInput->Action("Movement");
    PlayerAttackDirectionInput = playerInput->Action("AttackDirection");
    PlayerClick = playerInput->Action("PlayerClick");
    ClickPos = playerInput->Action("ClickPos");
    PlayerHold = playerInput->Action("PlayerHold");
    UIPanel = playerInput->Action("UIPanel");
    UIMap = playerInput->Action("UIMap");
    UIUseDropItem = playerInput->Action("UIUseDropItem");
    UIUseDropItem2 = playerInput->Action("UIUseDropItem2");
    PlayerMainSkill = playerInput->Action("Skill");

    Dialogue::Get().RegisterAction("Interact", PlayerInteraction);
    Dialogue::Get().RegisterAction("Navigate", PlayerMovementInput);
    PlayerMovementInput->performed.Add(this, &InputManager::UpdateMovementDirection);
    PlayerClick->performed.Add(this, &InputManager::ClickCount);
    events::DisableMainAttack.Listen(this, &InputManager::DisableMainAttack);
    events::EnableMainAttack.Listen(this, &InputManager::EnableMainAttack);
    PlayerAttackDirectionInput->performed.Add(this, [this] {
        if (GameHandler::Instance()->playerOn) PlayerAttackDirection = PlayerFaceDirection;
    });
}

// A stick at rest gives zero, and the facing then stands in, so the result keeps a length of one:
// (3, 4) becomes (0.6, 0.8), and (0, 0) while facing left becomes (-1, 0).
void InputManager::UpdateMovementDirection() {
    const Vec2 direction = Normalized(PlayerMovementInput->Vector());
    PlayerMovementDirection = direction == Vec2{} ? PlayerFaceDirection : direction;
}

// The debuff flag is cleared even when the player has died during the wait and input stays off.
Routine InputManager::EndStun(float seconds) {
    co_await Seconds(seconds);
    RecoverPlayerInput();
    PlayerManager::Instance()->hasDebuff = false;
}

}  // namespace cinnabar
