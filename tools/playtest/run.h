#pragma once

#include "engine/storage/json.h"
#include "playtest/driver.h"

namespace cinnabar {

struct RunOptions {
    bool invincible = false;
    /// Where pictures go, if anywhere.
    std::string shots{};
    std::string from = "Level1", until{};
    /// Handed over before the start, for a scene that offers none; 0 for none.
    int weapon = 0;
};

/// Lets the autopilot play a new run of a game that has just started, and describes how that went.
Json PlayRun(Driver& driver, const RunOptions& options);

}  // namespace cinnabar
