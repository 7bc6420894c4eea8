/*
 * Runs a room from the player's first entry to its reward. Entering the trigger starts the
 * spawners and shuts the doors, or in a challenge room lays out the offers and leaves the start to
 * ActivateChallengeRoom. Monsters are then counted in and out through AddMonsterToTheList and
 * RemoveMonsterFromTheList, and the count's return to zero ends the fight. Apart from this, the
 * camera's change of room decides which room is the current one.
 */
#include "dungeon/level/room_manager.h"

#include "core/framework/events.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/room_door.h"
#include "dungeon/monsters/monster_spawner.h"
#include "dungeon/objects/map_object_spawner.h"
#include "engine/base/log.h"
#include "engine/camera/camera_rig.h"
#include "engine/character/character_actor.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float CAMERA_TRANSITION = 0.2f;
constexpr float STEP_FROM_DOOR = 0.5f;
/// Seconds; well beyond the appear animation.
constexpr float LONGEST_SPAWN = 3;

}  // namespace

void RoomManager::Describe(Type<RoomManager>& type) {
    type.Field("roomType", &RoomManager::roomType)
        .Field("monsterSpawners", &RoomManager::monsterSpawners)
        .Field("piles", &RoomManager::piles)
        .Field("reward", &RoomManager::reward)
        .Field("outsideBoundary", &RoomManager::outsideBoundary)
        .Field("insideBoundary", &RoomManager::insideBoundary)
        .Field("onActivated", &RoomManager::onActivated)
        .Field("onDeactivated", &RoomManager::onDeactivated);
}

void RoomManager::OnLoaded() {
    if (monsterSpawners.empty()) monsterSpawners = Owner().GetAllInChildren<MonsterSpawner>();
}

void RoomManager::Start() {
    const Rect area{Position(), Position() + Size()};
    // The number returned is what ActivateThisRoom compares with, so it has to be stored before
    // listening.
    cameraRoom = CameraRig::Instance()->Require<CameraRooms>()->Add(area, CAMERA_TRANSITION);
    events::NewRoomActivation.Listen(this, &RoomManager::ActivateThisRoom);
}

void RoomManager::ActivateThisRoom(int cameraRoomEntered) {
    // Every room hears the event; only the one whose number was entered goes on.
    if (cameraRoomEntered != cameraRoom) return;
    if (const auto mask = Owner().Find("RoomMask")) mask->SetActive(false);
    const auto dungeon = DungeonManager::Instance();
    // The dungeon still names the room being left at this point, so RegisterCurrentRoom has to
    // come last. There may be none yet.
    if (const auto left = dungeon->CurrentRoomManager()) left->onDeactivated.Invoke();
    onActivated.Invoke();
    dungeon->RegisterCurrentRoom(*this);
}

void RoomManager::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    // Whether the player is inside follows the player alone, on every entry and exit: a spark or a monster
    // crossing the outline says nothing of where the player is, and the minimap's teleport relies on it.
    isPlayerIn = true;
    if (activatedAlready) return;
    // Set for rooms without monsters too, as TeleportPlayerToThisRoom takes it as the sign that
    // the room has been visited.
    activatedAlready = true;
    if (roomType == RoomType::ChallengeRoom) {
        for (const auto& pile : piles) pile->ChallengeRoomSpawn();
    } else {
        StartFight();
    }
}

void RoomManager::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) isPlayerIn = false;
}

bool RoomManager::ActivateMonster() {
    if (monsterSpawners.empty()) return false;
    if (monsterCreated) return false;
    // Says that the spawners were started, whereas hasCreateMonster says that a monster has been
    // reported. WatchForMonsters lives on the difference.
    monsterCreated = true;
    for (const auto& spawner : monsterSpawners) spawner->SpawnMonster();
    return true;
}

void RoomManager::ActivateChallengeRoom() {
    // Once only: closed again after the fight, the doors would have no monster left to open them.
    if (roomType != RoomType::ChallengeRoom) return;
    if (monsterCreated) return;
    for (const auto& pile : piles) Destroy(pile->Owner().Child(0));
    StartFight();
}

void RoomManager::StartFight() {
    // Without spawners, or after an earlier start, the doors must stay open, for no monster's
    // removal would open them.
    if (!ActivateMonster()) return;
    CloseDoor();
    StartRoutine(WatchForMonsters());
}

Routine RoomManager::WatchForMonsters() {
    co_await Seconds(LONGEST_SPAWN);
    // The flag is never reset, so a fight already won within the wait is not ended a second time.
    if (hasCreateMonster) co_return;
    Log::Error("{}: the spawners brought no monster, so the doors open again", Path());
    EndFight();
}

void RoomManager::AddMonsterToTheList() {
    hasCreateMonster = true;
    ++totalMonstersInTheRoom;
}

void RoomManager::RemoveMonsterFromTheList() {
    // Two monsters count up to 2, then down to 1 and 0, and only the second removal ends the
    // fight.
    if (--totalMonstersInTheRoom <= 0) EndFight();
}

void RoomManager::EndFight() {
    OpenDoor();
    for (const auto& prize : reward) {
        // Entries that are empty or whose object is gone are passed over.
        if (prize) prize->SetActive(true);
    }
}

void RoomManager::OpenDoor() {
    for (const auto& door : doors) door->OpenDoor();
}

void RoomManager::CloseDoor() {
    for (const auto& door : doors) {
        door->CloseDoor();
        events::EnterFight.Emit();
    }
}

bool RoomManager::AreDoorsOpen() const {
    // A room without doors counts as open.
    return std::ranges::all_of(doors, [](const auto& door) { return door->IsOpen(); });
}

Vec2 RoomManager::Size() const {
    return outsideBoundary->size;
}

bool RoomManager::IfOverlapped() const {
    const auto isOutline = [](const Ref<Collider>& collider) {
        return collider->Owner().Name() == "OutsideBoundary";
    };
    // The room's own outline is among the hits, so one is normal and a second belongs to another
    // room.
    return std::ranges::count_if(Physics::OverlapBox(insideBoundary->Bounds()), isOutline) > 1;
}

void RoomManager::TeleportPlayerToThisRoom() const {
    if (!activatedAlready) return;
    if (isPlayerIn) return;
    if (doors.empty()) return;
    const Vec2 door = doors.front()->Position(), corner = Position();
    // Points from the door into the room on both axes, judged by the lower left corner. With the
    // corner at (0, 0), a door at (20, 5) gives (-1, -1) and a landing at (19.5, 4.5); a door at
    // (0, 5) gives (1, -1) and (0.5, 4.5).
    const Vec2 inwards{corner.x < door.x ? -1 : 1, corner.y < door.y ? -1 : 1};
    PlayerManager::Instance()->playerActor->Teleport(door + inwards * STEP_FROM_DOOR);
}

}  // namespace cinnabar
