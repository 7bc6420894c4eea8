/*
 * Bakes a pose into a Box2D circle or box in world coordinates, so that overlap tests and casts
 * run with identity transforms. Each shape also carries a bounding rectangle, which serves the
 * trees and rejects distant pairs early.
 */
#include "engine/physics/placed_shape.h"

#include <box2d/b2_distance.h>

namespace cinnabar {
namespace {

/// The solver needs some area, also of what has been scaled to nothing.
constexpr float SMALLEST_HALF_SIZE = 0.002f;

const b2Transform IN_PLACE(b2Vec2(0, 0), b2Rot(0));

}  // namespace

PlacedShape::PlacedShape(const Shape& shape, const Pose& pose) : isCircle(shape.radius > 0) {
    const Vec2 centre = pose.ToWorld(shape.centre);
    const Vec2 scale{std::abs(pose.scale.x), std::abs(pose.scale.y)};
    if (isCircle) {
        circle.m_p = ToBox2d(centre);
        // A circle cannot be stretched, so the larger scale wins: radius 0.5 at scale (2, -3)
        // becomes 1.5.
        circle.m_radius = std::fmax(shape.radius * std::fmax(scale.x, scale.y), SMALLEST_HALF_SIZE);
        bounds = Rect::Around(centre, Vec2(2 * circle.m_radius));
    } else {
        const Vec2 half = shape.size * scale * 0.5f;
        box.SetAsBox(std::fmax(half.x, SMALLEST_HALF_SIZE), std::fmax(half.y, SMALLEST_HALF_SIZE),
                     ToBox2d(centre), ToRadians(pose.rotation));
        // Without this, Box2D's skin would make boxes overlap slightly before they meet.
        box.m_radius = 0;
        bounds = pose.Enclose(Rect::Around(shape.centre, shape.size));
    }
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    // The margin covers shapes whose native size was raised to the minimum while their bounds
    // stayed flat.
    return bounds.Grown(Vec2(SMALLEST_HALF_SIZE)).Overlaps(other.bounds) &&
           b2TestOverlap(&Native(), 0, &other.Native(), 0, IN_PLACE, IN_PLACE);
}

std::optional<PlacedShape::Impact> PlacedShape::MeetRay(Vec2 origin, Vec2 direction, float length) const {
    // Box2D's ray casts miss a shape that they start inside, so this case is answered first.
    if (Native().TestPoint(IN_PLACE, ToBox2d(origin))) return Impact{0, origin, -direction};
    b2RayCastOutput output;
    if (!Native().RayCast(&output, {ToBox2d(origin), ToBox2d(origin + direction * length), 1}, IN_PLACE, 0))
        return {};
    // The fraction is of the whole ray: 0.25 of length 8 is 2, a true distance only if `direction`
    // has length 1.
    const float distance = output.fraction * length;
    return Impact{distance, origin + direction * distance, FromBox2d(output.normal)};
}

std::optional<PlacedShape::Impact> PlacedShape::MeetShape(const PlacedShape& moving, Vec2 direction,
                                                          float length) const {
    if (Overlaps(moving)) return Impact{0, bounds.Clamped(moving.bounds.Centre()), -direction};
    b2ShapeCastInput input;
    input.proxyA.Set(&Native(), 0);
    input.proxyB.Set(&moving.Native(), 0);
    input.transformA = input.transformB = IN_PLACE;
    input.translationB = ToBox2d(direction * length);
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return {};
    return Impact{output.lambda * length, FromBox2d(output.point), FromBox2d(output.normal)};
}

}  // namespace cinnabar
