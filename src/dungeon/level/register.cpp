#include "app/modules.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/markers.h"
#include "dungeon/level/parallax.h"
#include "dungeon/level/room_door.h"
#include "dungeon/level/room_manager.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterDungeon(Registry& registry) {
    registry.Add<DungeonManager>("DungeonManager");
    registry.Add<RoomManager>("RoomManager");
    registry.Add<RoomDoor>("RoomDoor");
    registry.Add<StartPoint>("StartPoint");
    registry.Add<CameraRoomSetUp>("CameraRoomSetUp");
    registry.Add<ParallaxEffect>("ParallaxEffect");
}

}  // namespace cinnabar
