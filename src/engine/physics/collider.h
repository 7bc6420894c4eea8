#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace cinnabar {

class Rigidbody;

/// A box, or a circle when `radius` is above zero, in its object's space.
struct Shape {
    Vec2 centre{};
    Vec2 size{};
    float radius = 0;

    bool operator==(const Shape&) const = default;
};

/// What the component that hears of a contact has touched; the normal points away from `collider`.
struct Collision {
    Collider& collider;
    Vec2 point;
    Vec2 normal;
};

/// An area that follows its object's pose, mirroring included. A solid one stops bodies. A trigger only tells
/// its own object and the other collider's about overlaps, provided that one of the two has a rigid body on
/// or above it.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override { OnMoved(); }
    void OnLayerChanged() override { OnFieldsChanged(); }
    void OnFieldsChanged() override;

    virtual std::vector<Shape> Shapes() const = 0;
    bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }
    void SetTrigger(bool isTrigger);
    /// In the world.
    Rect Bounds() const;
    /// The running rigid body on or above this object.
    Ref<Rigidbody> Body() const;

    // Call `FieldsChanged` after writing these.
    Vec2 offset{};
    bool trigger = false;
    /// Solid only for what comes from above.
    bool oneWay = false;
    float friction = 0.4f;
    float bounciness = 0;

private:
    friend class PhysicsWorld;
    struct State;
    std::unique_ptr<State> state;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    std::vector<Shape> Shapes() const override { return {{offset, size}}; }

    Vec2 size{1, 1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);
    std::vector<Shape> Shapes() const override { return {{offset, {}, radius}}; }

    float radius = 0.5f;
};

}  // namespace cinnabar
