#include "combat/recognizer/stroke.h"

#include <algorithm>
#include <numbers>

namespace cinnabar {
namespace {

constexpr int POINTS = Stroke::POINTS;
/// Directions are taken over this many points to either side, which smooths out a shaky hand.
constexpr int REACH = 10;
/// A loop stops just short of its first point, so that it does not hold that point twice.
constexpr float ALMOST_CLOSED = 0.99f;
constexpr float UNIT_DIAGONAL = std::numbers::sqrt2_v<float>;
constexpr float FULL_TURN = 360;

/// `TurnBetween` for angles from -180 to 180, cheap enough for the inner loops.
float ShortTurn(float from, float to) {
    const float turn = to - from;
    return turn > 180 ? turn - FULL_TURN : turn <= -180 ? turn + FULL_TURN : turn;
}

void FitUnitSquare(std::vector<GestureLine>& lines) {
    Rect bounds{lines.front().points.front(), lines.front().points.front()};
    for (const GestureLine& line : lines) {
        for (const Vec2& point : line.points) bounds = bounds.Joined({point, point});
    }
    const float side = std::max(bounds.Size().x, bounds.Size().y);
    const Vec2 corner = bounds.Centre() - side / 2;
    for (GestureLine& line : lines) {
        for (Vec2& point : line.points) point = side > 0 ? (point - corner) / side : Vec2();
    }
}

Stroke Resample(const GestureLine& line) {
    const std::vector<Vec2>& path = line.points;
    std::vector<float> travelled{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        travelled.push_back(travelled.back() + Distance(path[i - 1], path[i]));

    Stroke stroke{{}, line.closedLine};
    stroke.points.fill(path.front());
    if (travelled.back() <= 0) return stroke;
    for (std::size_t i = 1, next = 1; i < POINTS; ++i) {
        const float wanted = travelled.back() * (static_cast<float>(i) / Stroke::DETAIL);
        while (next + 1 < path.size() && travelled[next] < wanted) ++next;
        const float share = (wanted - travelled[next - 1]) / (travelled[next] - travelled[next - 1]);
        stroke.points[i] = Lerp(path[next - 1], path[next], share);
    }
    return stroke;
}

/// The course of the points numbered 0 to `last`, given the angle from one of them to another.
template <class Heading>
StrokeCourse MeasureCourse(int last, Heading heading) {
    StrokeCourse course;
    for (int i = 0; i < POINTS; ++i)
        course.angles[i] = heading(std::max(i - REACH, 0), std::min(i + REACH, last));
    for (int i = REACH; i + REACH <= last; ++i)
        course.curvatures[i] = ShortTurn(heading(i - REACH, i), heading(i, i + REACH));
    return course;
}

StrokeCourse CourseOf(const Stroke& stroke) {
    const auto heading = [&](int from, int to) { return AngleOf(stroke.points[to] - stroke.points[from]); };
    return MeasureCourse(POINTS - 1, heading);
}

/// A closed stroke laid out twice, so that a round from any start is one run of points. The rounds share
/// nearly all their headings, which are therefore worked out once.
class Loop {
public:
    explicit Loop(const Stroke& stroke) {
        for (int i = 0; i < POINTS; ++i) points[i] = points[i + POINTS] = stroke.points[i];
        for (int i = 0; i < POINTS; ++i) {
            overReach[i] = overReach[i + POINTS] = AngleOf(points[i + REACH] - points[i]);
            overTwoReaches[i] = overTwoReaches[i + POINTS] = AngleOf(points[i + 2 * REACH] - points[i]);
        }
    }

    const Vec2* PointsFrom(int start) const { return &points[start]; }
    /// A round ends where it began, so it has one point more than a stroke.
    StrokeCourse CourseFrom(int start) const {
        return MeasureCourse(POINTS, [&](int from, int to) {
            if (to - from == REACH) return overReach[start + from];
            if (to - from == 2 * REACH) return overTwoReaches[start + from];
            return AngleOf(points[start + to] - points[start + from]);
        });
    }

private:
    std::array<Vec2, 2 * POINTS> points;
    std::array<float, 2 * POINTS> overReach;
    std::array<float, 2 * POINTS> overTwoReaches;
};

}  // namespace

std::vector<Stroke> Normalize(const GestureData& data, bool normalizeScale) {
    std::vector<GestureLine> lines = data.lines;
    std::erase_if(lines, [](const GestureLine& line) { return line.points.empty(); });
    for (GestureLine& line : lines) {
        if (line.closedLine)
            line.points.push_back(Lerp(line.points.back(), line.points.front(), ALMOST_CLOSED));
    }
    if (normalizeScale && !lines.empty()) FitUnitSquare(lines);

    std::vector<Stroke> strokes;
    for (const GestureLine& line : lines) strokes.push_back(Resample(line));
    return strokes;
}

DrawnStroke::DrawnStroke(const Stroke& stroke) : stroke(stroke), course(CourseOf(stroke)) {}

Score DrawnStroke::Against(const Stroke& pattern, bool useDirection) const {
    const auto against = [&](const Stroke& other) {
        return other.closed ? AgainstLoop(other) : AgainstLine(other);
    };
    const Score forwards = against(pattern);
    if (useDirection) return forwards;

    Stroke reversed = pattern;
    std::ranges::reverse(reversed.points);
    const Score backwards = against(reversed);
    return forwards > backwards ? forwards : backwards;
}

Score DrawnStroke::AgainstLine(const Stroke& pattern) const {
    return WithCourse(PositionDistance(pattern.points.data()), CourseOf(pattern));
}

Score DrawnStroke::AgainstLoop(const Stroke& pattern) const {
    const Loop loop(pattern);
    std::array<std::pair<float, int>, POINTS> starts;
    for (int start = 0; start < POINTS; ++start)
        starts[start] = {PositionDistance(loop.PointsFrom(start)), start};
    std::ranges::sort(starts);

    Score best = Score::MaxDistance();
    for (const auto& [positionDistance, start] : starts) {
        // The rest lie so far off that not even a perfect course would make them the best.
        if (Score{positionDistance} <= best) break;
        best = std::max(best, WithCourse(positionDistance, loop.CourseFrom(start)));
    }
    return best;
}

float DrawnStroke::PositionDistance(const Vec2* other) const {
    float sum = 0;
    for (int i = 0; i < POINTS; ++i) sum += Distance(stroke.points[i], other[i]);
    return sum / UNIT_DIAGONAL;
}

Score DrawnStroke::WithCourse(float positionDistance, const StrokeCourse& other) const {
    float curvature = 0;
    float angle = 0;
    for (int i = 0; i < POINTS; ++i) {
        curvature += std::abs(course.curvatures[i] - other.curvatures[i]);
        angle += std::abs(ShortTurn(course.angles[i], other.angles[i]));
    }
    return {positionDistance, curvature / FULL_TURN, angle / FULL_TURN};
}

}  // namespace cinnabar
