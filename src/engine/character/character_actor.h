#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/signal.h"

namespace cinnabar {

enum class GroundState {
    NotGrounded,
    StableGrounded,
    UnstableGrounded,  ///< on a collider without friction
};

/// An upright box that moves by its velocity and stops at solid colliders, one axis after the other. Its
/// position is its feet, which rest a thin skin above the floor. Its object has a box collider, which the
/// actor sizes, and a kinematic rigid body, so that triggers notice it.
class CharacterActor : public Component {
public:
    struct Contact {
        Vec2 point;
        Vec2 normal;
        /// Of what was touched.
        Vec2 pointVelocity;
    };

    static void Describe(Type<CharacterActor>& type);
    void Awake() override;
    /// Moves by one physics step; the state controller calls it.
    void Simulate(float dt);

    GroundState State() const;
    bool IsGrounded() const { return !!ground; }
    bool IsStable() const { return State() == GroundState::StableGrounded; }
    /// Before the last step.
    bool WasGrounded() const { return wasGrounded; }
    float NotGroundedTime() const { return notGroundedTime; }
    Ref<Collider> Ground() const { return ground; }
    Vec2 GroundVelocity() const;
    /// Leaves the ground now, and finds none for some steps.
    void ForceNotGrounded(int steps);

    /// What stopped the actor in the last step.
    const std::vector<Contact>& Contacts() const { return contacts; }
    std::optional<Contact> WallContact() const;

    Vec2 DefaultBodySize() const { return size; }
    Vec2 BodySize() const { return bodySize; }
    /// Fails where the larger body would not fit.
    bool SetBodySize(Vec2 newSize);
    /// Arrives at rest, at the nearest place that is not inside a wall.
    void Teleport(Vec2 position);
    /// Acts during the next step.
    void AddForce(Vec2 amount) { force += amount; }

    Vec2 velocity{};
    /// 1 facing right, -1 facing left.
    float forward = 1;
    bool alwaysNotGrounded = false;
    /// For what flies: one-way platforms are no floor to it.
    bool ignoresPlatforms = false;

    Signal<> teleported;
    Signal<> landed;
    Signal<> leftGround;

private:
    Rect BodyAt(Vec2 feet) const;
    std::vector<Physics::Solid> SolidsNear(const Rect& area) const;
    std::optional<Rect> WallOverlapping(const Rect& body) const;
    Vec2 NearestFreePlace(Vec2 feet) const;
    /// How much of `distance` along an axis is free, and what is in the way.
    std::pair<float, Ref<Collider>> Sweep(Vec2 feet, int axis, float distance) const;
    void SetGround(Ref<Collider> newGround);

    Vec2 size{1, 1};
    float mass = 1;

    Ref<BoxCollider> collider;
    Vec2 bodySize{};
    Vec2 force{};
    Ref<Collider> ground;
    bool wasGrounded = false;
    float notGroundedTime = 0;
    int forcedSteps = 0;
    std::vector<Contact> contacts;
};

}  // namespace cinnabar
