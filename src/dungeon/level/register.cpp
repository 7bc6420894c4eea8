/*
 * Enters the level's components, and the one asset type they share for map icons, in the registry
 * under string names.
 */
#include "app/modules.h"
#include "dungeon/level/bedrock.h"
#include "dungeon/level/doors.h"
#include "dungeon/level/dungeon_layout_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/furniture.h"
#include "dungeon/level/markers.h"
#include "dungeon/level/mini_map.h"
#include "dungeon/level/parallax.h"
#include "dungeon/level/room_door.h"
#include "dungeon/level/room_manager.h"
#include "dungeon/level/secret_door.h"
#include "engine/scene/registry.h"

namespace cinnabar {

// The name is a string apart from the type, so renaming a class does not change the name it is
// registered under. A further component needs its header included above as well as a line here,
// since the template is given the type itself.
void RegisterDungeon(Registry& registry) {
    registry.Add<DungeonManager>("DungeonManager");
    registry.Add<RoomManager>("RoomManager");
    registry.Add<RoomDoor>("RoomDoor");
    registry.Add<StartPoint>("StartPoint");
    registry.Add<CameraRoomSetUp>("CameraRoomSetUp");
    registry.Add<ParallaxEffect>("ParallaxEffect");
    registry.Add<Bedrock>("Bedrock");
    registry.Add<Parallax>("Parallax");
    registry.Add<DungeonLayoutCtrl>("DungeonLayoutCtrl");
    registry.Add<LevelDoorCtrl>("LevelDoorCtrl");
    registry.Add<TriggerDoor>("TriggerDoor");
    registry.Add<LockedDoorCtrl>("LockedDoorCtrl");
    registry.Add<SecretDoor>("SecretDoor");
    registry.Add<MiniMapBase>("MiniMapBase");
    registry.Add<MiniMapCtrl>("MiniMapCtrl");
    registry.Add<FragileBrick>("FragileBrick");
    registry.Add<HiddenArea>("HiddenArea");
    registry.Add<JumpPad>("JumpPad");
    registry.Add<JumpPadAnimation>("JumpPadAnimation");
    registry.Add<RandomAnimatorControllerForLights>("RandomAnimatorControllerForLights");
    registry.Add<BackYard>("BackYard");
    registry.Add<AttachMovingBg>("AttachMovingBg");
    registry.Add<ColliderAutoFitCameraSize>("ColliderAutoFitCameraSize");
    // A plain struct and no Component, which MiniMapBase holds through an Asset handle; that is
    // why it goes in by AddAsset and not by Add.
    registry.AddAsset<MiniMapIcons>("MiniMapIcons");
}

}  // namespace cinnabar
