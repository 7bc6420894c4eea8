/*
 * Moves an upright box through solid colliders by sweeping it along one axis at a time, and keeps
 * track of the collider it stands on. A step turns force into velocity, pushes the body out of any
 * wall it overlaps, sweeps sideways, then vertically, and last probes below the feet for a floor.
 * Sweeps and overlap tests draw on the same query for nearby solids. The ground found in one step
 * lends its velocity to the next, which is how the actor rides moving platforms.
 */
#include "engine/character/character_actor.h"

#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

// Indices into a Vec2, so that one sweep serves both axes and `1 - axis` is the other one.
constexpr int X = 0, Y = 1;
/// The gap kept to every solid. Because of it, a seam in a floor or a wall is never in the way.
constexpr float SKIN = 0.02f;
constexpr int MOST_WALLS_TO_LEAVE = 32;

// Zero without a collider or a body, so fixed ground adds nothing to a step.
Vec2 VelocityOf(const Ref<Collider>& collider) {
    const auto body = collider ? collider->Body() : nullptr;
    return body ? body->velocity : Vec2{};
}

}  // namespace

void CharacterActor::Describe(Type<CharacterActor>& type) {
    type.Field("size", &CharacterActor::size)
        .Field("mass", &CharacterActor::mass)
        .Field("forward", &CharacterActor::forward)
        .Field("alwaysNotGrounded", &CharacterActor::alwaysNotGrounded)
        .Field("ignoresPlatforms", &CharacterActor::ignoresPlatforms);
}

void CharacterActor::Awake() {
    collider = Require<BoxCollider>();
    SetBodySize(size);
}

void CharacterActor::Simulate(float dt) {
    wasGrounded = IsGrounded();
    contacts.clear();
    velocity += force * (dt / mass);
    force = {};
    // The ground's velocity goes into the way but not into `velocity`; otherwise a ride would
    // speed up from step to step.
    const Vec2 way = (velocity + GroundVelocity()) * dt;

    // Must come before the sweeps, which ignore solids that the body is already deep inside.
    Vec2 feet = NearestFreePlace(Position());
    for (const int axis : {X, Y}) {
        if (way[axis] == 0) continue;
        const auto [free, obstacle] = Sweep(feet, axis, way[axis]);
        feet[axis] += free;
        if (!obstacle) continue;
        Vec2 normal{};
        normal[axis] = -Sign(way[axis]);
        contacts.push_back({BodyAt(feet).Centre() - normal * bodySize * 0.5f, normal, VelocityOf(obstacle)});
        velocity[axis] = 0;
    }

    Ref<Collider> floor;
    // A rising actor skips the probe, or a jump would be pulled back to the floor it leaves.
    if (forcedSteps == 0 && !alwaysNotGrounded && velocity.y <= 0) {
        // The sweep stops one skin short, so this finds a floor less than 0.06 below: from 0.05
        // above it, the feet drop 0.03 and rest at 0.02.
        const auto [drop, below] = Sweep(feet, Y, -2 * SKIN);
        if ((floor = below)) {
            feet.y += drop;
            velocity.y = 0;
        }
    }
    // Counted down after the probe, so `ForceNotGrounded(3)` covers the next three steps in full.
    forcedSteps = std::max(forcedSteps - 1, 0);
    notGroundedTime = floor ? 0 : notGroundedTime + dt;
    Owner().SetPosition(feet);
    // Comes after the move, so that listeners to `landed` and `leftGround` find the new position
    // in place.
    SetGround(floor);
}

GroundState CharacterActor::State() const {
    if (!ground) return GroundState::NotGrounded;
    return ground->friction > 0 ? GroundState::StableGrounded : GroundState::UnstableGrounded;
}

Vec2 CharacterActor::GroundVelocity() const {
    return VelocityOf(ground);
}

void CharacterActor::ForceNotGrounded(int steps) {
    forcedSteps = steps;
    SetGround({});
}

// Sideways motion is resolved first, so a wall contact, if there is one, is at the front.
std::optional<CharacterActor::Contact> CharacterActor::WallContact() const {
    if (contacts.empty()) return {};
    if (contacts.front().normal.x == 0) return {};
    return contacts.front();
}

bool CharacterActor::SetBodySize(Vec2 newSize) {
    if (newSize == bodySize) return true;
    const Vec2 old = bodySize;
    bodySize = newSize;
    // The first size and a smaller one are taken untested. `bodySize` is already changed here
    // because `BodyAt` reads it, and a failure puts it back.
    if (old != Vec2{} && (newSize.x > old.x || newSize.y > old.y) && WallOverlapping(BodyAt(Position()))) {
        bodySize = old;
        return false;
    }
    // Reaching a little below the feet lets a level ray from one actor's feet hit another actor.
    collider->size = bodySize + Vec2(0, SKIN);
    collider->offset = {0, bodySize.y / 2};
    collider->FieldsChanged();
    return true;
}

