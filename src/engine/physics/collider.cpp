/*
 * Reports a collider's changes to the physics world: enabling, moving and new field values
 * invalidate it there, disabling removes it. `Shapes` gives the geometry in the object's space,
 * and `Bounds` places it in the world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// In units; far wider than any level, so that a larger collider is a slip of the pen.
constexpr float LARGEST_COLLIDER = 1000;

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("offset", &Collider::offset)
        .Field("trigger", &Collider::trigger)
        .Field("oneWay", &Collider::oneWay)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness)
        .Method("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() : state(std::make_unique<State>()) {}

// Defined here because the header only declares `State`, and `unique_ptr` needs the whole type to
// delete it.
Collider::~Collider() = default;

void Collider::OnEnable() {
    PhysicsWorld::Get().Invalidate(*this, true);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    PhysicsWorld::Get().Invalidate(*this, false);
}

void Collider::OnFieldsChanged() {
    // Nothing is lost when it is not running, as `OnEnable` invalidates it anyway.
    if (IsRunning()) PhysicsWorld::Get().Invalidate(*this, true);
}

void Collider::SetTrigger(bool isTrigger) {
    trigger = isTrigger;
    OnFieldsChanged();
}

Rect Collider::Bounds() const {
    std::optional<Rect> all;
    for (const Shape& shape : Shapes()) {
        const Rect box = PlacedShape(shape, Owner().WorldPose()).Bounds();
        all = all ? all->Joined(box) : box;
    }
    // Without shapes, an empty rectangle at the object's position.
    return all.value_or(Rect{Position(), Position()});
}

Ref<Rigidbody> Collider::Body() const {
    const auto body = Owner().GetInParents<Rigidbody>();
    // A body that is found but not running counts as none; no other is sought further up.
    return body && body->IsRunning() ? body : nullptr;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size).Within(0, LARGEST_COLLIDER);
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    // Half the limit, as a radius is half the width.
    type.Base<Collider>().Field("radius", &CircleCollider::radius).Within(0, LARGEST_COLLIDER / 2);
}

}  // namespace cinnabar
