#pragma once

#include "playtest/pilot/errands.h"
#include "playtest/pilot/fighter.h"

namespace cinnabar {

/// Meets what bars the way somewhere as a newcomer would: it goes as near as it can get, turns that way, and
/// tries each thing that a player can do in turn, a dash, a blow, the skill button and a drawing.
class Prober {
public:
    Prober(Driver& driver, Legs& legs, Fighter& fighter) : driver(driver), legs(legs), fighter(fighter) {}

    /// Heads for the place nearest the errand. The tries go on where they left off while it stays the same.
    void Aim(const Errand& errand, const WayFinder& ways);
    /// Sets the keys for one frame. True when a try has played out, after which the ground may have changed.
    bool Probe(const WayFinder& ways);
    /// Lets go of the keys.
    void Rest();

private:
    enum class Try { Dash, Strike, Skill, Draw };
    static constexpr int TRIES = 4;

    /// Whether the try could be made, and if so makes it.
    bool Begin(Try kind);
    void Release();

    Driver& driver;
    Legs& legs;
    Fighter& fighter;
    Ref<Component> subject;
    /// Where to stand: the feet, and the box that the body must touch. And which way to face there.
    Vec2 spot{};
    Rect stand{};
    int side = 0;
    WayFinder::Costs costs;
    int next = 0;
    /// Into the try being made, or -1 before it, and how long it takes.
    int frame = -1, length = 0;
    bool strikes = false;
};

}  // namespace cinnabar
