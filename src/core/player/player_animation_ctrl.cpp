/*
 * Drives several animators and sprites as one body, so that parameters, states, flips and blinks
 * reach every listed part. Both lists change at run time: items are appended for good, while the
 * hands join and leave as events ask. The front animator stands for the body, whose state the
 * hands copy when they join. Awake subscribes to the player's events, and LateUpdate turns the
 * parts to the input's facing direction.
 */
#include "core/player/player_animation_ctrl.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/framework/sound_manager.h"
#include "core/player/player_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {

void PlayerAnimationCtrl::Describe(Type<PlayerAnimationCtrl>& type) {
    type.Field("partsAnimCtrl", &PlayerAnimationCtrl::partsAnimCtrl)
        .Field("spritesCtrl", &PlayerAnimationCtrl::spritesCtrl)
        .Field("hands", &PlayerAnimationCtrl::hands)
        .Field("easeType", &PlayerAnimationCtrl::easeType)
        .Field("times", &PlayerAnimationCtrl::times)
        .Field("flashDuration", &PlayerAnimationCtrl::flashDuration)
        .Method("PlayFootStep", &PlayerAnimationCtrl::PlayFootStep)
        .Method("PlayJump", &PlayerAnimationCtrl::PlayJump)
        .Method("PlayDash", &PlayerAnimationCtrl::PlayDash)
        .Method("ShowFailUI", &PlayerAnimationCtrl::ShowFailUI);
}

void PlayerAnimationCtrl::Awake() {
    events::PlayerGetHit.Listen(this, &PlayerAnimationCtrl::GetHit);
    events::PlayerDie.Listen(this, &PlayerAnimationCtrl::PlayerDie);
    events::PlayerHideHands.Listen(this, &PlayerAnimationCtrl::StopHandMovement);
    events::PlayerShowHands.Listen(this, &PlayerAnimationCtrl::ShowHandMovement);
    ShowHandMovement();
}

void PlayerAnimationCtrl::LateUpdate() {
    Face(InputManager::Instance()->PlayerFaceDirection.x);
}

void PlayerAnimationCtrl::SetFloat(std::string_view parameter, float value) {
    for (const auto& animator : partsAnimCtrl) animator->SetFloat(parameter, value);
}

// The sign of `side` times this object's horizontal scale decides. Side 1 on scale 1 gives 1 and
// flips; side -1 gives -1 and does not; on scale -1 the two swap. A product of zero flips too.
void PlayerAnimationCtrl::Face(float side) {
    for (const auto& sprite : spritesCtrl) sprite->flipX = side * Owner().LocalScale().x >= 0;
}

// Needs at least one listed sprite, because the flip comes from the first and the drawing order
// from the last: after a last order of 4 the item gets 5.
void PlayerAnimationCtrl::AddOneItemOnPlayer(SpriteRenderer& sr, Ref<Animator> animator) {
    sr.flipX = spritesCtrl.front()->flipX;
    sr.order = spritesCtrl.back()->order + 1;
    spritesCtrl.emplace_back(sr);
    if (animator) partsAnimCtrl.push_back(animator);
    for (const auto& part : partsAnimCtrl) part->Restart();
}

void PlayerAnimationCtrl::PlayFootStep() {
    const auto around =
        Physics::OverlapBox(Rect::Around(PlayerManager::Instance()->PlayerPosition(), {2, 2}));
    // One collider tagged as water is enough, whatever else the box touches.
    const bool isWading =
        std::ranges::any_of(around, [](const auto& collider) { return collider->HasTag("Water"); });
    PlaySound(isWading ? sounds::WATER_FOOT_STEP : sounds::FOOT_STEP);
}

void PlayerAnimationCtrl::PlayJump() {
    PlaySound(sounds::JUMP);
}

void PlayerAnimationCtrl::PlayDash() {
    PlaySound(sounds::DASH);
}

void PlayerAnimationCtrl::ShowFailUI() {
    // The clock stays stopped until the scale is set again, as PlayerRecover and CreatePlayer in
    // PlayerManager do.
    Time::SetScale(0);
    events::ShowFailUI.Emit();
}

void PlayerAnimationCtrl::PlayAll(std::string_view state) {
    for (const auto& animator : partsAnimCtrl) {
        // A part without the state goes on with what it was playing.
        if (animator->HasState(state)) animator->Play(state);
    }
}

void PlayerAnimationCtrl::GetHit() {
    for (const auto& sprite : spritesCtrl) {
        // A new hit may come in mid-blink. The old tween is ended and the colour made opaque
        // again, or the new blink would start from a half-faded sprite. By default ten halves of
        // 0.1 seconds make one second.
        Tweens::Kill(*sprite);
        sprite->color = Color::White();
        Tweens::Fade(*sprite, 0, flashDuration).With(easeType).Loops(times, Loop::Yoyo);
    }
    // On a killing hit PlayerDie is emitted before PlayerGetHit, so "Hurt" would replace the fall
    // that has just begun.
    if (!PlayerManager::Instance()->IsDead()) PlayAll("Hurt");
}

void PlayerAnimationCtrl::PlayerDie() {
    PlayAll("Die");
    InputManager::Instance()->SuspendPlayerInput();
}

void PlayerAnimationCtrl::ShowHandMovement() {
    // Taking the hands out first keeps them from being listed twice when they are already shown.
    StopHandMovement();
    hands->SetActive(true);
    partsAnimCtrl.push_back(hands->Require<Animator>());
    spritesCtrl.push_back(hands->Require<SpriteRenderer>());
    // The hands join whatever the body is doing.
    if (const auto body = partsAnimCtrl.front(); !body->State().empty()) {
        partsAnimCtrl.back()->Play(body->State());
        // Restarting the body puts it in step with the hands, but a dead one would fall all over
        // again.
        if (!PlayerManager::Instance()->IsDead()) body->Restart();
    }
}

void PlayerAnimationCtrl::StopHandMovement() {
    // Erasing what is not listed does nothing, so hidden hands may be hidden again.
    std::erase(partsAnimCtrl, hands->Get<Animator>());
    std::erase(spritesCtrl, hands->Get<SpriteRenderer>());
    hands->SetActive(false);
}

}  // namespace cinnabar
