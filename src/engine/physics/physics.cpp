/*
 * Answers what a ray or a moving box meets, and what an area overlaps. Each query asks
 * `PhysicsWorld::Near` for the pieces around a rectangle and then tests their shapes one by one,
 * so that rectangle must cover all that the query can reach. A collider may have several pieces,
 * but the casts and overlaps list it once. Casts return their hits with the nearest first.
 */
#include "engine/physics/physics.h"

#include "engine/modules.h"
#include "engine/physics/area_sensor.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {
namespace {

using Physics::Hit;

template <class Meet>
std::vector<Hit> Cast(const Rect& start, Vec2 path, LayerMask layers, Meet meet) {
    std::vector<Hit> hits;
    // The start joined with itself at the end of the path covers the whole sweep: from (0, 0)-(1,
    // 1) along (3, 0), that is (0, 0)-(4, 1).
    for (const ColliderPiece* piece : PhysicsWorld::Get().Near(start.Joined(start.Shifted(path)), layers)) {
        const auto impact = meet(piece->shape);
        if (!impact) continue;
        const Hit hit{piece->collider, impact->distance, impact->point, impact->normal};
        // Of a collider's pieces only the nearest impact is kept.
        const auto known = std::ranges::find(hits, hit.collider, &Hit::collider);
        if (known == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < known->distance) {
            *known = hit;
        }
    }
    // Stable, so hits at equal distance stay in the order in which they were found.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

// Takes the nearest only because `Cast` has sorted the hits.
std::optional<Hit> First(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<Hit> CastShape(const PlacedShape& moving, Vec2 direction, float length, LayerMask layers) {
    // Makes `length` the true distance: direction (0, 2) with length 3 gives the path (0, 3), not
    // (0, 6).
    direction = Normalized(direction);
    return First(Cast(moving.Bounds(), direction * length, layers,
                      [&](const PlacedShape& shape) { return shape.MeetShape(moving, direction, length); }));
}

std::vector<Ref<Collider>> Overlapping(std::span<const Shape> shapes, const Pose& pose, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (const Shape& shape : shapes) {
        const PlacedShape area(shape, pose);
        for (const ColliderPiece* piece : PhysicsWorld::Get().Near(area.Bounds(), layers)) {
            const Ref<Collider> collider = piece->collider;
            // The cheap look for a known collider comes first and spares the exact test for its
            // other pieces.
            if (std::ranges::count(found, collider) == 0 && area.Overlaps(piece->shape))
                found.push_back(collider);
        }
    }
    return found;
}

}  // namespace

std::vector<Hit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    direction = Normalized(direction);
    return Cast({origin, origin}, direction * length, layers,
                [&](const PlacedShape& shape) { return shape.MeetRay(origin, direction, length); });
}

std::optional<Hit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    return First(RaycastAll(origin, direction, length, layers));
}

std::optional<Hit> Physics::BoxCast(Vec2 centre, Vec2 size, Vec2 direction, float length, LayerMask layers) {
    return CastShape(Shape{centre, size}, direction, length, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Rect& box, LayerMask layers) {
    // The box is in world coordinates already, hence the empty pose.
    return Overlapping(std::array{Shape{box.Centre(), box.Size()}}, {}, layers);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    // A `Shape` is a circle only above radius 0; at 0 this asks about a point.
    return Overlapping(std::array{Shape{centre, {}, radius}}, {}, layers);
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapBox({point, point}, layers);
}

std::vector<Ref<Collider>> Physics::Overlap(const Collider& area, LayerMask layers) {
    if (!area.Enabled()) return {};
    if (!area.Owner().IsActive()) return {};
    auto found = Overlapping(area.Shapes(), area.Owner().WorldPose(), layers);
    // The area may be among the colliders near it, and would then find itself.
    std::erase_if(found, [&](const auto& collider) { return collider.Get() == &area; });
    return found;
}

std::vector<Physics::Solid> Physics::SolidsNear(const Rect& area, int layer) {
    PhysicsWorld& world = PhysicsWorld::Get();
    std::vector<Solid> solids;
    // Asks for the layers that `layer` meets, where the other queries take a mask from the caller.
    for (const ColliderPiece* piece : world.Near(area, world.LayersMetBy(layer))) {
        // Triggers stop nothing and are left out; one-way colliders stay in. A collider with
        // several pieces gives one entry for each piece nearby.
        if (!piece->collider->trigger) solids.push_back({piece->collider, piece->shape.Bounds()});
    }
    return solids;
}

void RegisterPhysics(Registry& registry) {
    registry.AddAsset<PhysicsSettings>("Physics")
        .AddSystem<PhysicsWorld>()
        .Add<Collider>("Collider")
        .Add<BoxCollider>("BoxCollider")
        .Add<CircleCollider>("CircleCollider")
        .Add<Rigidbody>("Rigidbody")
        .Add<AreaSensor>("AreaSensor");
}

}  // namespace cinnabar
