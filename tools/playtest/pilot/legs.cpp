/*
 * Turns a goal into key presses by trying moves on a simulated walker and playing the cheapest.
 * Each frame `Pursue` sets the walker to the player's true state, lets `Choose` price the moves if
 * there is reason to, sends the keys of the current move and steps the walker with them, so that
 * the next frame can compare forecast and fact. Prices are in frames, and harm and lost ways are
 * turned into frames too.
 */
#include "playtest/pilot/legs.h"

#include "core/framework/input_manager.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "playtest/driver.h"

namespace cinnabar {
namespace {

constexpr float LARGEST_DRIFT = 0.25f;
constexpr int FRAMES_BETWEEN_LOOKS = 5;
/// How far ahead threats are believed.
constexpr int FORESIGHT = 30;

// Prices, in frames.
constexpr float HIT = 2000, NOT_THERE = 40, DASH = 60, LOST = 20000;
/// Else, where no real move is quite as quick as the way finder hoped, standing still would be best for ever.
constexpr float NO_NEARER = 80;
/// The share of its length that a move costs when it meets the goal on its way.
constexpr float AFTER_MEETING = 0.4f;

}  // namespace

// To be called once for each frame played: the walker is stepped by one frame here, so a gap would
// show up as drift. Drift and threats do not interrupt a dash.
void Legs::Pursue(const Goal& goal) {
    const bool hasDrifted = CatchUp();
    if (dodges) threats.Look(walker.feet);
    const bool isOver = !move || move->IsOver(frame, walker) || frame >= Move::LONGEST;
    if (isOver) move.reset();
    // The count goes up only while there are threats; with none, a move is kept until it ends or
    // the player drifts.
    const bool isWary = !threats.Empty() && ++sinceChoice >= FRAMES_BETWEEN_LOOKS;
    if (!move || (!walker.IsDashing() && (hasDrifted || isWary))) Choose(goal);

    const Keys keys = move->At(frame++);
    Press(keys);
    walker.Step(keys, abilities, terrain);
}

void Legs::Rest() {
    move.reset();
    Press({});
}

bool Legs::CatchUp() {
    const CharacterActor& actor = *PlayerManager::Instance()->playerActor;
    const bool hasDrifted = Distance(walker.feet, actor.Position()) > LARGEST_DRIFT;
    walker.feet = actor.Position();
    walker.velocity = actor.velocity;
    walker.facing = InputManager::Instance()->PlayerFaceDirection.x;
    walker.grounded = actor.IsGrounded();
    walker.onPlatform = walker.grounded && actor.Ground()->oneWay;
    walker.airTime = actor.NotGroundedTime();
    return hasDrifted;
}

void Legs::Choose(const Goal& goal) {
    abilities = Abilities::OfPlayer();
    terrain = WayFinder::TerrainAround(walker.feet);
    sinceChoice = 0;
    if (walker.grounded) costHere = goal.ways.CostAt(goal.costs, walker.feet);
    const std::vector<Move>& moves = Move::From(walker.grounded);
    if (stumbles) {
        stumbles = false;
        move = moves[random.Below(moves.size())];
        frame = 0;
        return;
    }
    // The current move is priced from the frame it has reached, and a rival must be strictly
    // cheaper, so a tie causes no switch.
    float best = move ? Price(*move, frame, goal, INFINITY) : INFINITY;
    const auto consider = [&](const Move& candidate, float extra) {
        const float price = extra + Price(candidate, 0, goal, best - extra);
        if (price >= best) return;
        best = price;
        move = candidate;
        frame = 0;
    };
    for (const Move& candidate : moves) {
        if (!candidate.drops || walker.onPlatform) consider(candidate, 0);
    }
    // A first hit costs 2000 at frame 0 and falls towards 1000 at `Move::LONGEST`, so a price
    // under 1000 means an unhurt way was found and no dash need be spent.
    if (best < HIT / 2) return;
    if (PlayerManager::Instance()->playerCtrl->dashState->DashesLeft() == 0) return;
    for (const Move& candidate : Move::Dashes()) consider(candidate, DASH);
}

float Legs::Price(const Move& candidate, int from, const Goal& goal, float toBeat) const {
    Walker trial = walker;
    std::optional<int> metAt;
    float harm = 0;
    int frames = 0;
    const auto step = [&](const Keys& keys) {
        trial.Step(keys, abilities, terrain);
        const Rect body = trial.Body(abilities);
        const bool isHit = terrain.IsHazardIn(body) || (frames < FORESIGHT && threats.Hits(body, frames + 1));
        // A late hit may yet be avoided, and a short one is the way out of a danger that is already here.
        if (isHit && !trial.IsDashing())
            harm += harm > 0 ? HIT / 50 : HIT - frames * (HIT / 2 / Move::LONGEST);
        ++frames;
    };
    while (frames == 0 || !candidate.IsOver(from + frames, trial)) {
        if (frames >= Move::LONGEST) return 2 * LOST;
        // Harm and this share of the length are the least the move can still cost, so the rest
        // need not be tried.
        if (harm + frames * AFTER_MEETING >= toBeat) return INFINITY;
        step(candidate.At(from + frames));
        if (!metAt && goal.isMet(trial)) metAt = frames;
    }
    const float onward = std::min(goal.ways.CostAt(goal.costs, trial.feet), LOST);
    // Met at frame 10 of a 30-frame move: 10 + 12 = 22, or 32 if it ends off the goal. Unmet, with
    // 50 frames still to go: 30 + 50 + 40 = 120, and 80 more unless that is at least a frame
    // nearer than `costHere`.
    const float way = metAt && onward < LOST
                          ? *metAt + frames * AFTER_MEETING + (goal.isMet(trial) ? 0 : NOT_THERE / 4)
                          : frames + onward + NOT_THERE + (onward > costHere - 1 ? NO_NEARER : 0);
    // Coming to rest must be safe too.
    const int rested = threats.Empty() ? frames + 4 : FORESIGHT;
    while (frames < rested) step({});
    return way + harm;
}

void Legs::Press(const Keys& keys) {
    const auto set = [&](const char* key, bool was, bool is) {
        if (was != is) is ? driver.Down(key) : driver.Up(key);
    };
    set("A", held.side < 0, keys.side < 0);
    set("D", held.side > 0, keys.side > 0);
    set("S", held.down, keys.down);
    // Space has to come up first, or a jump straight after a held one would not be a new press.
    if (keys.jumpPressed) driver.Up("Space");
    set("Space", held.jumpHeld && !keys.jumpPressed, keys.jumpHeld);
    set("K", held.dashPressed, keys.dashPressed);
    held = keys;
}

}  // namespace cinnabar
