#pragma once

#include "engine/scene/component.h"

#include <array>

class b2Body;

namespace cinnabar {

enum class BodyType {
    Dynamic,    ///< falls, is pushed, and is stopped by solid colliders
    Kinematic,  ///< moves by its velocity alone, through everything
    Static,
};
constexpr auto NamesOf(BodyType) {
    return std::array{"Dynamic", "Kinematic", "Static"};
}

/// Moves its object in the physics step, with the colliders on and below it. Setting the object's position
/// moves the body too.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// Acts during the next step, on a dynamic body.
    void AddForce(Vec2 amount) { force += amount; }
    void AddImpulse(Vec2 impulse);

    BodyType bodyType = BodyType::Dynamic;
    /// Back to zero when the body is switched off.
    Vec2 velocity{};
    /// Degrees a second. Contacts never turn a body.
    float spin = 0;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;

private:
    friend class PhysicsWorld;
    b2Body* body = nullptr;
    Vec2 force{};
};

}  // namespace cinnabar
