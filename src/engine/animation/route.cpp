/*
 * Builds routes as points paired with the distance walked up to each, which `At` searches. Curves
 * are first cut into straight pieces and then measured by `Linear`, so all kinds of route are
 * walked by the same code.
 */
#include "engine/animation/route.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr int PIECES_PER_CURVE = 10;

void AppendBezier(std::vector<Vec2>& line, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Starts at 1 because the line already ends in `a`; the last step lands on `d`, where the next
    // curve joins.
    for (int i = 1; i <= PIECES_PER_CURVE; ++i) {
        const float t = static_cast<float>(i) / PIECES_PER_CURVE, u = 1 - t;
        line.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
    }
}

}  // namespace

Route Route::Linear(std::vector<Vec2> points) {
    Route route;
    route.points = std::move(points);
    route.distances = {0};
    for (std::size_t i = 1; i < route.points.size(); ++i) {
        route.distances.push_back(route.Length() + Distance(route.points[i - 1], route.points[i]));
    }
    return route;
}

Route Route::CatmullRom(const std::vector<Vec2>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    // A sixth of the span between a point's neighbours is the Bézier handle of a Catmull-Rom
    // curve. An end point stands in for its missing neighbour.
    const auto handle = [&](int i) {
        return (points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]) / 6.f;
    };
    std::vector line{points.at(0)};
    for (int i = 0; i < last; ++i) {
        AppendBezier(line, points[i], points[i] + handle(i), points[i + 1] - handle(i + 1), points[i + 1]);
    }
    return Linear(std::move(line));
}

Route Route::CubicBezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    std::vector line{start};
    AppendBezier(line, start, firstControl, secondControl, end);
    return Linear(std::move(line));
}

Vec2 Route::At(float share) const {
    const float distance = Clamp01(share) * Length();
    // Finds the first point farther than `distance`, so the piece has a length above 0. With
    // distances 0, 3, 7 and share 0.5, that is 3.5: an eighth along the second piece.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == distances.size()) return points.back();
    return Lerp(points[next - 1], points[next],
                (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
}

}  // namespace cinnabar
