#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

#include <array>

namespace cinnabar {

class BoxCollider;
class MapObjectSpawner;
class MonsterSpawner;
class RoomDoor;

enum class RoomType {
    StartRoom,
    ItemRoom,
    MonsterRoom,
    BossRoom,
    EventRoom,
    ShopRoom,
    ChallengeRoom,
    HiddenRoom
};
constexpr auto NamesOf(RoomType) {
    return std::array{"StartRoom", "ItemRoom", "MonsterRoom",   "BossRoom",
                      "EventRoom", "ShopRoom", "ChallengeRoom", "HiddenRoom"};
}

/// A room, from its lower left corner. When the player first enters its trigger, the monsters come and the
/// doors close; when the last one is gone, the doors open and the rewards show.
class RoomManager : public Component {
public:
    static void Describe(Type<RoomManager>& type);
    void OnLoaded() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void AddDoor(Ref<RoomDoor> door) { doors.push_back(door); }
    void OpenDoor();
    void CloseDoor();
    bool AreDoorsOpen() const;

    /// Starts the spawners, once; false when that brings no monsters.
    bool ActivateMonster();
    /// An offer was taken: in a challenge room the others go, and the fight begins.
    void ActivateChallengeRoom();
    void AddMonsterToTheList();
    void RemoveMonsterFromTheList();
    int TotalMonstersInTheRoom() const { return totalMonstersInTheRoom; }
    bool HasCreateMonster() const { return hasCreateMonster; }

    Vec2 Size() const;
    /// Whether another room's outline reaches into this one.
    bool IfOverlapped() const;
    /// Puts the player just inside the first door of a room that has been entered and left.
    void TeleportPlayerToThisRoom() const;

    RoomType roomType = RoomType::MonsterRoom;

private:
    void ActivateThisRoom(int cameraRoomEntered);
    void StartFight();
    void EndFight();
    Routine WatchForMonsters();

    /// By default all that are below it.
    std::vector<Ref<MonsterSpawner>> monsterSpawners;
    /// Each holds one of a challenge room's offers as its child.
    std::vector<Ref<MapObjectSpawner>> piles;
    /// Inactive until the room is cleared.
    std::vector<Ref<GameObject>> reward;
    Ref<BoxCollider> outsideBoundary, insideBoundary;
    /// It has become the current room; another has taken over.
    EventList onActivated, onDeactivated;

    std::vector<Ref<RoomDoor>> doors;
    int cameraRoom = -1;
    int totalMonstersInTheRoom = 0;
    bool hasCreateMonster = false;
    bool monsterCreated = false;
    bool activatedAlready = false;
    bool isPlayerIn = false;
};

}  // namespace cinnabar