// The ground is dropped even if the new place is on a floor; a later step that finds the floor
// emits `landed`.
void CharacterActor::Teleport(Vec2 position) {
    Owner().SetPosition(NearestFreePlace(position));
    velocity = force = {};
    SetGround({});
    teleported.Emit();
}

Rect CharacterActor::BodyAt(Vec2 feet) const {
    return Rect::Around(feet + Vec2(0, bodySize.y / 2), bodySize);
}

std::vector<Physics::Solid> CharacterActor::SolidsNear(const Rect& area) const {
    auto solids = Physics::SolidsNear(area.Grown(Vec2(2 * SKIN)), Owner().Layer());
    // What bodies move is stopped by the actor, not the other way round; and actors pass one another.
    std::erase_if(solids, [&](const Physics::Solid& solid) {
        const auto body = solid.collider->Body();
        return body && (body->bodyType == BodyType::Dynamic || body->Get<CharacterActor>());
    });
    return solids;
}

// Counts a wall as overlapping from 0.005 away, well inside the resting gap of 0.02, so standing
// on a floor or against a wall is no overlap. One-way platforms do not count.
std::optional<Rect> CharacterActor::WallOverlapping(const Rect& body) const {
    for (const auto& [wall, bounds] : SolidsNear(body)) {
        if (!wall->oneWay && bounds.Grown(Vec2(SKIN / 4)).Overlaps(body)) return bounds;
    }
    return {};
}

// Tries four directions, each pushing past one wall after another, and keeps the shortest way out.
// On a tie the earlier direction wins, up before the others. If none leads out, the feet stay
// where they are.
Vec2 CharacterActor::NearestFreePlace(Vec2 feet) const {
    if (!WallOverlapping(BodyAt(feet))) return feet;
    std::optional<Vec2> best;
    for (const auto& [axis, side] : {std::pair{Y, 1}, {X, -1}, {X, 1}, {Y, -1}}) {
        Vec2 place = feet;
        for (int i = 0; i < MOST_WALLS_TO_LEAVE; ++i) {
            const Rect body = BodyAt(place);
            const auto wall = WallOverlapping(body);
            if (!wall && (!best || Distance(place, feet) < Distance(*best, feet))) best = place;
            if (!wall) break;
            place[axis] +=
                side > 0 ? wall->max[axis] - body.min[axis] + SKIN : wall->min[axis] - body.max[axis] - SKIN;
        }
    }
    return best.value_or(feet);
}

std::pair<float, Ref<Collider>> CharacterActor::Sweep(Vec2 feet, int axis, float distance) const {
    const int across = 1 - axis;
    const Rect body = BodyAt(feet);
    Vec2 way{};
    way[axis] = distance;

    float free = std::abs(distance);
    Ref<Collider> obstacle;
    for (const auto& [solid, bounds] : SolidsNear(body.Joined(body.Shifted(way)))) {
        if (solid->oneWay && (axis == X || distance > 0 || ignoresPlatforms)) continue;
        // A floor one skin below is 0.02 away across a sideways sweep, beyond the 0.01 allowed
        // here, so it does not stop walking.
        if (bounds.min[across] >= body.max[across] + SKIN / 2 ||
            bounds.max[across] <= body.min[across] - SKIN / 2)
            continue;
        const float gap =
            distance > 0 ? bounds.min[axis] - body.max[axis] : body.min[axis] - bounds.max[axis];
        // Solids behind the body or well inside it are let through; thus an actor falls past a
        // platform whose top its feet have not cleared.
        if (gap < -SKIN / 2) continue;
        // Astride a platform and solid ground, the actor stands on the ground.
        const bool isLevel = obstacle && std::abs(gap - SKIN - free) < SKIN / 4;
        if (isLevel ? solid->oneWay : gap - SKIN >= free) continue;
        // Negative when the body is closer than a skin: a gap of 0.015 gives -0.005, and the move
        // backs off to restore the full gap.
        free = gap - SKIN;
        obstacle = solid;
    }
    return {free * Sign(distance), obstacle};
}

// Stepping straight from one collider to another emits neither signal.
void CharacterActor::SetGround(Ref<Collider> newGround) {
    const bool had = ground != Ref<Collider>();
    ground = newGround;
    if (!had && newGround) landed.Emit();
    if (had && !newGround) leftGround.Emit();
}

}  // namespace cinnabar
