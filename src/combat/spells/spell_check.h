#pragma once

#include <span>

namespace cinnabar {

struct Spells;

/// Logs an error for a buff that does not exist, for a pattern that is missing or has another ID, and for two
/// talismans that can be owned together and whose patterns are too alike.
void CheckSpells(std::span<const Spells> spells);

}  // namespace cinnabar
