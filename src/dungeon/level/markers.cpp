/*
 * Moves the player's actor, if there is one, to the start point, and registers a box collider's
 * bounds as a camera room.
 */
#include "dungeon/level/markers.h"

#include "core/player/player_manager.h"
#include "engine/camera/camera_rig.h"
#include "engine/character/character_actor.h"

namespace cinnabar {

void StartPoint::Start() {
    if (const auto actor = PlayerManager::Instance()->playerActor) actor->Teleport(Position());
}

void CameraRoomSetUp::Start() {
    CameraRig::Instance()->Require<CameraRooms>()->Add(Require<BoxCollider>()->Bounds(), TRANSITION_SECONDS);
}

}  // namespace cinnabar
