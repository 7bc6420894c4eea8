/*
 * Registers a body with the physics world while it is enabled, and leaves all movement to the
 * world's step.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/type.h"

namespace cinnabar {

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("bodyType", &Rigidbody::bodyType)
        .Field("velocity", &Rigidbody::velocity)
        .Field("spin", &Rigidbody::spin)
        .Field("mass", &Rigidbody::mass)
        .Field("gravityScale", &Rigidbody::gravityScale)
        .Field("drag", &Rigidbody::drag);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    velocity = force = {};
    PhysicsWorld::Get().Remove(*this);
}

// Changes the velocity at once, unlike a force: an impulse of 6 on mass 2 adds 3.
void Rigidbody::AddImpulse(Vec2 impulse) {
    if (bodyType == BodyType::Dynamic) velocity += impulse / mass;
}

}  // namespace cinnabar
