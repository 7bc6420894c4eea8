/*
 * Replays the player's movement frame by frame on plain boxes, so that plans for the keys can be
 * tried without touching the game. The terrain is gathered once from the physics world and the
 * abilities are copied from the player. A move then turns a frame number into keys, and the
 * walker's step turns those keys into a new velocity and position. The walker carries its timers
 * and flags from step to step, so frames must be fed in order, one step for each.
 */
#include "playtest/pilot/walker.h"

#include "combat/traps/hazards.h"
#include "core/framework/utilities.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "core/player/player_normal_movement_state.h"
#include "dungeon/level/doors.h"
#include "dungeon/level/furniture.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr auto X = &Vec2::x, Y = &Vec2::y;
constexpr float DT = Time::FRAME;
/// As the actor keeps it.
constexpr float SKIN = 0.02f;
constexpr float DROP_STEP = 0.15f;
/// A dash ends this far before a wall.
constexpr float DASH_CLEARANCE = 1.5f;
const Vec2 SPIKE_MARGIN{0.08f, 0.05f};

bool AnyOverlaps(const std::vector<Rect>& boxes, const Rect& area) {
    return std::ranges::any_of(boxes, [&](const Rect& box) { return box.Overlaps(area); });
}

/// How far `body` gets along an axis, of `distance`.
template <float Vec2::*axis, float Vec2::*across>
float Sweep(const Rect& body, float distance, const std::vector<Rect>& solids) {
    float free = std::abs(distance);
    for (const Rect& solid : solids) {
        // Half a skin decides what lies beside the path. A body at rest floats 0.02 above its
        // floor, more than 0.01, so the floor does not block a sideways sweep.
        if (solid.min.*across >= body.max.*across + SKIN / 2 ||
            solid.max.*across <= body.min.*across - SKIN / 2)
            continue;
        const float gap = distance > 0 ? solid.min.*axis - body.max.*axis : body.min.*axis - solid.max.*axis;
        // Solids behind the body, or already entered by more than 0.01, are ignored, which lets it
        // move out of them. The result can be negative: a gap of 0.01 gives -0.01 and backs the
        // body off to a full skin.
        if (gap >= -SKIN / 2) free = std::min(free, gap - SKIN);
    }
    return free * Sign(distance);
}

/// Each of `starts` with each way of steering.
std::vector<Move> Steered(const std::vector<Move>& starts) {
    std::vector<Move> moves;
    // Gives 23 moves for each start: one without steering and 11 for either side, which are
    // steady, let go early, begun late or reversed on the way.
    for (Move move : starts) {
        const auto add = [&](int side, int turnAt, int laterSide) {
            move.side = side, move.turnAt = turnAt, move.laterSide = laterSide;
            moves.push_back(move);
        };
        add(0, Move::NEVER, 0);
        for (const int side : {-1, 1}) {
            add(side, Move::NEVER, 0);
            for (const int frame : {1, 7, 14, 24, 38}) add(side, frame, 0);
            for (const int frame : {10, 20, 32}) add(0, frame, side);
            for (const int frame : {10, 20}) add(side, frame, -side);
        }
    }
    return moves;
}

}  // namespace

Terrain Terrain::In(const Rect& area) {
    Terrain terrain;
    for (const auto& [collider, bounds] : Physics::SolidsNear(area, Utilities::LAYER_PLAYER)) {
        const auto body = collider->Body();
        // Things that can move by themselves are left out, since the terrain is a snapshot that
        // stays fixed while moves are tried on it.
        if (body && (body->bodyType == BodyType::Dynamic || body->Get<CharacterActor>())) continue;
        if (collider->Owner().GetInParents<TriggerDoor>()) continue;
        (collider->oneWay ? terrain.platforms : terrain.walls).push_back(bounds);
    }
    for (const auto& collider : Physics::OverlapBox(area)) {
        if (collider->Get<SpikeAreaCtrl>()) terrain.hazards.push_back(collider->Bounds().Grown(SPIKE_MARGIN));
        if (const auto pad = collider->Get<JumpPad>())
            terrain.pads.push_back({collider->Bounds(), pad->speed});
    }
    return terrain;
}

