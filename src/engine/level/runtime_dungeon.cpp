/*
 * Swaps the rooms of a level for those of a fresh layout. `Generate` destroys the old tiles,
 * creates the new ones and then joins them, and tells the outcome through `statusChanged`.
 */
#include "engine/level/runtime_dungeon.h"

#include "engine/render/tile_map.h"
#include "engine/scene/type.h"

namespace cinnabar {

void RuntimeDungeon::Describe(Type<RuntimeDungeon>& type) {
    type.Field("flow", &RuntimeDungeon::flow);
}

void RuntimeDungeon::Generate() {
    const std::vector<Ref<GameObject>> oldTiles = std::move(tiles);
    tiles.clear();
    for (const auto& tile : oldTiles) Destroy(tile);
    const std::optional<Layout> layout = flow ? flow->LayOut(Random()) : std::nullopt;
    // The old tiles are given up by now, so a failure leaves the list empty.
    if (!layout) return statusChanged.Emit(GenerationStatus::Failed);

    for (const PlacedTile& placed : *layout)
        tiles.push_back(
            Instantiate(placed.tile->source, {.position = Position() + placed.area.min, .parent = Owner()}));
    // A pass of its own, since a doorway may lead to a tile created after its own.
    for (std::size_t index = 0; index < tiles.size(); ++index) Join(*tiles[index], (*layout)[index]);
    statusChanged.Emit(GenerationStatus::Complete);
}

void RuntimeDungeon::Join(GameObject& tile, const PlacedTile& placed) const {
    const auto doorways = tile.GetAllInChildren<Doorway>();
    std::vector<Rect> unused;
    // Socket and doorway belong together by index alone.
    for (std::size_t socket = 0; socket < doorways.size(); ++socket) {
        if (const auto neighbour = placed.joined.at(socket)) {
            doorways[socket]->leadsTo = tiles[*neighbour];
        } else {
            unused.push_back(doorways[socket]->Opening());
            Destroy(doorways[socket]->Owner());
        }
    }
    if (!unused.empty()) tile.Require<Tiles>()->WallUp(unused);
}

}  // namespace cinnabar
