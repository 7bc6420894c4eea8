#pragma once

#include "engine/storage/json.h"
#include "playtest/driver.h"

namespace cinnabar {

struct RunOptions {
    bool invincible = false;
    /// Where pictures go, if anywhere.
    std::string shots{};
    std::string from = "Intro", until{};
    /// Handed over before the start, for a scene that offers none; 0 for none.
    int weapon = 0;
};

/// Lets the autopilot play a new run of a game that has just started, and describes how that went. From the
/// intro it takes the whole way: title, tutorial, home, the levels, and after a win home again.
Json PlayRun(Driver& driver, const RunOptions& options);

}  // namespace cinnabar
