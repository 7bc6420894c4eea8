#pragma once

#include "engine/base/random.h"
#include "engine/level/doorway.h"
#include "engine/scene/template.h"

namespace cinnabar {

/// A room's template, with what the generator must know of it before creating it.
struct DungeonTile {
    struct Socket {
        Side side;
        /// From the tile's lower left corner.
        Vec2 position;
    };

    void ReadFrom(const Value& reference, const ReadContext& context);

    Asset<Template> source;
    Vec2 size{};
    /// One for each `Doorway`, in the template's order.
    std::vector<Socket> sockets;
};

/// A tile in its place.
struct PlacedTile {
    const DungeonTile* tile;
    Rect area;
    /// For each socket, the index of the tile that is joined there.
    std::vector<std::optional<int>> joined;
};

/// The first tile is the start, and lies at the origin.
using Layout = std::vector<PlacedTile>;

/// The plan of a level: a main path, and branches that leave it.
struct DungeonFlow {
    /// Some rooms in a row, drawn from one tile set.
    struct Stretch {
        static void Describe(Type<Stretch>& type);

        std::vector<DungeonTile> tiles;
        /// The least and the most.
        Vec2 count{1, 1};
        /// On the main path: whether branches may leave from these rooms.
        bool branching = false;
    };
    using Path = std::vector<Stretch>;

    static void Describe(Type<DungeonFlow>& type);
    /// A layout in which no tile repeats and none overlaps; nothing when the search finds none in time.
    /// It points into this flow.
    std::optional<Layout> LayOut(RandomSource& random) const;

    Path mainPath;
    std::vector<Path> branches;
};

}  // namespace cinnabar
