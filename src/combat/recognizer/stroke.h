#pragma once

#include "combat/recognizer/gesture.h"

#include <array>

namespace cinnabar {

/// A line as `DETAIL` steps of equal length, so that two can be compared point by point.
struct Stroke {
    static constexpr int DETAIL = 100;
    static constexpr int POINTS = DETAIL + 1;

    std::array<Vec2, POINTS> points;
    bool closed = false;
};

/// Closes the loops, with `normalizeScale` centres the whole in the unit square without stretching it, and
/// resamples every line. Lines without points are left out.
std::vector<Stroke> Normalize(const GestureData& data, bool normalizeScale);

/// Where a stroke heads and how it bends at each point, in degrees from -180 to 180.
struct StrokeCourse {
    std::array<float, Stroke::POINTS> angles{};
    std::array<float, Stroke::POINTS> curvatures{};
};

/// A stroke of the drawing, measured once for all the patterns that it is held against.
class DrawnStroke {
public:
    explicit DrawnStroke(const Stroke& stroke);

    /// The best score over the directions allowed and, for a closed pattern, over all its starting points.
    Score Against(const Stroke& pattern, bool useDirection) const;

private:
    Score AgainstLine(const Stroke& pattern) const;
    Score AgainstLoop(const Stroke& pattern) const;
    float PositionDistance(const Vec2* other) const;
    Score WithCourse(float positionDistance, const StrokeCourse& other) const;

    Stroke stroke;
    StrokeCourse course;
};

}  // namespace cinnabar
