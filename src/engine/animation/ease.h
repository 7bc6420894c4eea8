#pragma once

#include "engine/scene/read.h"

namespace cinnabar {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutExpo,
    OutBack
};
constexpr auto NamesOf(Ease) {
    return std::array{"Linear",  "InSine",    "OutSine",  "InOutSine", "InQuad",
                      "OutQuad", "InOutQuad", "OutCubic", "OutExpo",   "OutBack"};
}

/// How far along a move is after `share` of its time.
float Eased(Ease ease, float share);

/// A value over time through keys, which content writes as `[[time, value], ...]`. Level beyond both ends.
struct Curve {
    void ReadFrom(const Value& value, const ReadContext& context) { Read(value, keys, context); }
    float At(float time) const;

    std::vector<Vec2> keys;
    /// Comes to rest at each key instead of going straight from one to the next.
    bool smooth = false;
};

}  // namespace cinnabar
