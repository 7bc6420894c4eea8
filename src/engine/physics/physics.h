#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

/// Questions about the running colliders on the given layers, triggers included, as they stand right now.
namespace cinnabar::Physics {

struct Hit {
    Ref<Collider> collider;
    float distance;
    Vec2 point;
    Vec2 normal;
};

/// One of the shapes of a solid collider.
struct Solid {
    Ref<Collider> collider;
    Rect bounds;
};

/// Long enough for any ray that should have no end.
inline constexpr float FAR = 1000;

/// Casts report each collider once, nearest first. One that starts inside a collider hits it at distance 0.
std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers);
std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);
std::optional<Hit> BoxCast(Vec2 centre, Vec2 size, Vec2 direction, float length, LayerMask layers);

std::vector<Ref<Collider>> OverlapBox(const Rect& box, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
/// What overlaps `area`, which is never itself among them; nothing while it is switched off.
std::vector<Ref<Collider>> Overlap(const Collider& area, LayerMask layers);

/// What could stop something on `layer` in or near `area`.
std::vector<Solid> SolidsNear(const Rect& area, int layer);

}  // namespace cinnabar::Physics
