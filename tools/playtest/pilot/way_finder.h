#pragma once

#include "playtest/pilot/walker.h"

#include <map>

namespace cinnabar {

/// The places to stand in some areas, one for each unit of floor, and the moves that lead from one to
/// another.
class WayFinder {
public:
    static constexpr float NO_WAY = INFINITY;
    /// What a frame among spikes is worth, in frames.
    static constexpr float HAZARD_COST = 200;
    /// A number of frames for each place.
    using Costs = std::vector<float>;

    WayFinder(const std::vector<Rect>& areas, const Abilities& abilities);

    /// What a move from `feet` can run into.
    static Terrain TerrainAround(Vec2 feet);

    const std::vector<Vec2>& Places() const { return places; }
    /// From each place to the best goal. `atGoal` prices ending the way at a place, and may say `NO_WAY`.
    Costs CostsTo(const std::function<float(Vec2 feet)>& atGoal) const;
    /// To any place from which the body touches `area`, standing or by jumping straight up.
    Costs CostsToTouch(const Rect& area) const;
    /// From someone who stands at `feet` to each place.
    Costs CostsFrom(Vec2 feet) const;
    /// For someone who stands there, which may be between two places.
    float CostAt(const Costs& costs, Vec2 feet) const;
    /// With every jump there is.
    float JumpHeight() const;
    /// Whether nothing solid is between the two heights of the body.
    bool CanRise(Vec2 feet, float height, const Terrain& terrain) const;

private:
    /// One end of a way, as seen from the other.
    struct Way {
        int place;
        float frames;
    };

    void AddPlaces(const Rect& area);
    void AddWaysFrom(int place);
    /// The place at that height in the column, or -1.
    int PlaceAt(float x, float y) const;
    /// Lowers the costs of the places that `ends` reach, from those of the places they start at.
    Costs Spread(Costs costs, const std::vector<std::vector<Way>>& ends) const;

    Abilities abilities;
    std::vector<Vec2> places;
    /// By column and height.
    std::map<std::pair<int, int>, int> index;
    /// The ways that end at each place, and those that start there.
    std::vector<std::vector<Way>> arrivals, departures;
};

}  // namespace cinnabar
