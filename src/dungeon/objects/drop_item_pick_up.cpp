/*
 * Takes a drop item from its first pop to its pick-up. DropItemPickUp waits for CanPick, then
 * announces the player's touch by event; EnableAnimator plays it out afterwards. SPFlowToSPBar
 * takes the same object over for a flight: it strips the physics, steers the parent frame by frame
 * and calls SendPickUpMessage on a timer instead of on touch.
 */
#include "dungeon/objects/drop_item_pick_up.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/sound_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/drop_item_ids.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr float MOST_POP_SIDEWAYS = 1, LEAST_POP_UP = 15, MOST_POP_UP = 20;
constexpr float ORB_SMOOTH_TIME = 0.5f, ORB_FLIGHT_TIME = ORB_SMOOTH_TIME + 0.2f;
/// Orbs set out in all directions, so that several can be told apart.
constexpr float ORB_SCATTER_SPEED = 22;

}  // namespace

void DropItemPickUp::Describe(Type<DropItemPickUp>& type) {
    type.Field("id", &DropItemPickUp::id, "DropItems")
        .Method("CanPick", &DropItemPickUp::CanPick)
        .Method("DestroySelf", &DropItemPickUp::DestroySelf);
}

void DropItemPickUp::OnEnable() {
    // Kept from the first enabling only: CanPick may swap the controller, and EnableAnimator needs
    // this one for "Disappear".
    if (!defaultAnimator) defaultAnimator = Require<Animator>()->Controller();
    if (const auto body = Owner().Parent()->Get<Rigidbody>())
        body->AddImpulse({Random().Range(0, MOST_POP_SIDEWAYS), Random().Range(LEAST_POP_UP, MOST_POP_UP)});
}

void DropItemPickUp::CanPick() {
    const std::string& animation = DungeonManager::Instance()->GetDropItem(id)->animation;
    if (!animation.empty()) Require<Animator>()->SetController(Assets::Get<AnimatorController>(animation));
    Owner().Parent()->SetLayer(Utilities::LAYER_DROPS);
    Owner().SetLayer(Utilities::LAYER_MAP_OBJECTS);
    canPick = true;
}

void DropItemPickUp::OnTriggerEnter(Collider& other) {
    if (canPick && other.HasTag("Player")) SendPickUpMessage();
}

void DropItemPickUp::SendPickUpMessage() {
    const auto player = PlayerManager::Instance();
    if (id == DropItemIds::COIN || id == DropItemIds::INGOT) {
        PlaySound(sounds::PICK_UP_MONEY);
    } else if (id != DropItemIds::HEART || player->CurrentHP() < player->MaxHP()) {
        PlaySound(sounds::PICK_UP);
    }
    // Sent even for a heart at full health; only the sound is left out then.
    events::PickUpDropItemFromGround.EmitFrom(Owner(), id);
}

void DropItemPickUp::EnableAnimator() {
    // Returns before the Animator is needed, since SPFlowToSPBar destroys it on the object that it
    // takes over.
    if (id == DropItemIds::SP_ORB) return DestroySelf();
    Destroy(Owner().Parent()->Get<Rigidbody>());
    Destroy(Get<Collider>());
    const auto animator = Require<Animator>();
    animator->SetController(defaultAnimator);
    animator->Play("Disappear");
}

void SPFlowToSPBar::OnEnable() {
    GameObject& carrier = *Owner().Parent();
    Owner().SetLayer(Utilities::LAYER_DEAD);
    Destroy(carrier.Get<Rigidbody>());
    Destroy(carrier.Get<Collider>());
    Destroy(Get<Animator>());
    Require<SpriteRenderer>()->sortingLayer = SortingLayer("Brush");
    InstantiateAsync("TrailTemplate", {.parent = Owner()});
    // LateUpdate smooths from this object's position but moves the parent, so an offset between
    // them would be added again each frame.
    Owner().SetLocalPose({});

    // Read once, as a screen point; LateUpdate converts it anew each frame, so the goal follows
    // the camera.
    if (const auto bar = FindByName("SPSlider")) target = bar->Position();
    velocity = Random().Direction() * ORB_SCATTER_SPEED;
    StartRoutine(PickUp());
}

void SPFlowToSPBar::LateUpdate() {
    // No time has passed, as in a pause, so SmoothDamp is spared a step of zero length.
    if (Time::Delta() == 0) return;
    const Vec2 goal = target ? GameHandler::Instance()->mainCamera->ScreenToWorld(*target)
                             : PlayerManager::Instance()->PlayerPosition();
    Owner().Parent()->SetPosition(SmoothDamp(Position(), goal, velocity, ORB_SMOOTH_TIME, Time::Delta()));
}

Routine SPFlowToSPBar::PickUp() {
    // This is 0.7 seconds, 0.2 more than the smoothing time. The timer alone decides, wherever the
    // orb has got to by then.
    co_await Seconds(ORB_FLIGHT_TIME);
    Require<DropItemPickUp>()->SendPickUpMessage();
}

}  // namespace cinnabar
