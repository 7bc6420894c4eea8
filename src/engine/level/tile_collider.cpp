#include "engine/level/tile_collider.h"

#include "engine/level/level_fields.h"
#include "engine/modules.h"
#include "engine/render/tile_map.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {

void TileCollider::Describe(Type<TileCollider>& type) {
    type.Base<Collider>();
}

std::vector<Shape> TileCollider::Shapes() const {
    constexpr float PLATFORM_THICKNESS = 0.3f;
    const auto map = Owner().GetInParents<Tiles>()->map;
    const Block block = oneWay ? Block::Platform : Block::Solid;
    std::vector<Rect> boxes;
    for (int y = 0; map && y < map->Height(); ++y) {
        for (int x = 0; x < map->Width(); ++x) {
            const int start = x;
            while (x < map->Width() && map->Has(block, x, y)) ++x;
            if (x == start) continue;

            const Rect run{{start, oneWay ? y + 1 - PLATFORM_THICKNESS : y}, {x, y + 1}};
            const auto below = std::ranges::find_if(boxes, [&](const Rect& box) {
                return box.min.x == run.min.x && box.max == Vec2(run.max.x, run.min.y);
            });
            if (below != boxes.end()) {
                below->max = run.max;
            } else {
                boxes.push_back(run);
            }
        }
    }
    std::vector<Shape> shapes;
    for (const Rect& box : boxes) shapes.push_back({offset + box.Centre(), box.Size()});
    return shapes;
}

void RegisterLevel(Registry& registry) {
    registry.Add<TileCollider>("TileCollider");
    registry.Add<LevelFields>("LevelFields");
}

}  // namespace cinnabar
