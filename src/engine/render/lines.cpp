/*
 * Turns lists of world points into triangles in pixels for the painter. LineRenderer joins
 * cross-sections into one tapering band, while BrushLine lays separate quads and discs over each
 * other. Both collect glow and core apart and draw the glow first, so that the core lies on top.
 * TrailRenderer only keeps the point list up to date and draws as a LineRenderer.
 */
#include "engine/render/lines.h"

#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

// `a` and `b` are the two sides at one end, `c` and `d` the same sides at the other, not corners
// in ring order.
void AddQuad(std::vector<Vertex>& triangles, Vertex a, Vertex b, Vertex c, Vertex d) {
    triangles.insert(triangles.end(), {a, b, c, b, d, c});
}

void AddDisc(std::vector<Vertex>& triangles, Vec2 centre, float radius, Color inner, Color outer) {
    constexpr int SIDES = 12;
    // Twelve sides make steps of 30 degrees; the last rim point, at 360, closes the disc.
    const auto rim = [&](int i) { return Vertex{centre + DirectionOf(i * 360.f / SIDES) * radius, outer}; };
    for (int i = 0; i < SIDES; ++i) triangles.insert(triangles.end(), {{centre, inner}, rim(i), rim(i + 1)});
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("endColor", &LineRenderer::endColor)
        .Field("glowWidth", &LineRenderer::glowWidth)
        .Field("glowColor", &LineRenderer::glowColor);
}

void LineRenderer::Draw(const View& view) const {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    // Across the band: the glow's outer and inner edge, the core's two edges, and the glow again.
    using Section = std::array<Vertex, 6>;
    const auto sectionAt = [&](std::size_t i) -> Section {
        // The share goes by index, not by length: the second of five points has 0.25 however far
        // away it is.
        const float share = static_cast<float>(i) / last;
        // The direction runs from the previous point to the next, so that both quads at a corner
        // share one slanted edge. The end points use their single neighbour.
        const Vec2 along = Normalized(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
        const auto at = [&](float side) {
            return view.worldToPicture.ToWorld(points[i] + Vec2(-along.y, along.x) * side);
        };
        const float half = Lerp(width, endWidth.value_or(width), share) / 2;
        const Color core = Lerp(color, endColor.value_or(color), share);
        // The glow fades along with the core, as its alpha is multiplied by the core's.
        const Color bright = glowColor.WithAlpha(glowColor.a * core.a), dark = glowColor.WithAlpha(0);
        return {{{at(half + glowWidth), dark},
                 {at(half), bright},
                 {at(half), core},
                 {at(-half), core},
                 {at(-half), bright},
                 {at(-half - glowWidth), dark}}};
    };

    std::vector<Vertex> core, glow;
    Section from = sectionAt(0);
    for (std::size_t i = 1; i <= last; ++i) {
        const Section to = sectionAt(i);
        AddQuad(core, from[2], from[3], to[2], to[3]);
        // Entries 0 and 1 bound one glow band, 4 and 5 the other.
        for (const int edge : {0, 4}) AddQuad(glow, from[edge], from[edge + 1], to[edge], to[edge + 1]);
        from = to;
    }
    if (glowWidth > 0) view.painter.DrawTriangles(glow, nullptr, additive);
    view.painter.DrawTriangles(core, nullptr, additive);
}

void BrushLine::Describe(Type<BrushLine>& type) {
    type.Base<LineRenderer>();
}

void BrushLine::Draw(const View& view) const {
    constexpr float DABS_PER_RADIUS = 4;
    const float half = width / 2 * view.worldToPicture.scale.y;
    const float reach = half + glowWidth * view.worldToPicture.scale.y;
    std::vector<Vertex> core, glow;
    // The glow is dabbed on at even distances, so that it is as bright for a quick hand as for a slow one.
    float nextDab = 0;
    // The first point is joined to itself, which still yields its disc and first dab, so a single
    // point shows as a dot.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = view.worldToPicture.ToWorld(points[i > 0 ? i - 1 : 0]),
                   to = view.worldToPicture.ToWorld(points[i]);
        const Vec2 along = Normalized(to - from), side = Vec2(-along.y, along.x) * half;
        AddQuad(core, {from + side, color}, {from - side, color}, {to + side, color}, {to - side, color});
        AddDisc(core, to, half, color, color);
        for (; glowWidth > 0 && nextDab <= Distance(from, to); nextDab += reach / DABS_PER_RADIUS) {
            AddDisc(glow, from + along * nextDab, reach, glowColor, glowColor.WithAlpha(0));
        }
        // What is left of the step carries over. With dabs 5 apart and the next due at 5, a piece
        // 12 long gets dabs at 5 and 10, and the following piece starts at 3.
        nextDab -= Distance(from, to);
    }
    if (!glow.empty()) view.painter.DrawTriangles(glow, nullptr, additive);
    if (!core.empty()) view.painter.DrawTriangles(core, nullptr, additive);
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<LineRenderer>().Field("time", &TrailRenderer::time);
}

void TrailRenderer::LateUpdate() {
    // While time stands still no points pile up, and the division below never meets a zero.
    if (Time::Delta() == 0) return;
    points.insert(points.begin(), Position());
    // With a time of 0.25 and frames of 0.0625 seconds, five points remain, which span four
    // frames. The minimum keeps `resize` from adding points at the origin to a young trail.
    points.resize(std::min(points.size(), static_cast<std::size_t>(time / Time::Delta()) + 1));
}

}  // namespace cinnabar
