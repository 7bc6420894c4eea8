/*
 * Shows, opens and sounds the doors of a level. The level door switches its picture and collider
 * together, on the boss's death or by a rule of the active scene that is checked every frame. The
 * trigger door starts a routine that sets an animator flag and tracks the state, while its
 * collider is switched by OpenDoor and CloseDoor, which the animation calls.
 */
#include "dungeon/level/doors.h"

#include "core/framework/events.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/room_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

bool IsCreature(const Collider& collider) {
    return collider.HasTag("Player") || collider.HasTag("Monster");
}

}  // namespace

void LevelDoorCtrl::Describe(Type<LevelDoorCtrl>& type) {
    type.Field("door", &LevelDoorCtrl::door)
        .Field("render", &LevelDoorCtrl::render)
        .Method("ShowDoor", &LevelDoorCtrl::ShowDoor);
}

void LevelDoorCtrl::Start() {
    events::BossDead.Listen(this, &LevelDoorCtrl::ShowDoor);
    // Hidden by default; in the scenes that Update names, it decides again on the next frame.
    SetShown(false);
}

void LevelDoorCtrl::Update() {
    const std::string& scene = Scenes::Get().Active();
    if (scene == scenes::LEVEL_3 || scene == scenes::THRONE) {
        ShowDoor();
    } else if (scene == scenes::TUTORIAL) {
        const auto room = DungeonManager::Instance()->CurrentRoomManager();
        // The count is also zero before a fight, so the room must have created its monsters first.
        // Without a current room the door stays hidden.
        SetShown(room && room->HasCreateMonster() && room->TotalMonstersInTheRoom() <= 0);
    }
}

void LevelDoorCtrl::OnDisable() {
    events::BossDead.StopListening(this);
}

void LevelDoorCtrl::SetShown(bool shown) {
    render->SetEnabled(shown);
    door->SetEnabled(shown);
}

void TriggerDoor::Describe(Type<TriggerDoor>& type) {
    // The unary plus turns a lambda into a plain function pointer. The names are what animations
    // call, so they must match the animation data.
    type.Field("animator", &TriggerDoor::animator)
        .Field("cd2d", &TriggerDoor::cd2d)
        .Method("OpenDoor", &TriggerDoor::OpenDoor)
        .Method("CloseDoor", &TriggerDoor::CloseDoor)
        .Method(
            "PlaySound", +[](TriggerDoor&) { PlaySound(sounds::OPEN_STONE_DOOR); })
        .Method(
            "PlayCloseSound", +[](TriggerDoor&) { PlaySound(sounds::CLOSE_STONE_DOOR); });
}

void TriggerDoor::OnTriggerEnter(Collider& other) {
    if (IsCreature(other) || currentState == DoorState::closed) StartRoutine(Run(DoorState::opened));
}

void TriggerDoor::OnTriggerExit(Collider& other) {
    if (IsCreature(other) || currentState == DoorState::opened) StartRoutine(Run(DoorState::closed));
}

void TriggerDoor::OpenDoor() {
    cd2d->SetEnabled(false);
}

void TriggerDoor::CloseDoor() {
    cd2d->SetEnabled(true);
}

// Changes no collider itself. The state reads as running until the animator's state length has
// passed, and then becomes the goal.
Routine TriggerDoor::Run(DoorState goal) {
    animator->SetBool("Detected", goal == DoorState::opened);
    currentState = DoorState::running;
    co_await Seconds(animator->StateLength());
    currentState = goal;
}

void LockedDoorCtrl::Describe(Type<LockedDoorCtrl>& type) {
    type.Method(
            "PlayKeySound", +[](LockedDoorCtrl&) { PlaySound(sounds::UNLOCK_DOOR); })
        .Method(
            "PlayOpenSound", +[](LockedDoorCtrl&) { PlaySound(sounds::OPEN_STONE_DOOR); });
}

}  // namespace cinnabar
