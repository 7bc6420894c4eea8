#pragma once

#include "engine/storage/json.h"
#include "playtest/driver.h"

namespace cinnabar {

struct RunOptions {
    bool invincible = false;
    /// Where pictures go, if anywhere.
    std::string shots{};
    std::string from = "Intro", until{};
    /// Plays every seed in one game, each run setting out from home where the last one ended.
    bool inOneGame = false;
    /// Handed over before the start, for a scene that offers none; 0 for none.
    int weapon = 0;
};

/// What the game holds at this moment: the objects in the world, the listeners of all signals, the bytes
/// the allocator has handed out and the resident memory, to compare one run with many.
Json Footprint();
/// The ways in which `later` holds more than `first`; empty when it holds no more.
std::string Growth(const Json& first, const Json& later);

/// Lets the autopilot play a new run of a game that has just started, and describes how that went. From the
/// intro it takes the whole way: title, tutorial, home, the levels, and after a win home again. From
/// home, where the last run ended, it sets out as a player would.
Json PlayRun(Driver& driver, const RunOptions& options);

}  // namespace cinnabar
