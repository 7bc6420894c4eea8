/*
 * Builds a graph of standing places and the moves between them, then answers questions of cost on
 * it. Construction finds the places first and then tries the walker's ground moves from each,
 * storing each way found at both of its ends. Costs to a goal spread backwards over the arrivals,
 * costs from a standing point forwards over the departures, by the same search. The graph shows
 * the terrain as it was at construction, so a change in the ground needs a new one.
 */
#include "playtest/pilot/way_finder.h"

#include "engine/scene/time.h"

#include <queue>

namespace cinnabar {
namespace {

constexpr float ABOVE_FLOOR = 0.02f;
/// From the feet, as far as any move goes.
const Rect MOVE_RANGE{{-16, -40}, {16, 20}};
/// Makes walking win where a jump is no faster.
constexpr float JUMP_COST = 6;
/// A way must not need the last pixel of a jump.
constexpr float JUMP_MARGIN = 0.98f;

// Columns are one unit wide and heights are rounded to quarters, so feet at 3.7, 2.02 fall into
// cell 3, 8. Small differences in landing height thus still find the same place.
std::pair<int, int> CellOf(float x, float y) {
    return {std::floor(x), std::lround(y * 4)};
}

}  // namespace

WayFinder::WayFinder(const std::vector<Rect>& areas, const Abilities& given) : abilities(given) {
    // Jump height goes with the square of the speed, so 0.98 leaves about 96% of it. This changes
    // the finder's own copy of the abilities.
    abilities.vertical.jumpSpeed *= JUMP_MARGIN;
    // All places must be known before any way is sought, because landings are looked up in the
    // index and the lists of ways are sized by the places.
    for (const Rect& area : areas) AddPlaces(area);
    arrivals.resize(places.size());
    departures.resize(places.size());
    for (int place = 0; place < std::ssize(places); ++place) AddWaysFrom(place);
}

Terrain WayFinder::TerrainAround(Vec2 feet) {
    return Terrain::In(MOVE_RANGE.Shifted(feet));
}

void WayFinder::AddPlaces(const Rect& area) {
    const Terrain terrain = Terrain::In(area.Grown(abilities.size));
    for (const auto* floors : {&terrain.walls, &terrain.platforms}) {
        for (const Rect& floor : *floors) {
            // Places sit at the middle of columns. A floor that starts at 2.7 skips 2.5, which
            // lies off it, and begins at 3.5.
            for (float x = std::floor(floor.min.x) + 0.5f; x <= floor.max.x; ++x) {
                const Walker walker{.feet = {x, floor.max.y + ABOVE_FLOOR}};
                if (x < floor.min.x || !area.Contains(walker.feet) ||
                    terrain.IsWallIn(walker.Body(abilities)))
                    continue;
                // The new place's number is taken before it is appended, so it matches its
                // position in the list. A cell already taken keeps its first place.
                if (index.emplace(CellOf(x, walker.feet.y), places.size()).second)
                    places.push_back(walker.feet);
            }
        }
    }
}

void WayFinder::AddWaysFrom(int place) {
    const Terrain terrain = TerrainAround(places[place]);
    const float framesPerUnit = Time::FRAMES_PER_SECOND / abilities.planar.baseSpeedLimit;
    std::map<int, float> best;
    const auto offer = [&](int to, float frames) {
        if (to < 0) return;
        if (to == place) return;
        float& known = best.try_emplace(to, frames).first->second;
        known = std::min(known, frames);
    };
    Walker start{.feet = places[place]};
    // One step without keys settles the walker and finds out whether it stands on a platform,
    // which the drops below depend on.
    start.Step({}, abilities, terrain);
    for (const float side : {-1, 1}) {
        const Rect body = start.Body(abilities).Shifted({side, 0});
        offer(PlaceAt(start.feet.x + side, start.feet.y),
              framesPerUnit * (terrain.IsHazardIn(body) ? HAZARD_COST : 1));
    }
    for (const Move& move : Move::From(true)) {
        if (move.drops && !start.onPlatform) continue;
        Walker walker = start;
        float cost = JUMP_COST;
        for (int frame = 0; frame < Move::LONGEST && !move.IsOver(frame, walker); ++frame) {
            walker.Step(move.At(frame), abilities, terrain);
            cost += terrain.IsHazardIn(walker.Body(abilities)) ? HAZARD_COST : 1;
        }
        // A move still in the air when its frames run out leads nowhere.
        if (!walker.grounded) continue;
        const int to = PlaceAt(walker.feet.x, walker.feet.y);
        // Landing at 7.8 in the column of 7.5 adds the walk over the remaining 0.3 units.
        if (to >= 0) offer(to, cost + framesPerUnit * std::abs(places[to].x - walker.feet.x));
    }
    for (const auto& [to, frames] : best) {
        arrivals[to].push_back({place, frames});
        departures[place].push_back({to, frames});
    }
}

int WayFinder::PlaceAt(float x, float y) const {
    const auto found = index.find(CellOf(x, y));
    return found == index.end() ? -1 : found->second;
}

WayFinder::Costs WayFinder::CostsTo(const std::function<float(Vec2)>& atGoal) const {
    Costs costs;
    for (const Vec2& feet : places) costs.push_back(atGoal(feet));
    return Spread(std::move(costs), arrivals);
}

// This is Dijkstra's search from many starts at once: each place with a finite cost is a start,
// and that cost is its head start. It relies on ways never having a negative cost.
WayFinder::Costs WayFinder::Spread(Costs costs, const std::vector<std::vector<Way>>& ends) const {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (int place = 0; place < std::ssize(costs); ++place) {
        if (costs[place] != NO_WAY) open.emplace(costs[place], place);
    }
    while (!open.empty()) {
        const auto [cost, place] = open.top();
        open.pop();
        // A place is queued again whenever its cost drops, so older and dearer entries are skipped
        // here.
        if (cost > costs[place]) continue;
        for (const auto& [end, frames] : ends[place]) {
            if (cost + frames < costs[end]) open.emplace(costs[end] = cost + frames, end);
        }
    }
    return costs;
}

WayFinder::Costs WayFinder::CostsToTouch(const Rect& area) const {
    constexpr float FRAMES_PER_UNIT_UP = 8;
    const Terrain terrain = Terrain::In(area.Grown({1, JumpHeight() + abilities.size.y}));
    return CostsTo([&](Vec2 feet) {
        // Half a unit to either side is as good as the place itself.
        if (feet.x < area.min.x - 0.5f) return NO_WAY;
        if (feet.x > area.max.x + 0.5f) return NO_WAY;
        if (feet.y > area.max.y) return NO_WAY;
        // What the head lacks to the area's lower edge. For a body 2 high with its feet at 0 and
        // an edge at 3 this is 1 unit, priced at 8 frames; a body that already reaches pays
        // nothing.
        const float height = std::fmax(0, area.min.y - feet.y - abilities.size.y);
        return height <= JumpHeight() && CanRise(feet, height, terrain) ? height * FRAMES_PER_UNIT_UP
                                                                        : NO_WAY;
    });
}

WayFinder::Costs WayFinder::CostsFrom(Vec2 feet) const {
    const float framesPerUnit = Time::FRAMES_PER_SECOND / abilities.planar.baseSpeedLimit;
    Costs costs(places.size(), NO_WAY);
    // Feet at 3.7 look up 3.2 and 4.2 and find the places at 3.5 and 4.5, with walks of 0.2 and
    // 0.8 units. If neither exists, each cost stays at no way.
    for (const float x : {feet.x - 0.5f, feet.x + 0.5f}) {
        const int place = PlaceAt(x, feet.y);
        if (place >= 0)
            costs[place] = std::min(costs[place], framesPerUnit * std::abs(places[place].x - feet.x));
    }
    return Spread(std::move(costs), departures);
}

// Expects costs with one entry for each place of this same finder. An unreachable place stays
// infinite whatever walk is added.
float WayFinder::CostAt(const Costs& costs, Vec2 feet) const {
    const float framesPerUnit = Time::FRAMES_PER_SECOND / abilities.planar.baseSpeedLimit;
    float best = NO_WAY;
    for (const float x : {feet.x - 0.5f, feet.x + 0.5f}) {
        const int place = PlaceAt(x, feet.y);
        if (place >= 0)
            best = std::min(best, costs[place] + framesPerUnit * std::abs(places[place].x - feet.x));
    }
    return best;
}

float WayFinder::JumpHeight() const {
    const VerticalMovementParameters& vertical = abilities.vertical;
    // Counts two jumps at most, as the moves tried from the ground have no third. A speed of 10
    // under a gravity of 25 gives 2 units a jump, 4 for two.
    return std::min(vertical.availableNotGroundedJumps + 1, 2) * vertical.jumpSpeed * vertical.jumpSpeed /
           (2 * vertical.gravity);
}

bool WayFinder::CanRise(Vec2 feet, float height, const Terrain& terrain) const {
    // Checks the whole column that the body sweeps through, but against walls alone, since
    // platforms let a rising body pass.
    const Rect body = Walker{.feet = feet}.Body(abilities), column = body.Joined(body.Shifted({0, height}));
    return height <= 0 || !terrain.IsWallIn(column);
}

}  // namespace cinnabar
