#pragma once

#include "engine/base/value.h"

namespace cinnabar {

/// The template that a TMX map describes; none when the map has no property `extends`, and so is only a grid.
///
/// The map is the root, each object layer a child, and each object a child of its layer that extends the
/// template its type names. A property sets the entry of that name, with dots for nesting.
std::vector<Value> ImportMap(const std::string& text, std::string file);

}  // namespace cinnabar
