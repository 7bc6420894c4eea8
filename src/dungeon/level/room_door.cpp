/*
 * Plays a room door's opening and closing and keeps track of which of the two came last. The door
 * reports to its RoomManager in Start, and the room then drives it.
 */
#include "dungeon/level/room_door.h"

#include "dungeon/level/room_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/type.h"

namespace cinnabar {

void RoomDoor::Describe(Type<RoomDoor>& type) {
    type.Field("animator", &RoomDoor::animator)
        .Field("cd2d", &RoomDoor::cd2d)
        .Field("doorOpenEffect", &RoomDoor::doorOpenEffect)
        .Method("SetIsTrigger", &RoomDoor::SetIsTrigger)
        .Method("SetIsNotTrigger", &RoomDoor::SetIsNotTrigger);
}

void RoomDoor::Start() {
    // The result is used unchecked, so a door must lie below a RoomManager.
    Owner().GetInParents<RoomManager>()->AddDoor(*this);
}

void RoomDoor::OpenDoor() {
    // A cleared room opens its doors again at every later removal; an open door stays as it stands.
    if (isOpen) return;
    // Doors begin as open, so the animation and effect play only after a CloseDoor.
    isOpen = true;
    animator->Play("Open");
    doorOpenEffect->Play();
}

void RoomDoor::CloseDoor() {
    isOpen = false;
    animator->Play("Close");
    doorOpenEffect->Stop();
}

// Neither OpenDoor nor CloseDoor touches the collider; this and its counterpart are registered as
// methods to be called by name.
void RoomDoor::SetIsTrigger() {
    cd2d->SetTrigger(true);
}

void RoomDoor::SetIsNotTrigger() {
    cd2d->SetTrigger(false);
}

}  // namespace cinnabar
