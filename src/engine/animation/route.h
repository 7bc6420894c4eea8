#pragma once

#include "engine/base/geometry.h"

#include <vector>

namespace cinnabar {

/// A line through points, walked at an even pace. Curves are cut into short straight pieces.
class Route {
public:
    static Route Linear(std::vector<Vec2> points);
    static Route CatmullRom(const std::vector<Vec2>& points);
    static Route CubicBezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end);

    float Length() const { return distances.back(); }
    /// The point `share` of the way along.
    Vec2 At(float share) const;

private:
    std::vector<Vec2> points;
    std::vector<float> distances;
};

}  // namespace cinnabar
