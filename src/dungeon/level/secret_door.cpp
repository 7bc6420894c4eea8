/*
 * Takes the player through a pair of linked doors: the mask goes on, this door's OnExit fires, the
 * player is moved, and the other door's OnEnter fires last, once he is there.
 */
#include "dungeon/level/secret_door.h"

#include "core/framework/events.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/character/character_actor.h"
#include "engine/scene/type.h"

namespace cinnabar {

void SecretDoor::Describe(Type<SecretDoor>& type) {
    type.Field("destination", &SecretDoor::destination)
        .Field("keyReceiver", &SecretDoor::keyReceiver)
        .Field("OnEnter", &SecretDoor::OnEnter)
        .Field("OnExit", &SecretDoor::OnExit)
        .Method("TurnOnKeyReceiver", &SecretDoor::TurnOnKeyReceiver)
        .Method("TurnOffKeyReceiver", &SecretDoor::TurnOffKeyReceiver)
        .Method(
            "EmitUpdateSkin", +[](SecretDoor&) { events::UpdateSkinCollection.Emit(); });
}

void SecretDoor::CheckToEnterSecretDoor() {
    events::TransitionMaskOn.Emit();
    OnExit.Invoke();
    // The new door is kept, so the secret room is built on the first use only.
    if (!destination) {
        destination = DungeonManager::Instance()->CreateSecretRoom();
        // Links the new door back, so that using it returns the player here instead of building
        // another room.
        destination->destination = this;
    }
    PlayerManager::Instance()->playerActor->Teleport(destination->Position());
    destination->OnEnter.Invoke();
}

}  // namespace cinnabar
