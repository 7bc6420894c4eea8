/*
 * Works one fight, a step for each call of Fight, through the same keys and touches a player has.
 * Each step notes whether the monsters' health fell, picks the tactic and target from that, gives
 * the legs a goal, then works the weapon and moves a spell stroke one point on. The counts of
 * frames are counts of calls, so Fight belongs in every frame, with at least one monster in the
 * list. Rest must follow a fight, to let go of the key and finger.
 */
#include "playtest/pilot/fighter.h"

#include "combat/recognizer/gesture.h"
#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_user.h"
#include "combat/weapons/weapon_manager.h"
#include "core/data/rows.h"
#include "core/framework/input_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/character/character_actor.h"
#include "playtest/driver.h"

#include <algorithm>

namespace cinnabar {
namespace {

using namespace Utilities;

// From the player's middle to the monster's nearest side.
constexpr float MELEE_REACH = 1.5f, THROWN_REACH = 5.5f, CLOSE_REACH = 1, CAST_REACH = 5;
constexpr float HAND_HEIGHT = 0.65f;
constexpr int FRAMES_BETWEEN_PLANS = 12, FRAMES_PER_TACTIC = 300, FRAMES_BETWEEN_CASTS = 150;
// Prices, in frames.
constexpr float PER_UNIT_TOO_FAR = 30, PER_UNIT_UP = 10, OUT_OF_SIGHT = 400, ANOTHER_TARGET = 40,
                FIRM_CHOICE = 1000;

constexpr int BRUSH_FINGER = 1, BRUSH_FRAMES_PER_LINE = 10;
/// As shares of the screen's height.
constexpr float BRUSH_SIZE = 0.25f, BRUSH_BOTTOM = 0.5f;

/// Where blows land; it is empty once the monster has begun to die.
Ref<Collider> BodyOf(const MonsterCtrl& monster) {
    for (const auto& collider : monster.Owner().GetAllInChildren<Collider>()) {
        if (collider->IsRunning() && collider->HasTag("Monster")) return collider;
    }
    return {};
}

bool CanPay(const Spells* spell) {
    return spell && PlayerManager::Instance()->CurrentSP() > spell->consumeSP;
}

float GapTo(const Rect& body, float x) {
    return std::fmax(body.min.x - x, x - body.max.x);
}

/// The level line from a hand to the body.
Rect LineOfFire(Vec2 hand, const Rect& body) {
    return Rect{hand, hand}.Joined(Rect::Around({body.Clamped(hand).x, hand.y}, {0, 0.3f}));
}

bool CanStrike(Vec2 feet, float facing, const Rect& body, float reach) {
    const Vec2 hand = feet + Vec2(0, HAND_HEIGHT);
    // The product is positive only when facing the body's middle: a hand at 3 facing 1 towards a
    // middle at 5 gives 2, and facing -1 gives -2.
    return (body.Centre().x - hand.x) * facing > 0 && GapTo(body, hand.x) <= reach &&
           hand.y >= body.min.y - 0.1f && hand.y <= body.max.y + 0.1f;
}

}  // namespace

std::vector<Ref<MonsterCtrl>> Fighter::MonstersIn(const Rect& area) {
    std::vector<Ref<MonsterCtrl>> monsters;
    for (const auto& collider :
         Physics::OverlapBox(area, LayerMask::Of(LAYER_MONSTERS, LAYER_MONSTERS_IN_THE_AIR))) {
        const auto monster =
            collider->HasTag("Monster") ? collider->Owner().GetInParents<MonsterCtrl>() : nullptr;
        if (monster && monster->IsAlive() && !std::ranges::count(monsters, monster))
            monsters.push_back(monster);
    }
    return monsters;
}

bool Fighter::Fight(const std::vector<Ref<MonsterCtrl>>& monsters, const WayFinder& ways) {
    float health = 0;
    for (const auto& monster : monsters) health += monster->healthSystem->CurrentHP();
    const bool hasHurt = health < healthSeen;
    healthSeen = health;
    fruitlessFrames = hasHurt ? 0 : fruitlessFrames + 1;
    // Counts of 0 to 299 without progress give tactic 0, 300 to 599 tactic 1, 600 to 899 tactic 2,
    // and 900 starts over. Any progress goes back to 0.
    tactic = static_cast<Tactic>(fruitlessFrames / FRAMES_PER_TACTIC % 3);
    if (fruitlessFrames % FRAMES_PER_TACTIC == FRAMES_PER_TACTIC - 1) legs.Stumble();
    // The count must stay first in the test, or a short circuit would skip it. The costs belong to
    // one WayFinder, so another one needs a new plan even between the regular ones.
    if (frames++ % FRAMES_BETWEEN_PLANS == 0 || costsOf != &ways || !std::ranges::count(monsters, target))
        ChooseTarget(monsters, ways);

    const Rect body = BodyOf(*target)->Bounds();
    const Terrain terrain = Terrain::In(body.Grown({THROWN_REACH + 1, 1}));
    legs.Pursue({ways, costs, [&, reach = Reach()](const Walker& walker) {
                     return CanStrike(walker.feet, walker.facing, body, reach) &&
                            IsOnGoodSide(walker.feet.x, *target) &&
                            !terrain.IsWallIn(LineOfFire(walker.feet + Vec2(0, HAND_HEIGHT), body));
                 }});

    // Looser than the goal of the legs: it takes in every monster, allows half a unit more above
    // and below, and ignores walls.
    const auto isAnyWithin = [&](float reach) {
        return std::ranges::any_of(monsters, [&](const auto& monster) {
            return CanStrike(PlayerManager::Instance()->playerActor->Position(),
                             InputManager::Instance()->PlayerFaceDirection.x,
                             BodyOf(*monster)->Bounds().Grown({0, 0.5f}), reach);
        });
    };
    WorkWeapon(isAnyWithin(Reach() + 1));
    if (frames >= nextCast && stroke.empty() && isAnyWithin(CAST_REACH)) Cast();
    MoveBrush();
    return hasHurt;
}

// Plays the stroke out in one go, as only its last point lifts the finger. Without a target the
// next Fight plans at once.
void Fighter::Rest() {
    HoldAttack(false);
    while (!stroke.empty()) MoveBrush();
    target = {};
    fruitlessFrames = 0;
}

void Fighter::ChooseTarget(const std::vector<Ref<MonsterCtrl>>& monsters, const WayFinder& ways) {
    const Vec2 feet = PlayerManager::Instance()->playerActor->Position();
    const Ref<MonsterCtrl> before = target;
    // A tactic is tried on one monster. The last begins with another, which may be what guards the first.
    const bool movesOn =
        tactic == Tactic::Close && fruitlessFrames % FRAMES_PER_TACTIC < FRAMES_BETWEEN_PLANS;
    // A change costs 40 in the usual tactic and 1000 in the others, which all but rules it out; at
    // -1000 another monster wins. The window for that is as long as the gap between plans, so a
    // regular plan falls into it.
    const float priceOfChange = movesOn                   ? -FIRM_CHOICE
                                : tactic == Tactic::Usual ? ANOTHER_TARGET
                                                          : FIRM_CHOICE;
    const auto trouble = [&](const Ref<MonsterCtrl>& monster) {
        const Vec2 way = BodyOf(*monster)->Bounds().Clamped(feet) - feet;
        // 3 units across and 1 up make 10 * (3 + 2) = 50.
        return PER_UNIT_UP * (std::abs(way.x) + 2 * std::abs(way.y)) +
               (monster == before ? 0 : priceOfChange);
    };
    target = std::ranges::min(monsters, {}, trouble);
    costs = CostsToStrike(*target, ways);
    costsOf = &ways;
}

WayFinder::Costs Fighter::CostsToStrike(const MonsterCtrl& monster, const WayFinder& ways) const {
    const Rect body = BodyOf(monster)->Bounds();
    const Terrain terrain = Terrain::In(body.Grown({40, 20}));
    const float reach = Reach();
    return ways.CostsTo([&](Vec2 feet) {
        const Vec2 hand = feet + Vec2(0, HAND_HEIGHT);
        const float gap = GapTo(body, feet.x), rise = body.Clamped(hand).y - hand.y;
        const Vec2 raised = hand + Vec2(0, rise);
        const bool isClear = rise >= 0 && rise <= ways.JumpHeight() && IsOnGoodSide(feet.x, monster) &&
                             !terrain.IsWallIn(LineOfFire(raised, body)) && ways.CanRise(feet, rise, terrain);
        // With a reach of 1.5, a gap of 3 costs 30 * (3 - 1.5 + 0.5) = 60; the half unit asks for
        // a place well within reach. A rise of 1 adds 10 when clear, and 50 + 400 when not.
        return PER_UNIT_TOO_FAR * std::fmax(0, gap - reach + 0.5f) +
               PER_UNIT_UP * std::abs(rise) * (isClear ? 1 : 5) + (isClear ? 0 : OUT_OF_SIGHT);
    });
}

bool Fighter::IsOnGoodSide(float x, const MonsterCtrl& monster) const {
    // A monster at 5 facing 1 has its back to x = 3: -2 * 1 is below 0.
    return tactic != Tactic::FromBehind || (x - monster.Position().x) * monster.Facing().x < 0;
}

float Fighter::Reach() const {
    const Weapons* weapon = WeaponManager::Instance()->currentWeapon;
    if (!weapon) return CLOSE_REACH;
    if (tactic != Tactic::Usual) return CLOSE_REACH;
    return weapon->totalProjectileEffects > weapon->totalMeleeEffects ? THROWN_REACH : MELEE_REACH;
}

void Fighter::WorkWeapon(bool isInReach) {
    const Weapons* weapon = WeaponManager::Instance()->currentWeapon;
    // Without charging, the key is held for a second's worth of frames, let go for one and pressed
    // again.
    if (!weapon || !weapon->canHold) return HoldAttack(isInReach && heldFrames < Time::FRAMES_PER_SECOND);
    const bool isCharged = heldFrames > weapon->maxHoldingTime * Time::FRAMES_PER_SECOND;
    // A charging weapon is held even with no one near, and let go only when both charged and in
    // reach.
    HoldAttack(!(isCharged && isInReach));
}

void Fighter::HoldAttack(bool hold) {
    if (hold != (heldFrames > 0)) hold ? driver.Down("J") : driver.Up("J");
    heldFrames = hold ? heldFrames + 1 : 0;
}

void Fighter::Cast() {
    nextCast = frames + FRAMES_BETWEEN_CASTS;
    if (!Draw()) CastSkill();
}

bool Fighter::Draw() {
    const Spells* spell = SpellHandler::Instance()->skillSpell->CurrentSpell();
    if (!CanPay(spell)) return false;
    const Vec2 screen = Host().screenSize, corner{screen.x / 2, screen.y * BRUSH_BOTTOM};
    const std::vector<Vec2> points =
        Assets::Get<GesturePattern>(spell->pattern)->gesture.lines.front().points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Each line gives 11 points, 0 to 10, so a corner comes twice. On a 1280x720 screen, the
        // pattern's (0, 0) lands at (640, 360) and one unit is 180 pixels.
        for (int step = 0; step <= BRUSH_FRAMES_PER_LINE; ++step) {
            stroke.push_back(corner + Lerp(points[i - 1], points[i], float(step) / BRUSH_FRAMES_PER_LINE) *
                                          (screen.y * BRUSH_SIZE));
        }
    }
    // The first point stays in the stroke, so MoveBrush goes over it again as a move before the
    // rest.
    driver.Touch(PointerEvent::Kind::Down, stroke.front(), BRUSH_FINGER);
    return true;
}

bool Fighter::CastSkill() {
    if (!CanPay(SpellHandler::Instance()->attackSpell->CurrentSpell())) return false;
    driver.Flick("Q");
    return true;
}

void Fighter::MoveBrush() {
    if (stroke.empty()) return;
    driver.Touch(stroke.size() > 1 ? PointerEvent::Kind::Move : PointerEvent::Kind::Up, stroke.front(),
                 BRUSH_FINGER);
    stroke.pop_front();
}

}  // namespace cinnabar
