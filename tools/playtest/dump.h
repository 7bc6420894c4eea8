#pragma once

#include <string>

namespace cinnabar {

/// The state of the game as one line of JSON.
std::string Dump();

}  // namespace cinnabar
