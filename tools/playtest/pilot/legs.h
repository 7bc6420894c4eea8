#pragma once

#include "engine/base/random.h"
#include "playtest/pilot/threats.h"
#include "playtest/pilot/way_finder.h"

#include <optional>

namespace cinnabar {

class Driver;

/// Where the legs are to go.
struct Goal {
    const WayFinder& ways;
    const WayFinder::Costs& costs;
    /// Whether a walker is there. The costs only lead near it, as it may be in the air.
    std::function<bool(const Walker&)> isMet;
};

/// Works the movement keys. It tries every move on a `Walker` from where the player really is, and makes the
/// one that comes nearest to the goal unhurt; it thinks again when things go otherwise.
class Legs {
public:
    Legs(Driver& driver, bool dodges) : driver(driver), dodges(dodges) {}

    /// Sets the keys for the next frame.
    void Pursue(const Goal& goal);
    /// Lets go of the keys.
    void Rest();
    /// The next move is any at all, which gets out of most ruts.
    void Stumble() { stumbles = true; }

private:
    /// Brings the walker to where the player is, and says whether it was elsewhere.
    bool CatchUp();
    void Choose(const Goal& goal);
    /// In frames, for the rest of a move from frame `from` on.
    float Price(const Move& candidate, int from, const Goal& goal, float toBeat) const;
    void Press(const Keys& keys);

    Driver& driver;
    bool dodges;
    bool stumbles = false;
    RandomSource random;
    Threats threats;
    Abilities abilities{};
    Terrain terrain;
    Walker walker;
    std::optional<Move> move;
    int frame = 0, sinceChoice = 0;
    /// Of the way from where the player last chose a move on the ground.
    float costHere = 0;
    Keys held;
};

}  // namespace cinnabar
