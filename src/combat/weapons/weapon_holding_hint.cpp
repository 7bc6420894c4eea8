/*
 * Steps through the pictures of a charge while the attack button is held. `WeaponCtrl` sets the
 * full charging time on equipping and then drives the display by two events, one to begin and one
 * to clear it.
 */
#include "combat/weapons/weapon_holding_hint.h"

#include "core/framework/events.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {

void WeaponHoldingHint::Describe(Type<WeaponHoldingHint>& type) {
    type.Field("holdingStages", &WeaponHoldingHint::holdingStages);
}

void WeaponHoldingHintOnPlayer::Describe(Type<WeaponHoldingHintOnPlayer>& type) {
    type.Field("hint", &WeaponHoldingHintOnPlayer::hint);
}

void WeaponHoldingHintOnPlayer::Start() {
    sr = Require<SpriteRenderer>();
    events::UpdateWeaponHoldingHint.Listen(this, &WeaponHoldingHintOnPlayer::BeginCharge);
    events::WeaponHoldingHintReturnToZero.Listen(this, &WeaponHoldingHintOnPlayer::ReturnToZero);
}

void WeaponHoldingHintOnPlayer::BeginCharge() {
    // Two running routines would overwrite each other's picture.
    StopAllRoutines();
    StartRoutine(ShowStages());
}

void WeaponHoldingHintOnPlayer::ReturnToZero() {
    StopAllRoutines();
    sr->sprite = nullptr;
}

Routine WeaponHoldingHintOnPlayer::ShowStages() {
    // With 2 seconds and 4 pictures, they appear at 0, 0.5, 1 and 1.5 seconds; the last stays
    // until `ReturnToZero`.
    const float interval = currentHoldingTime / hint->holdingStages.size();
    float due = Time::Now();
    for (const Asset<Sprite>& stage : hint->holdingStages) {
        sr->sprite = stage;
        due += interval;
        // Waiting until a due time keeps late frames from adding up: if one wait ends 0.02 seconds
        // late, the next is that much shorter.
        co_await Seconds(due - Time::Now());
    }
}

}  // namespace cinnabar