bool Terrain::IsWallIn(const Rect& area) const {
    return AnyOverlaps(walls, area);
}

bool Terrain::IsHazardIn(const Rect& area) const {
    return AnyOverlaps(hazards, area);
}

Abilities Abilities::OfPlayer() {
    const auto player = PlayerManager::Instance();
    const auto walking = player->playerCtrl->normalMovementState;
    const auto dash = player->playerCtrl->dashState;
    return {player->playerActor->DefaultBodySize(), walking->planarMovementParameters,
            walking->verticalMovementParameters, dash->initialVelocity, dash->duration};
}

void Walker::Step(const Keys& keys, const Abilities& abilities, const Terrain& terrain) {
    // Must come before the dash begins, so that a side pressed in the same frame gives the dash
    // its direction. During a dash the facing stays locked.
    if (keys.side != 0 && !IsDashing()) facing = keys.side;
    sinceJumpPress = keys.jumpPressed ? 0 : sinceJumpPress + DT;
    if (keys.dashPressed) dashLeft = 1;
    if (IsDashing()) {
        // The probe is a flat strip at the height of the feet, reaching 1.5 units ahead.
        const bool isBlocked =
            terrain.IsWallIn(Rect::Around(feet + Vec2(facing * DASH_CLEARANCE / 2, 0), {DASH_CLEARANCE, 0}));
        velocity = {isBlocked ? 0 : facing * abilities.dashSpeed * dashLeft, 0};
        // The speed fades in proportion to what is left. The tiny extra beats rounding: a dash of
        // ten frames ends at about -0.001 after the tenth, where a small positive rest would add
        // an eleventh.
        dashLeft = isBlocked ? 0 : dashLeft - DT / abilities.dashDuration - 1e-4f;
    } else {
        Jump(keys, abilities.vertical);
        Steer(keys, abilities.planar);
    }
    Travel(abilities, terrain);
    // Runs after the travel, so the pad's speed moves the walker from the next step on. Clearing
    // the ground flags keeps a move from counting as over on the pad.
    for (const auto& [area, speed] : terrain.pads) {
        if (IsDashing() || !area.Overlaps(Body(abilities))) continue;
        velocity.y = speed;
        grounded = onPlatform = false;
    }
}

// Handles gravity, the start and cutting short of jumps, and drops through platforms. It reads the
// ground state left by the last travel, and so must run before the next one.
void Walker::Jump(const Keys& keys, const VerticalMovementParameters& vertical) {
    if (grounded) {
        hasGroundJump = true;
        airJumps = vertical.availableNotGroundedJumps;
    } else {
        velocity.y -= vertical.gravity * DT;
    }
    // Shortly after walking off an edge a jump still counts as one from the ground and uses up no
    // air jump.
    const bool isFromGround = hasGroundJump && airTime <= vertical.postGroundedJumpTime;
    // A press just before landing is remembered and answered on the first grounded step.
    const bool isAsked = keys.jumpPressed || (grounded && sinceJumpPress <= vertical.preGroundedJumpTime);
    // While the current jump can still be cut short, a new press starts no other.
    if (isAsked && !keys.down && !mayCutJump && (isFromGround || airJumps > 0)) {
        if (!isFromGround) --airJumps;
        velocity.y = vertical.jumpSpeed;
        grounded = hasGroundJump = false;
        mayCutJump = vertical.cancelJumpOnRelease;
    }
    if (sinceJumpPress >= vertical.cancelJumpMaxTime || velocity.y < 0) mayCutJump = false;
    // A key let go before the minimum time cuts the jump once that time is reached, not at once.
    if (mayCutJump && !keys.jumpHeld && sinceJumpPress >= vertical.cancelJumpMinTime) {
        velocity.y *= vertical.cancelJumpMultiplier;
        mayCutJump = false;
    }
    if (keys.down && keys.jumpPressed && onPlatform) {
        // From 0.02 above the platform the feet go to 0.13 below its top. That is deeper than the
        // 0.01 that a sweep tolerates, so the platform no longer holds them.
        feet.y -= DROP_STEP;
        velocity.y = -vertical.jumpDownVerticalVelocity;
        grounded = false;
    }
}

