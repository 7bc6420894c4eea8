/*
 * Connects the attack button to the behaviour tree of a weapon through shared variables. A press
 * starts one routine, `Repeat` or `Hold`, which sets "attack"; the routines then wait for that
 * variable to be cleared before they ask again. Listening starts when the weapon is equipped and
 * stops when it is disabled, which also ends a running routine.
 */
#include "combat/weapons/weapon_ctrl.h"

#include "combat/weapons/weapon_holding_hint.h"
#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/framework/sound_manager.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/animation/animator.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float PRESSED = 0.1f;
constexpr float LEAST_CHARGE = 0.2f;
constexpr float SPEED_PER_STRENGTH = 1.1f;

}  // namespace

bool IsAttackHeld() {
    return InputManager::Instance()->PlayerMainAttack->Value() > PRESSED;
}

void WeaponCtrl::Describe(Type<WeaponCtrl>& type) {
    type.Field("id", &WeaponCtrl::id, "Weapons")
        .Field("audioName", &WeaponCtrl::audioName, "sound")
        .Method("PlayAudio", &WeaponCtrl::PlayAudio);
}

void WeaponCtrl::Awake() {
    bt = Require<BehaviorTree>();
    weapon = FindRow<Weapons>(id);
    if (!weapon) throw ContentError("there is no weapon " + std::to_string(id));
    atk = weapon->atk;
    attack = bt->Variable<bool>("attack");
    if (weapon->canHold) bt->Set("holdingTime", weapon->maxHoldingTime);
    // Bound for combo weapons, whose tree can thereby make `Attack` drop requests.
    if (weapon->combo > 1) duringAttack = bt->Variable<bool>("duringAttack");
    // A weapon whose effects return starts with all of them in hand.
    if (weapon->onHitEvent == BACK_TO_PLAYER) {
        numOnHand = bt->Variable<int>("numOnHand");
        numOnHand.Set(weapon->maxEffectsPerAttack);
    }
}

void WeaponCtrl::StartListenToPlayerInput() {
    // Strength may have changed while this weapon was not listening, so the speed is worked out
    // once before the event is awaited.
    UpdateAttackSpeed();
    events::UpdateAttackSpeed.Listen(this, &WeaponCtrl::UpdateAttackSpeed);
    InputManager::Instance()->PlayerMainAttack->performed.Add(this, &WeaponCtrl::OnPress);
    if (weapon->canHold) {
        // The path goes through the parent, so the weapon must already hang under the player.
        Owner()
            .Require("../HoldingHint")
            ->Require<WeaponHoldingHintOnPlayer>()
            ->UpdateMaxHoldingTime(weapon->maxHoldingTime);
    }
}

void WeaponCtrl::StopListenToPlayerInput() {
    events::UpdateAttackSpeed.StopListening(this);
    InputManager::Instance()->PlayerMainAttack->performed.RemoveAll(this);
    // This can end `Hold` before it resets the hint itself, hence the event below.
    StopAllRoutines();
    // The row is null if `Awake` did not find it, and there is then nothing more to undo.
    if (!weapon) return;
    // An attack that is cut short must not leave its charge over the player, nor the button switched off.
    if (weapon->canHold) events::WeaponHoldingHintReturnToZero.Emit();
    if (weapon->hasAnimator) InputManager::Instance()->EnableMainAttack();
}

void WeaponCtrl::Attack() {
    if (!duringAttack.Get()) attack.Set(true);
}

// Each point of strength multiplies the speed by 1.1. With `atkSpeed` 2 and strength 2, the speed
// is 2.42 attacks a second, the cooldown about 0.41 seconds, and the animator runs at 1.21.
void WeaponCtrl::UpdateAttackSpeed() {
    const float speed =
        weapon->atkSpeed * std::pow(SPEED_PER_STRENGTH, PlayerManager::Instance()->Strength());
    attackCD = 1 / speed;
    bt->Set("attackCD", attackCD);
    if (weapon->hasAnimator) Require<Animator>()->speed = speed / weapon->atkSpeed;
    events::UpdateUIAttackSpeed.Emit(speed);
}

void WeaponCtrl::ProjectileBackToHand() {
    Owner().GetInChildren<SpriteRenderer>()->color = Color::White();
    attack.Set(false);
    // The clamp keeps a surplus return from raising the count above the maximum: with 3 of 3 in
    // hand it stays 3.
    numOnHand.Set(std::clamp(numOnHand.Get() + 1, 0, weapon->maxEffectsPerAttack));
    bt->Set("onHand", true);
    events::PlayerHideHands.Emit();
}

void WeaponCtrl::PlayAudio() {
    PlaySound(audioName);
}

void WeaponCtrl::OnPress() {
    // A new press replaces the old routine, so two of them do not set "attack" side by side.
    currentHold.Stop();
    currentHold = StartRoutine(weapon->canHold ? Hold() : Repeat());
}

Routine WeaponCtrl::Repeat() {
    while (IsAttackHeld()) {
        if (!attack.Get()) Attack();
        co_await NextFrame();
    }
}

Routine WeaponCtrl::Hold() {
    // A press during the last attack counts if the button is still down once the tree is ready;
    // otherwise it is dropped without a charge.
    co_await Until([this] { return !attack.Get(); });
    if (!IsAttackHeld()) co_return;
    bt->Set("startHolding", true);
    events::UpdateWeaponHoldingHint.Emit();
    const float start = Time::Now();
    co_await Until([] { return !IsAttackHeld(); });
    // Stored before `Attack`, so that the tree finds the charge when it sees the request. With a
    // maximum of 2 seconds, 1 second gives 0.5, a tap of 0.1 gives the least charge of 0.2, and 3
    // seconds give 1.
    bt->Set("holdingPercentage", Clamp((Time::Now() - start) / weapon->maxHoldingTime, LEAST_CHARGE, 1));
    Attack();
    events::WeaponHoldingHintReturnToZero.Emit();
}

}  // namespace cinnabar
