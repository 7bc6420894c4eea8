/*
 * Gives the level's furniture its behaviour: bricks that vanish and return, pads that throw
 * actors, covers that disappear, and pieces that adjust the camera, the backdrop or themselves.
 * Most of it is a short reaction to a contact or to Start. The brick is the exception, with a
 * routine that runs over several seconds and a flag that keeps a second one from starting.
 */
#include "dungeon/level/furniture.h"

#include "core/framework/camera_ctrl.h"
#include "core/framework/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/host.h"
#include "engine/scene/type.h"

namespace cinnabar {

void FragileBrick::Describe(Type<FragileBrick>& type) {
    type.Field("timeToStartDisappear", &FragileBrick::timeToStartDisappear)
        .Field("timeToDisappear", &FragileBrick::timeToDisappear)
        .Field("timeToRecover", &FragileBrick::timeToRecover)
        .Field("flashTimes", &FragileBrick::flashTimes);
}

void FragileBrick::Start() {
    cd2d = Require<Collider>();
    sr = Require<SpriteRenderer>();
    defaultColor = sr->color;
    if (const auto platforms = Owner().Find("../../../Oneway")) Owner().SetParent(platforms);
}

void FragileBrick::OnTriggerEnter(Collider& other) {
    // OnTriggerStay comes here too, so somebody still standing there when the brick returns sets
    // it off again.
    if (!triggered && (other.HasTag("Player") || other.HasTag("Monster"))) StartRoutine(Crumble());
}

Routine FragileBrick::Crumble() {
    triggered = true;
    co_await Seconds(timeToStartDisappear);
    PlaySound(sounds::BRICK_CRUMBLE);
    // An odd number of halves ends unseen.
    const int halves = 2 * flashTimes + 1;
    // Five flashes make 11 halves, so 0.6 seconds gives each about 0.055. The fade ends at alpha
    // 0.
    const Tween flash = Tweens::Fade(*sr, 0, timeToDisappear / halves).Loops(halves, Loop::Yoyo);
    co_await Until([&flash] { return flash.IsOver(); });
    cd2d->SetEnabled(false);
    co_await Seconds(timeToRecover);
    // The fade left the sprite transparent, so the saved colour brings it back.
    sr->color = defaultColor;
    cd2d->SetEnabled(true);
    // Cleared last, so that no contact starts another routine while the brick is away.
    triggered = false;
}

void HiddenArea::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) Destroy(Owner().Parent());
}

void JumpPad::Describe(Type<JumpPad>& type) {
    type.Field("speed", &JumpPad::speed);
}

void JumpPad::ProcessStayAction(CharacterActor& actor) {
    constexpr int STEPS_TO_CLEAR_THE_FLOOR = 3;
    if (actor.alwaysNotGrounded) return;
    // Takes the actor off the ground for three steps, so that the upward speed set next can carry
    // it clear.
    actor.ForceNotGrounded(STEPS_TO_CLEAR_THE_FLOOR);
    // Set, not added, so repeated contact does not build up speed.
    actor.velocity.y = speed;
}

void JumpPadAnimation::Describe(Type<JumpPadAnimation>& type) {
    type.Field("animator", &JumpPadAnimation::animator);
}

void JumpPadAnimation::ProcessStayAction(CharacterActor&) {
    animator->SetTrigger("PlayerOn");
}

void RandomAnimatorControllerForLights::Start() {
    constexpr int STATES = 5;
    Owner().GetInChildren<Animator>()->Play("Idle" + std::to_string(Random().Between(1, STATES)));
}

void BackYard::OnCollisionExit(const Collision& collision) {
    if (collision.collider.HasTag("Player")) CameraRig::Instance()->ResetSize();
}

void AttachMovingBg::Start() {
    CameraRig::Instance()->Require<CameraCtrl>()->ChangeCameraBg(Owner());
}

void ColliderAutoFitCameraSize::Start() {
    constexpr float UNITS_PER_PIXEL = 0.25f;
    const auto box = Require<BoxCollider>();
    // A screen of 320 by 180 pixels gives a box of 80 by 45 units.
    box->size = Host().screenSize * UNITS_PER_PIXEL;
    box->FieldsChanged();
}

}  // namespace cinnabar
