#pragma once

#include "engine/base/random.h"

#include <string>

namespace cinnabar {

/// A copy of a uniformly chosen element; throws when the list is empty.
template <class List>
auto PickRandom(const List& list) {
    return list.at(Random().Below(static_cast<int>(list.size())));
}

/// The digits of a text, and nothing else.
inline std::string ExtractInt(std::string text) {
    std::erase_if(text, [](char character) { return character < '0' || character > '9'; });
    return text;
}

}  // namespace cinnabar
