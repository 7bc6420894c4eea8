#pragma once

#include "playtest/driver.h"

namespace cinnabar {

/// Feeds the game random keys, touches and valid console commands, in one scene after another. A player
/// outside the level, or a state that no button leads out of, is logged as an error and ends it.
void RunMonkey(Driver& driver, std::uint64_t seed, float minutes);

}  // namespace cinnabar
