#pragma once

#include <glm/vec2.hpp>

#include <cmath>

namespace cinnabar {

/// A point or direction. The world has y up and 16 pixels a unit; the screen has y up too, in pixels.
using Vec2 = glm::vec2;

inline constexpr float PI = 3.14159265358979f;

constexpr float ToDegrees(float radians) {
    return radians * (180 / PI);
}
constexpr float ToRadians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// -1 below zero, else 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
/// Degrees counter-clockwise from the x axis, -180 to 180.
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float degrees);
Vec2 Rotated(Vec2 v, float degrees);
/// The shortest turn from one angle to another, -180 to 180.
float TurnBetween(float fromDegrees, float toDegrees);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
/// One step of a critically damped spring that reaches `to` in about `smoothTime`.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float dt);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect Shifted(Vec2 by) const { return {min + by, max + by}; }
    /// The smallest rectangle that holds both.
    Rect Joined(const Rect& other) const;
    /// The nearest point that lies inside.
    Vec2 Clamped(Vec2 p) const { return {Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y)}; }
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// Scale (negative mirrors), then a turn in degrees counter-clockwise, then a shift.
struct Pose {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};

    bool IsMirrored() const { return scale.x * scale.y < 0; }
    Vec2 ToWorld(Vec2 local) const { return position + Rotated(local * scale, rotation); }
    Vec2 ToLocal(Vec2 world) const;
    /// The upright box around a local rectangle.
    Rect Enclose(const Rect& local) const;
    /// Where a child with this local pose stands.
    Pose ToWorld(const Pose& local) const;
    Pose ToLocal(const Pose& world) const;
    bool operator==(const Pose&) const = default;
};

}  // namespace cinnabar