void Walker::Steer(const Keys& keys, const PlanarMovementParameters& planar) {
    const float target = keys.side * planar.baseSpeedLimit;
    const float onGround =
        keys.side != 0 ? planar.stableGroundedAcceleration : planar.stableGroundedDeceleration;
    // In the air the speeds are compared, not the keys: someone faster than the walking limit
    // slows down at the deceleration rate even with a key held.
    const float inAir = std::abs(target) >= std::abs(velocity.x) ? planar.notGroundedAcceleration
                                                                 : planar.notGroundedDeceleration;
    velocity.x = MoveTowards(velocity.x, target, (grounded ? onGround : inAir) * DT);
}

void Walker::Travel(const Abilities& abilities, const Terrain& terrain) {
    if (const float way = velocity.x * DT; way != 0) {
        const float free = Sweep<X, Y>(Body(abilities), way, terrain.walls);
        feet.x += free;
        // The exact comparison works because an unhindered sweep returns the distance it was
        // given.
        if (free != way) velocity.x = 0;
    }
    // On the way down the feet reach a little further, which finds the floor that they rest on.
    const bool falls = velocity.y <= 0;
    const float way = velocity.y * DT, reach = falls ? way - 2 * SKIN : way;
    const float toWall = Sweep<Y, X>(Body(abilities), reach, terrain.walls);
    // Both values are negative on the way down, so the larger one is the nearer floor. Platforms
    // are left out on the way up and sideways, and so stop nobody there.
    const float free =
        falls ? std::max(toWall, Sweep<Y, X>(Body(abilities), reach, terrain.platforms)) : toWall;
    const bool isStopped = free != reach;
    // At rest the reach is -0.04 and the gap 0.02, so the sweep returns 0 and the feet stay put.
    // With no floor found, the extra reach is not travelled.
    feet.y += isStopped ? free : way;
    if (isStopped) velocity.y = 0;
    grounded = isStopped && falls && !IsDashing();
    // True when the platform stopped the feet higher than the walls would have. Where both are
    // level it stays false, and no drop is possible.
    onPlatform = grounded && free - toWall > SKIN / 4;
    airTime = grounded ? 0 : airTime + DT;
}

const std::vector<Move>& Move::From(bool ground) {
    static const std::vector<Move> FROM_GROUND = Steered({{},
                                                          {.shortest = 14},
                                                          {.drops = true},
                                                          {.jumpAt = 0, .releaseAt = 5},
                                                          {.jumpAt = 0},
                                                          {.jumpAt = 0, .secondJumpAt = 20},
                                                          {.jumpAt = 0, .secondJumpAt = 36}});
    static const std::vector<Move> FROM_AIR =
        Steered({{.shortest = 1}, {.secondJumpAt = 0}, {.secondJumpAt = 8}, {.secondJumpAt = 18}});
    return ground ? FROM_GROUND : FROM_AIR;
}

const std::vector<Move>& Move::Dashes() {
    static const std::vector<Move> DASHES{{.side = -1, .turnAt = 8, .dashes = true},
                                          {.side = 1, .turnAt = 8, .dashes = true}};
    return DASHES;
}

Keys Move::At(int frame) const {
    // The first frame of a drop is for crouching, without which the key would be a jump.
    if (drops && frame < 2) return {.jumpPressed = frame == 1, .jumpHeld = frame == 1, .down = true};
    // With a jump at 0 and a release at 5 the key is held on frames 0 to 4. From the second jump
    // on it stays held.
    return {.side = frame < turnAt ? side : laterSide,
            .jumpPressed = frame == jumpAt || frame == secondJumpAt,
            .jumpHeld = (frame >= jumpAt && frame < releaseAt) || frame >= secondJumpAt,
            .dashPressed = dashes && frame == 0};
}

}  // namespace cinnabar
