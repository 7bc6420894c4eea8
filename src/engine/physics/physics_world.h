#pragma once

#include "engine/physics/placed_shape.h"
#include "engine/physics/rigidbody.h"

#include <map>
#include <set>

namespace cinnabar {

/// The asset "Physics". Without it, every layer meets every other.
struct PhysicsSettings {
    static void Describe(Type<PhysicsSettings>& type);

    Vec2 gravity{0, -30};
    /// The layers that each layer meets; naming a pair once is enough.
    Named<LayerMask> meets;
};

/// One of a collider's shapes where it stands in the world.
struct ColliderPiece {
    Collider* collider;
    PlacedShape shape;
    /// Whose tree holds the proxy.
    int layer;
    int proxy = b2_nullNode;
};

struct Collider::State {
    std::vector<Shape> shapes;
    std::vector<ColliderPiece> pieces;
    Ref<Rigidbody> body;
    /// The solver's copy of a solid collider, and the pose relative to its body that it was made for.
    std::vector<b2Fixture*> fixtures;
    Pose fixturePose;
    bool isStale = false;
    bool isReshaped = false;
    bool hasMoved = false;
};

/// Box2D moves the dynamic bodies. Queries and triggers use trees of our own, because Box2D reports no
/// overlaps between kinematic and static bodies. Private to this module; others go through physics.h.
class PhysicsWorld : public Service<PhysicsWorld>, b2ContactFilter, b2ContactListener {
public:
    PhysicsWorld();
    void Run(Phase phase) override;

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// The collider is brought up to date before the next query or step.
    void Invalidate(Collider& collider, bool reshaped);
    void Remove(Collider& collider);

    LayerMask LayersMetBy(int layer) const { return matrix[layer]; }
    /// The pieces on these layers whose bounds come near `area`.
    std::vector<const ColliderPiece*> Near(const Rect& area, LayerMask layers);

private:
    struct Touch {
        Ref<Collider> first, second;
        bool isTrigger;
        Vec2 point{}, normal{};
        bool isNew = true;
        bool isCurrent = true;
    };

    using TouchKey = std::tuple<const Collider*, const Collider*, bool>;
    static TouchKey KeyOf(const Collider& a, const Collider& b, bool isTrigger);

    void Refresh();
    void RefreshPieces(Collider& collider);
    void RefreshFixtures(Collider& collider);
    void DropFixtures(Collider& collider);
    void DropProxies(Collider& collider);

    void Step(float dt);
    void FindOverlaps();
    void FindContacts();
    bool Triggers(const Collider& a, const Collider& b) const;
    Touch& Keep(Collider& first, Collider& second, bool isTrigger);
    void Report();
    static void Tell(const Touch& touch, void (Component::*onTrigger)(Collider&),
                     void (Component::*onCollision)(const Collision&));

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    std::array<LayerMask, LAYER_COUNT> matrix;
    b2World solver{b2Vec2(0, 0)};
    /// Carries the solid colliders that have no rigid body.
    b2Body* scenery;
    /// One for each layer, so that a query never visits what it would filter out.
    std::array<b2DynamicTree, LAYER_COUNT> trees;
    std::vector<Rigidbody*> bodies;
    std::vector<Ref<Collider>> stale, moved;
    std::vector<Touch> touches;
    /// Where each pair is in `touches`, while the touches of a step are being found.
    std::map<TouchKey, std::size_t> touchIndex;
    /// The new touches that both sides have yet to hear of, while a step is being reported.
    std::set<TouchKey> untold;
};

}  // namespace cinnabar
