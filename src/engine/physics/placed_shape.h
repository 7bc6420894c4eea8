#pragma once

#include "engine/physics/collider.h"

#include <box2d/box2d.h>

namespace cinnabar {

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}
inline b2AABB ToBox2d(const Rect& rect) {
    return {ToBox2d(rect.min), ToBox2d(rect.max)};
}

/// A shape with a pose worked in, and the exact tests between two of them. Private to this module.
class PlacedShape {
public:
    struct Impact {
        float distance;
        Vec2 point;
        Vec2 normal;
    };

    PlacedShape(const Shape& shape, const Pose& pose = {});

    const b2Shape& Native() const { return isCircle ? static_cast<const b2Shape&>(circle) : box; }
    const Rect& Bounds() const { return bounds; }
    bool Overlaps(const PlacedShape& other) const;
    /// Where something that sets out along `direction` first meets this shape; at once if it starts inside.
    std::optional<Impact> MeetRay(Vec2 origin, Vec2 direction, float length) const;
    std::optional<Impact> MeetShape(const PlacedShape& moving, Vec2 direction, float length) const;

private:
    bool isCircle;
    b2CircleShape circle;
    b2PolygonShape box;
    Rect bounds;
};

}  // namespace cinnabar
