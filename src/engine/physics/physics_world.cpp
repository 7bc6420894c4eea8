/*
 * Runs the solver and works out which colliders touch. Changed colliders wait in `stale` until
 * Refresh turns them into tree proxies for queries and fixtures for Box2D, which happens before a
 * query or a solver step reads them. The physics phase moves the bodies; the contacts phase then
 * gathers solid contacts from the solver and trigger overlaps from the trees into `touches`, and
 * Report compares these with the last round to tell components of enter, stay and exit. Callbacks
 * may remove colliders midway, so the reporting works on copies and on `untold`.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/type.h"

#include <algorithm>
#include <bit>

namespace cinnabar {
namespace {

constexpr int VELOCITY_ITERATIONS = 6;
constexpr int POSITION_ITERATIONS = 2;
/// Slower than this after a step, a body is at rest on that axis; code may test for exactly zero.
constexpr float RESTING_SPEED = 1e-3f;
/// A moving shape is filed with room for its coming steps, so that it is seldom filed again. A longer move
/// is a teleport, and foretells nothing.
constexpr float LONGEST_STEP = 1, STEPS_FORESEEN = 3;

// Relies on RefreshFixtures having stored the collider's address in the user data of each fixture
// it makes.
Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// The position gets some slack because it is a difference of two world positions, whose rounding
// varies as a body travels. An exact test would rebuild fixtures for that alone.
bool NearlySame(const Pose& a, const Pose& b) {
    return Distance(a.position, b.position) < 1e-3f && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity).Field("meets", &PhysicsSettings::meets);
}

PhysicsWorld::PhysicsWorld() {
    const PhysicsSettings settings = Assets::Exists<PhysicsSettings>("Physics")
                                         ? *Assets::Get<PhysicsSettings>("Physics")
                                         : PhysicsSettings{};
    // With no pairs named, all layers meet; once one is named, only named pairs do.
    matrix.fill(settings.meets.empty() ? LayerMask::All() : LayerMask{});
    for (const auto& [name, others] : settings.meets) {
        const int layer = Layers::Get().Number(name);
        matrix[layer].bits |= others.bits;
        // Mirrors each pair to keep the matrix symmetric: if layer 2 names layer 5, row 2 gains 5
        // and row 5 gains 2. ShouldCollide and FindOverlaps may then ask from either side.
        for (int other = 0; other < LAYER_COUNT; ++other) {
            if (others.Contains(other)) matrix[other].bits |= LayerMask::Of(layer).bits;
        }
    }
    solver.SetGravity(ToBox2d(settings.gravity));
    solver.SetContactFilter(this);
    solver.SetContactListener(this);
    // A default definition is a static body at the origin, so fixtures on it can use world poses
    // as they are.
    const b2BodyDef still;
    scenery = solver.CreateBody(&still);
}

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::Physics) Step(Time::Delta());
    if (phase != Phase::Contacts) return;
    // Rebuilt each time, since erasing from `touches` shifts the positions that the index holds.
    touchIndex.clear();
    for (std::size_t i = 0; i < touches.size(); ++i)
        touchIndex[KeyOf(*touches[i].first, *touches[i].second, touches[i].isTrigger)] = i;
    // Contacts are read first, because the Refresh in FindOverlaps may destroy fixtures, and their
    // contacts go with them.
    FindContacts();
    FindOverlaps();
    Report();
}

void PhysicsWorld::Add(Rigidbody& body) {
    b2BodyDef definition;
    definition.position = ToBox2d(body.Position());
    // The native body stays at angle 0. Rotation is worked into the fixtures instead, by
    // RefreshFixtures.
    definition.fixedRotation = true;
    body.body = solver.CreateBody(&definition);
    bodies.push_back(&body);
    for (const auto& collider : body.Owner().GetAllInChildren<Collider>()) collider->OnFieldsChanged();
}

// DestroyBody frees the remaining fixtures, so each collider gives up its own first and keeps no
// dangling pointers. DropFixtures removes all fixtures of one collider, so the loop ends.
void PhysicsWorld::Remove(Rigidbody& body) {
    while (b2Fixture* fixture = body.body->GetFixtureList()) DropFixtures(ColliderOf(fixture));
    b2Body* const native = body.body;
    body.body = nullptr;
    solver.DestroyBody(native);
    std::erase(bodies, &body);
    for (const auto& collider : body.Owner().GetAllInChildren<Collider>()) collider->OnFieldsChanged();
}

void PhysicsWorld::Invalidate(Collider& collider, bool reshaped) {
    // Accumulates, so a later plain move cannot cancel a reshape that is still waiting.
    collider.state->isReshaped |= reshaped;
    if (!collider.state->isStale) {
        collider.state->isStale = true;
        stale.emplace_back(collider);
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    DropFixtures(collider);
    DropProxies(collider);
    // Told now, while the collider is still there to be looked at.
    std::vector<Touch> ended;
    std::erase_if(touches, [&](const Touch& touch) {
        if (touch.first != Ref<Collider>(collider) && touch.second != Ref<Collider>(collider)) return false;
        // A key still in `untold` means that the enter has not been fully told, so no exit is sent
        // from here; Report deals with a touch that ends during its own enter.
        if (untold.erase(KeyOf(*touch.first, *touch.second, touch.isTrigger)) == 0) ended.push_back(touch);
        return true;
    });
    for (const Touch& touch : ended) Tell(touch, &Component::OnTriggerExit, &Component::OnCollisionExit);
}

// Gives candidates only: the trees store enlarged bounds, and a collider with several pieces can
// appear several times. The pointers last until the collider is reshaped or removed.
std::vector<const ColliderPiece*> PhysicsWorld::Near(const Rect& area, LayerMask layers) {
    struct Collector {
        bool QueryCallback(int proxy) {
            found.push_back(static_cast<const ColliderPiece*>(tree->GetUserData(proxy)));
            return true;
        }
        const b2DynamicTree* tree = nullptr;
        std::vector<const ColliderPiece*> found;
    } collector;
    Refresh();
    // Visits the set bits from the lowest up, as `rest & (rest - 1)` clears the lowest: binary
    // 10100 visits trees 2 and 4.
    for (std::uint32_t rest = layers.bits; rest != 0; rest &= rest - 1) {
        collector.tree = &trees[std::countr_zero(rest)];
        collector.tree->Query(&collector, ToBox2d(area));
    }
    return std::move(collector.found);
}

void PhysicsWorld::Refresh() {
    for (const auto& collider : stale) {
        if (!collider) continue;
        Collider::State& state = *collider->state;
        state.isStale = false;
        if (!collider->IsRunning()) continue;
        // Pieces come first, since they renew the `shapes` that the fixtures are built from. Both
        // read `isReshaped`, so it is cleared after them.
        RefreshPieces(*collider);
        RefreshFixtures(*collider);
        state.isReshaped = false;
        // The flag keeps a collider from entering `moved` twice; FindOverlaps clears it.
        if (!state.hasMoved) {
            state.hasMoved = true;
            moved.push_back(collider);
        }
    }
    stale.clear();
}

// A move without a reshape keeps `piece.layer`, so a change of layer reaches the trees only
// through a reshape.
void PhysicsWorld::RefreshPieces(Collider& collider) {
    Collider::State& state = *collider.state;
    const Pose& pose = collider.Owner().WorldPose();
    if (state.isReshaped) {
        DropProxies(collider);
        state.shapes = collider.Shapes();
        for (const Shape& shape : state.shapes)
            state.pieces.push_back({&collider, {shape, pose}, collider.Owner().Layer()});
        // Needs its own loop: the proxies keep the addresses of the pieces, which must not move
        // any more, and adding pieces can reallocate the vector.
        for (ColliderPiece& piece : state.pieces)
            piece.proxy = trees[piece.layer].CreateProxy(ToBox2d(piece.shape.Bounds()), &piece);
        return;
    }
    for (std::size_t i = 0; i < state.pieces.size(); ++i) {
        ColliderPiece& piece = state.pieces[i];
        const Vec2 before = piece.shape.Bounds().min;
        piece.shape = {state.shapes[i], pose};
        const Rect bounds = piece.shape.Bounds();
        // A step of 0.2 foretells a move of 0.6; a jump of 5 foretells none.
        const Vec2 step = Distance(before, bounds.min) < LONGEST_STEP ? bounds.min - before : Vec2{};
        trees[piece.layer].MoveProxy(piece.proxy, ToBox2d(bounds), ToBox2d(step * STEPS_FORESEEN));
    }
}

void PhysicsWorld::RefreshFixtures(Collider& collider) {
    Collider::State& state = *collider.state;
    const Ref<Rigidbody> body = collider.Body();
    Pose pose = collider.Owner().WorldPose();
    // Only the position is made relative, as the native body never turns. With the body at (10, 4)
    // and the collider at (10.5, 4), the fixture sits at (0.5, 0), and stays valid while both
    // travel together.
    if (body) pose.position -= body->Position();
    // Replacing fixtures would throw away their contacts, so they are kept while body and relative
    // pose hold.
    if (!state.isReshaped && body == state.body && NearlySame(pose, state.fixturePose)) return;

    DropFixtures(collider);
    // Recorded before the trigger exit below, because Triggers compares `state->body` for triggers
    // too.
    state.body = body;
    state.fixturePose = pose;
    if (collider.trigger) return;
    for (const Shape& shape : state.shapes) {
        const PlacedShape placed(shape, pose);
        b2FixtureDef definition;
        definition.shape = &placed.Native();
        definition.friction = collider.friction;
        definition.restitution = collider.bounciness;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        b2Fixture* fixture = (body ? body->body : scenery)->CreateFixture(&definition);
        // PlacedShape gives boxes no skin, for exact tests. The solver's copy, cloned by
        // CreateFixture, gets Box2D's usual skin back.
        if (shape.radius == 0) fixture->GetShape()->m_radius = b2_polygonRadius;
        state.fixtures.push_back(fixture);
    }
}

void PhysicsWorld::DropFixtures(Collider& collider) {
    const std::vector<b2Fixture*> fixtures = std::move(collider.state->fixtures);
    collider.state->fixtures.clear();
    for (b2Fixture* fixture : fixtures) fixture->GetBody()->DestroyFixture(fixture);
}

void PhysicsWorld::DropProxies(Collider& collider) {
    // The proxies must go before the pieces, which hold their numbers and are what the trees point
    // to.
    for (const ColliderPiece& piece : collider.state->pieces) trees[piece.layer].DestroyProxy(piece.proxy);
    collider.state->pieces.clear();
}

// Moves kinematic bodies by hand, hands everything to the solver, then copies the dynamic results
// back to the objects.
void PhysicsWorld::Step(float dt) {
    for (Rigidbody* body : bodies) {
        if (body->bodyType == BodyType::Static) continue;
        GameObject& object = body->Owner();
        if (body->spin != 0) object.SetLocalRotation(object.LocalRotation() + body->spin * dt);
        if (body->bodyType == BodyType::Kinematic && body->velocity != Vec2{}) {
            object.SetPosition(object.Position() + body->velocity * dt);
        }
    }
    // Brings the fixtures up to date with the moves and turns just made, before the solver sees
    // them.
    Refresh();
    for (Rigidbody* body : bodies) {
        b2Body& native = *body->body;
        const bool isDynamic = body->bodyType == BodyType::Dynamic;
        // Kinematic bodies are static to the solver, since their velocity has already been applied
        // above.
        native.SetType(isDynamic ? b2_dynamicBody : b2_staticBody);
        // Differs when something other than the solver has moved the object. The body is woken, as
        // a sleeping one would not react to its new place.
        if (FromBox2d(native.GetPosition()) != body->Position()) {
            native.SetTransform(ToBox2d(body->Position()), 0);
            native.SetAwake(true);
        }
        // Force becomes a change of velocity: 30 on mass 2 over 0.02 s adds 0.3. It is cleared for
        // other body types too, so none piles up until a body turns dynamic.
        const Vec2 push = body->force * (dt / body->mass);
        body->force = {};
        if (!isDynamic) continue;
        native.SetLinearVelocity(ToBox2d(body->velocity + push));
        native.SetGravityScale(body->gravityScale);
        native.SetLinearDamping(body->drag);
        // Box2D recomputes the mass from the fixtures when one is destroyed or the type changes,
        // so it is checked at each step.
        if (native.GetMass() != body->mass) {
            const b2MassData mass{body->mass, b2Vec2(0, 0), 0};
            native.SetMassData(&mass);
        }
    }
    solver.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Rigidbody* body : bodies) {
        if (body->bodyType != BodyType::Dynamic) continue;
        body->velocity = FromBox2d(body->body->GetLinearVelocity());
        if (std::abs(body->velocity.y) < RESTING_SPEED) body->velocity.y = 0;
        body->Owner().SetPosition(FromBox2d(body->body->GetPosition()));
    }
}

void PhysicsWorld::FindContacts() {
    // Solid touches have to be found again to stay current; trigger touches are left for
    // FindOverlaps to judge.
    for (Touch& touch : touches) touch.isCurrent = touch.isTrigger;
    for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
        // PreSolve disables contacts with one-way platforms that let the mover through; those
        // count as no touch.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Collider& first = ColliderOf(contact->GetFixtureA());
        Touch& touch = Keep(first, ColliderOf(contact->GetFixtureB()), false);
        touch.point = FromBox2d(manifold.points[0]);
        // Box2D's normal points from fixture A to B. An older touch may hold the pair the other
        // way round, so the normal is turned to point from `first` to `second`.
        touch.normal = FromBox2d(touch.first.Get() == &first ? manifold.normal : -manifold.normal);
    }
}

void PhysicsWorld::FindOverlaps() {
    Refresh();
    // A pair in which nothing has moved stays as it is.
    for (Touch& touch : touches) {
        if (touch.isTrigger)
            touch.isCurrent = !touch.first->state->hasMoved && !touch.second->state->hasMoved;
    }
    const std::vector<Ref<Collider>> wereMoved = std::move(moved);
    moved.clear();
    for (const auto& collider : wereMoved) {
        if (!collider) continue;
        // Cleared only after the loop over `touches` has read the flags of both sides.
        collider->state->hasMoved = false;
        for (const ColliderPiece& piece : collider->state->pieces) {
            // Two moved colliders find each other twice, but Keep makes one touch of it.
            for (const ColliderPiece* other : Near(piece.shape.Bounds(), matrix[collider->Owner().Layer()])) {
                if (Triggers(*collider, *other->collider) && piece.shape.Overlaps(other->shape)) {
                    Keep(*collider, *other->collider, true);
                }
            }
        }
    }
}

// This also rules out a collider meeting itself, and two colliders that both have no body.
bool PhysicsWorld::Triggers(const Collider& a, const Collider& b) const {
    // Unequal bodies: at least one collider has one, and they do not share it.
    return (a.trigger || b.trigger) && a.state->body != b.state->body;
}

// Ordering by address gives a pair one key whichever side comes first; std::less orders unrelated
// pointers reliably, where `<` need not.
PhysicsWorld::TouchKey PhysicsWorld::KeyOf(const Collider& a, const Collider& b, bool isTrigger) {
    return std::less{}(&a, &b) ? TouchKey{&a, &b, isTrigger} : TouchKey{&b, &a, isTrigger};
}

// The new index is the size before the push: with 3 touches stored, a new pair gets 3. The
// returned reference holds only until the next call, which may reallocate `touches`.
PhysicsWorld::Touch& PhysicsWorld::Keep(Collider& first, Collider& second, bool isTrigger) {
    const auto [entry, isNew] = touchIndex.try_emplace(KeyOf(first, second, isTrigger), touches.size());
    if (isNew) touches.push_back({first, second, isTrigger});
    Touch& touch = touches[entry->second];
    touch.isCurrent = true;
    return touch;
}

void PhysicsWorld::Report() {
    // Callbacks can reach Remove, which changes `touches`, so a copy is walked. It is taken before
    // `isNew` is cleared below. All new keys enter `untold` before the first callback, so that
    // Remove can tell which enters are pending.
    const std::vector<Touch> report = touches;
    std::erase_if(touches, [](const Touch& touch) { return !touch.isCurrent; });
    for (Touch& touch : touches) {
        if (touch.isNew) {
            touch.isNew = false;
            untold.insert(KeyOf(*touch.first, *touch.second, touch.isTrigger));
        }
    }

    for (const Touch& touch : report) {
        if (!touch.isCurrent) Tell(touch, &Component::OnTriggerExit, &Component::OnCollisionExit);
    }
    for (const Touch& touch : report) {
        // An earlier callback may have switched one of them off.
        if (!touch.isCurrent || !touch.first->IsRunning() || !touch.second->IsRunning()) continue;
        if (!touch.isNew) {
            Tell(touch, &Component::OnTriggerStay, &Component::OnCollisionStay);
        } else if (const TouchKey key = KeyOf(*touch.first, *touch.second, touch.isTrigger);
                   untold.contains(key)) {
            Tell(touch, &Component::OnTriggerEnter, &Component::OnCollisionEnter);
            // One side ended the touch on hearing of it; the other must not hear the end first.
            if (untold.erase(key) == 0) Tell(touch, &Component::OnTriggerExit, &Component::OnCollisionExit);
        }
    }
}

void PhysicsWorld::Tell(const Touch& touch, void (Component::*onTrigger)(Collider&),
                        void (Component::*onCollision)(const Collision&)) {
    // The body is fetched before any callback, which could change the collider's state. Its object
    // hears collisions as well, unless it is the collider's own and would hear them twice;
    // triggers are told to the collider's object alone.
    const auto tell = [&](Collider& self, Collider& other, Vec2 normal) {
        if (touch.isTrigger)
            return self.Owner().Notify([&](Component& hearer) { (hearer.*onTrigger)(other); });
        const auto hear = [&](Component& hearer) { (hearer.*onCollision)({other, touch.point, normal}); };
        const Ref<Rigidbody> body = self.state->body;
        self.Owner().Notify(hear);
        if (body && &body->Owner() != &self.Owner()) body->Owner().Notify(hear);
    };
    // Each side gets the normal that points from the other towards itself: a ball resting on a
    // floor hears (0, 1).
    tell(*touch.first, *touch.second, -touch.normal);
    tell(*touch.second, *touch.first, touch.normal);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return matrix[ColliderOf(a).Owner().Layer()].Contains(ColliderOf(b).Owner().Layer());
}

// Box2D enables the contact again at each update, so the choice is made anew every time. With the
// platform's top at 5, a mover whose underside is at 4.95 is held, and one at 4.85 passes through.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    constexpr float DEEPEST_LANDING = 0.1f;
    b2Fixture* platform = contact->GetFixtureA();
    b2Fixture* mover = contact->GetFixtureB();
    // Either fixture may be the platform; if both are one-way, fixture A is taken.
    if (!ColliderOf(platform).oneWay) std::swap(platform, mover);
    if (!ColliderOf(platform).oneWay) return;

    b2AABB top, bottom;
    platform->GetShape()->ComputeAABB(&top, platform->GetBody()->GetTransform(), 0);
    mover->GetShape()->ComputeAABB(&bottom, mover->GetBody()->GetTransform(), 0);
    contact->SetEnabled(bottom.lowerBound.y > top.upperBound.y - DEEPEST_LANDING);
}

}  // namespace cinnabar
