/*
 * Lays out a level by a random search that takes back what leads nowhere. Reading a tile collects
 * its doorways as sockets, so that the search works on sizes and sockets alone, without creating a
 * room. `LayOut` starts one `Search` after another; each draws the number of rooms for every
 * stretch and then places them step by step, the main path before the branches. All starts share
 * one random source.
 */
#include "engine/level/dungeon_flow.h"

#include "engine/render/tile_grid.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// A search that has placed this many tiles is stuck, and a fresh start is quicker than going on.
constexpr int MOST_PLACEMENTS = 200;
constexpr int MOST_STARTS = 50;

// Goes depth first, an object's own doorway before those of its children. `RuntimeDungeon::Join`
// pairs sockets with the doorways of the created room by index, so the order must match the one
// found there. `origin` adds up the positions below the root; the root's own is left out, as
// sockets count from the tile's corner.
void CollectSockets(const Value& object, Vec2 origin, std::vector<DungeonTile::Socket>& sockets) {
    if (const Value* doorway = object.Find("Doorway"))
        sockets.push_back({ReadAs<Side>((*doorway)["side"]), origin});
    const Value* children = object.Find("children");
    if (!children) return;
    for (const auto& [name, child] : children->AsMap()) {
        const Value* position = child.Find("position");
        CollectSockets(child, origin + (position ? position->AsVec2() : Vec2{}), sockets);
    }
}

/// Places one room after another, and takes rooms back where the next one finds no place.
class Search {
public:
    Search(const DungeonFlow& flow, RandomSource& random) : random(random) {
        Plan(flow.mainPath);
        // Runs before the branches are planned, while `steps` holds the main path alone; a
        // `branching` stretch within a branch therefore adds no fork.
        for (int index = 0; index < std::ssize(steps); ++index) {
            if (steps[index].stretch->branching) forks.push_back(index);
        }
        for (const DungeonFlow::Path& branch : flow.branches) Plan(branch);
    }

    std::optional<Layout> Run() {
        return !steps.empty() && PlaceRest() ? std::optional(layout) : std::nullopt;
    }

private:
    struct Step {
        const DungeonFlow::Stretch* stretch;
        bool beginsPath;
    };
    /// A tile, joined by its `socket` to the `hostSocket` of a tile that is there.
    struct Choice {
        const DungeonTile* tile;
        Rect area;
        int socket = 0;
        std::optional<int> host{};
        int hostSocket = 0;
    };

    void Plan(const DungeonFlow::Path& path) {
        bool isFirst = true;
        for (const DungeonFlow::Stretch& stretch : path) {
            for (int left = random.Between(stretch.count.x, stretch.count.y); left > 0; --left) {
                steps.push_back({&stretch, isFirst});
                // Cleared only once a room is planned, so a first stretch that draws no rooms
                // leaves the mark to the next.
                isFirst = false;
            }
        }
    }

    // The number of placed tiles is also the index of the next step. On failure the layout is left
    // as it was found, which the caller's loop relies on.
    bool PlaceRest() {
        const int index = static_cast<int>(layout.size());
        if (index == std::ssize(steps)) return true;
        std::vector<Choice> choices = ChoicesFor(index);
        // The count runs over the whole search, not over one step. Once it is used up, every level
        // of the recursion gives up in turn.
        while (!choices.empty() && placements++ < MOST_PLACEMENTS) {
            // Moving the drawn choice to the back lets it be removed without shifting the rest,
            // and no choice is tried twice.
            std::swap(choices[random.Below(static_cast<int>(choices.size()))], choices.back());
            const Choice choice = choices.back();
            choices.pop_back();

            layout.push_back(
                {choice.tile, choice.area, std::vector<std::optional<int>>(choice.tile->sockets.size())});
            if (choice.host) {
                layout[index].joined[choice.socket] = choice.host;
                layout[*choice.host].joined[choice.hostSocket] = index;
            }
            if (PlaceRest()) return true;
            // The tile's own end of the joint goes with the tile, but the host stays and needs its
            // socket free again.
            if (choice.host) layout[*choice.host].joined[choice.hostSocket].reset();
            layout.pop_back();
        }
        return false;
    }

    std::vector<Choice> ChoicesFor(int index) const {
        std::vector<Choice> choices;
        for (const DungeonTile& tile : steps[index].stretch->tiles) {
            const auto isSame = [&](const PlacedTile& placed) { return placed.tile->source == tile.source; };
            // Compares templates, so a room listed in two stretches still appears only once.
            if (std::ranges::any_of(layout, isSame)) continue;
            if (index == 0) {
                choices.push_back({&tile, {{}, tile.size}});
            } else {
                // The first room of a branch may join any fork, every other room just the one
                // before it. Without forks a branch finds no choices, and the search fails.
                for (const int host : steps[index].beginsPath ? forks : std::vector{index - 1})
                    AddJoins(tile, host, choices);
            }
        }
        return choices;
    }

    void AddJoins(const DungeonTile& tile, int host, std::vector<Choice>& choices) const {
        const PlacedTile& placed = layout[host];
        for (int theirs = 0; theirs < std::ssize(placed.joined); ++theirs) {
            if (placed.joined[theirs]) continue;
            const DungeonTile::Socket& exit = placed.tile->sockets[theirs];
            for (int own = 0; own < std::ssize(tile.sockets); ++own) {
                if (Outwards(tile.sockets[own].side) != -Outwards(exit.side)) continue;
                // Brings the two sockets together: a host at (0, 0) with its exit at (10, 2) and
                // an own socket at (0, 3) put the new tile at (10, -1).
                const Vec2 corner = placed.area.min + exit.position - tile.sockets[own].position;
                const Rect area{corner, corner + tile.size};
                const auto isInTheWay = [&](const PlacedTile& other) { return other.area.Overlaps(area); };
                if (std::ranges::none_of(layout, isInTheWay))
                    choices.push_back({&tile, area, own, host, theirs});
            }
        }
    }

    RandomSource& random;
    std::vector<Step> steps;
    /// The steps of the main path from which a branch may leave.
    std::vector<int> forks;
    Layout layout;
    int placements = 0;
};

}  // namespace

void DungeonTile::ReadFrom(const Value& reference, const ReadContext&) {
    source = Assets::From<Template>(reference);
    const auto grid = Assets::From<TileGrid>(source->body["Tiles"]["map"]);
    size = Vec2(grid->Width(), grid->Height());
    CollectSockets(source->body, {}, sockets);
    for (const auto& [side, position] : sockets) {
        const Vec2 out = Outwards(side);
        // For a room of 10 by 6, a right doorway at (10, 2) gives 5 on both sides; at (9, 2) it
        // gives 4 and fails.
        if (Dot(position - size * 0.5f, out) != std::abs(Dot(size * 0.5f, out)))
            reference.Fail("expected every doorway of this room on the edge that its side names");
    }
}

void DungeonFlow::Stretch::Describe(Type<Stretch>& type) {
    type.Field("tiles", &Stretch::tiles)
        .Field("count", &Stretch::count)
        .Field("branching", &Stretch::branching);
}

void DungeonFlow::Describe(Type<DungeonFlow>& type) {
    type.Field("mainPath", &DungeonFlow::mainPath).Field("branches", &DungeonFlow::branches);
}

std::optional<Layout> DungeonFlow::LayOut(RandomSource& random) const {
    for (int start = 0; start < MOST_STARTS; ++start) {
        if (auto layout = Search(*this, random).Run()) return layout;
    }
    return {};
}

}  // namespace cinnabar
