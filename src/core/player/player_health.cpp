#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/framework/sound_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "engine/camera/camera_rig.h"

namespace cinnabar {
namespace {

constexpr float REVIVE_PROTECTION_SECONDS = 5;
/// How long the protection waits for her first move before it begins to count all the same.
constexpr float LONGEST_WAIT_TO_MOVE = 5;

}  // namespace

void PlayerManager::SetCurrentHP(float value) {
    if (dead) return;
    StoreHP(value);
    if (currentHP == 1 && FirstAidNum > 0) {
        StoreHP(maxHP);
        events::UpdateUICurrentHP.Emit();
        --FirstAidNum;
    }
    events::UpdateUICurrentHP.Emit();
    if (currentHP > 0) return;

    dead = true;
    playerCtrl->Owner().SetLayer(Utilities::LAYER_DEAD);
    PlaySound(sounds::GAME_OVER);
    events::PlayerDie.Emit();
}

void PlayerManager::PlayerDeductHP(int) {
    // Nothing hurts while the clock stands still. The frame that stops it still runs its physics, and a
    // blow then would fell her beneath an altar's countdown or the pause menu, to finish falling only
    // when the clock runs again.
    if (Time::Scale() == 0) return;
    if (dead) return;
    if (absInvinvible) return;
    if (invincible) return;
    if (Random().Chance(dodgeRate)) return;
    SetCurrentHP(currentHP - 1);
    PlaySound(sounds::PLAYER_HIT);
    hitWindow.Stop();
    hitWindow = StartRoutine(HitWindow());
    hitEvent.Emit();
    events::PlayerGetHit.Emit();
    if (const auto shaker = CameraRig::Instance()->Get<CameraShaker>()) shaker->Shake("PlayerHit");
}

void PlayerManager::IgnoreAllDeductHPNotToDead(int damage) {
    if (currentHP > damage) SetCurrentHP(currentHP - damage);
}

void PlayerManager::PlayerRecover() {
    dead = false;
    Time::SetScale(1);
    playerCtrl->Owner().SetLayer(Utilities::LAYER_PLAYER);
    SetCurrentHP(maxHP);
    SetCurrentSP(maxSP);
    playerCtrl->PlayerAnim->PlayerIdle();
    InputManager::Instance()->RecoverPlayerInput();
    StartRoutine(ReviveProtection());
}

void PlayerManager::StoreHP(float value) {
    if (value > currentHP) {
        heal->SetActive(true);
        if (initPlayer) PlaySound(sounds::RECOVER);
    }
    currentHP = Clamp(value, 0, maxHP);
}

Routine PlayerManager::HitWindow() {
    invincible = true;
    co_await Seconds(InvincibleDuration());
    invincible = false;
}

Routine PlayerManager::ReviveProtection() {
    absInvinvible = true;
    // Counted from her first step, jump, dash or blow: a player who sees only after a moment that she stands
    // again, beside the monster that felled her, still has the whole span to get away.
    const InputManager& input = *InputManager::Instance();
    const float revived = Time::Now();
    co_await Until([&input, revived] {
        const bool acts = input.PlayerMovementInput->IsPressed() || input.PlayerJump->IsPressed() ||
                          input.PlayerDash->IsPressed() || input.PlayerMainAttack->IsPressed();
        return acts || Time::Now() >= revived + LONGEST_WAIT_TO_MOVE;
    });
    co_await Seconds(REVIVE_PROTECTION_SECONDS);
    absInvinvible = false;
}

}  // namespace cinnabar
