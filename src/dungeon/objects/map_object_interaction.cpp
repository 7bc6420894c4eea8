/*
 * Wears down and breaks map objects that are hit. MapObjectGetHit answers a blow with flash and
 * sound, and Break then hides the object, turns off its collider and, if it has a particle,
 * destroys it when the splinters are gone.
 */
#include "dungeon/objects/map_object_interaction.h"

#include "combat/effects/simple_flash.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {

void MapObjectInteraction::Describe(Type<MapObjectInteraction>& type) {
    type.Field("interactionType", &MapObjectInteraction::interactionType)
        .Field("hp", &MapObjectInteraction::hp)
        .Field("dropRate", &MapObjectInteraction::dropRate)
        .Field("particle", &MapObjectInteraction::particle)
        .Method("MapObjectGetDestroyed", &MapObjectInteraction::MapObjectGetDestroyed);
}

void MapObjectInteraction::MapObjectGetHit(float damage) {
    if (isBroken) return;
    if (const auto flash = Get<SimpleFlash>()) flash->Flash();
    if (const auto sound = Get<AudioSource>(); sound && sound->clip) sound->Play();
    // A box with 10 hp is taken down to 2 by two hits of 4 and breaks at the third; the other
    // types would outlast such hits for ever.
    if (damage >= hp) return Break();
    if (interactionType == InteractionType::Box) hp -= damage;
}

void MapObjectInteraction::Break() {
    // Final: later hits return at once, so a box rolls for its drop only once.
    isBroken = true;
    if (interactionType == InteractionType::Box && Random().Chance(dropRate)) {
        DungeonManager::Instance()->InstantiateRandomDropItem(Position(), nullptr);
    }
    Require<Collider>()->SetEnabled(false);
    Require<SpriteRenderer>()->sprite = nullptr;
    if (!particle) return;
    particle->Play();
    Destroy(Owner(), particle->LongestLife());
}

}  // namespace cinnabar
