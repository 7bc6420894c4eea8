/*
 * Plane geometry in degrees: directions and turns, steps towards a target, and the change between
 * a parent's space and a child's. `Pose::ToLocal` undoes shift, turn and scale in the reverse of
 * the order in which `Pose::ToWorld` applies them, and the overloads for whole poses build on
 * those for points.
 */
#include "engine/base/geometry.h"

namespace cinnabar {
namespace {

// Anything shorter counts as zero, which keeps `Normalized` from dividing by zero or blowing up
// rounding noise.
constexpr float SHORTEST_DIRECTION = 1e-5f;

/// An axis scaled to nothing has no local coordinates; they read as zero.
Vec2 Unscaled(Vec2 v, Vec2 scale) {
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0};
}

}  // namespace

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length < SHORTEST_DIRECTION ? Vec2{} : v / length;
}

float AngleOf(Vec2 direction) {
    return ToDegrees(std::atan2(direction.y, direction.x));
}

Vec2 DirectionOf(float degrees) {
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}

Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const Vec2 turn = DirectionOf(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

float TurnBetween(float fromDegrees, float toDegrees) {
    // The remainder is taken to the nearest multiple of 360, so from 350 to 10 the difference of
    // -340 becomes a turn of 20.
    return std::remainder(toDegrees - fromDegrees, 360.f);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // Equal points take the first branch even with a step of 0, so the division never meets a
    // distance of 0 unless the step is negative.
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float dt) {
    const float stiffness = 2 / std::fmax(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * dt);
    const Vec2 offset = from - to;
    // This is the exact solution of the spring over `dt`, not an estimate, so a long frame does
    // not make it unstable.
    const Vec2 push = (velocity + offset * stiffness) * dt;
    velocity = (velocity - push * stiffness) * decay;
    return to + (offset + push) * decay;
}

Rect Rect::Joined(const Rect& other) const {
    return {{std::fmin(min.x, other.min.x), std::fmin(min.y, other.min.y)},
            {std::fmax(max.x, other.max.x), std::fmax(max.y, other.max.y)}};
}

Rect Pose::Enclose(const Rect& local) const {
    // The sides are turned one by one and their extents added: a 4 by 2 box turned by 90 degrees
    // gives (0, 4) and (-2, 0), so a box of 2 by 4. Taking absolute values also removes the sign
    // of a mirroring scale.
    const Vec2 across = Rotated({local.Size().x * scale.x, 0}, rotation);
    const Vec2 up = Rotated({0, local.Size().y * scale.y}, rotation);
    return Rect::Around(ToWorld(local.Centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Vec2 Pose::ToLocal(Vec2 world) const {
    return Unscaled(Rotated(world - position, -rotation), scale);
}

Pose Pose::ToWorld(const Pose& local) const {
    // Mirroring reverses the sense of a turn: under a mirrored parent at 30 degrees, a child at 10
    // stands at 20.
    return {ToWorld(local.position), rotation + (IsMirrored() ? -local.rotation : local.rotation),
            scale * local.scale};
}

Pose Pose::ToLocal(const Pose& world) const {
    const float turn = world.rotation - rotation;
    return {ToLocal(world.position), IsMirrored() ? -turn : turn, Unscaled(world.scale, scale)};
}

}  // namespace cinnabar
