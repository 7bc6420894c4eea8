/*
 * Gives the physics the boxes of a tile map as shapes.
 */
#include "engine/level/tile_collider.h"

#include "engine/render/tile_map.h"
#include "engine/scene/type.h"

namespace cinnabar {

void TileCollider::Describe(Type<TileCollider>& type) {
    type.Base<Collider>();
}

std::vector<Shape> TileCollider::Shapes() const {
    constexpr float PLATFORM_THICKNESS = 0.3f;
    const auto map = Owner().GetInParents<Tiles>()->map;
    if (!map) return {};
    std::vector<Shape> shapes;
    // A `Shape` is given by its centre: the box from (0, 0) to (4, 2) becomes centre (2, 1), plus
    // `offset`.
    for (const Rect& box :
         oneWay ? map->Boxes(Block::Platform, PLATFORM_THICKNESS) : map->Boxes(Block::Solid))
        shapes.push_back({offset + box.Centre(), box.Size()});
    return shapes;
}

}  // namespace cinnabar
