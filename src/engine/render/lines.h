#pragma once

#include "engine/render/renderer.h"

namespace cinnabar {

/// A band through points in the world, changing from `width` and `color` at the first to the last.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);
    void Draw(const View& view) const override;

    std::vector<Vec2> points;
    float width = 0.1f;
    std::optional<float> endWidth;
    std::optional<Color> endColor;
    /// A soft light on both sides, this many units wide.
    float glowWidth = 0;
    Color glowColor;
};

/// A line of one width and colour with round ends and corners, which stays whole however it doubles back.
class BrushLine : public LineRenderer {
public:
    static void Describe(Type<BrushLine>& type);
    void Draw(const View& view) const override;
};

/// A line through where its object has been for the last `time` seconds; the first point is the newest.
class TrailRenderer : public LineRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);
    void LateUpdate() override;
    void Clear() { points.clear(); }

private:
    float time = 0.2f;
};

}  // namespace cinnabar
