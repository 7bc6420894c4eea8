/*
 * Makes the level's components and its flow asset known to the registry, each under a name of its
 * own.
 */
#include "engine/level/level_fields.h"
#include "engine/level/runtime_dungeon.h"
#include "engine/level/span.h"
#include "engine/level/tile_collider.h"
#include "engine/level/tile_silhouette.h"
#include "engine/modules.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterLevel(Registry& registry) {
    // `LevelFields` describes `Integer` with the vocabulary "level value", so that name must stay
    // the same in both places.
    registry.AddAsset<DungeonFlow>("DungeonFlow")
        .Add<TileCollider>("TileCollider")
        .Add<TileSilhouette>("TileSilhouette")
        .Add<LevelFields>("LevelFields")
        .Add<Span>("Span")
        .Add<Doorway>("Doorway")
        .Add<RuntimeDungeon>("RuntimeDungeon")
        .AddVocabulary("level value", [](std::string_view, auto) { return true; });
}

}  // namespace cinnabar
