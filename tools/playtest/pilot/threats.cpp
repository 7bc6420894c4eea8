/*
 * Keeps a list of boxes that may hurt, rebuilt at each look, and answers whether a body placed
 * somewhere would meet one of them some frames later. Harmful colliders near the given point get a
 * velocity by comparison with the previous list. Monsters in a wind-up are added after them as
 * boxes that stand still.
 */
#include "playtest/pilot/threats.h"

#include "combat/damage/monster_attack_effect.h"
#include "combat/traps/detect_and_damage.h"
#include "combat/traps/hazards.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

#include <algorithm>

namespace cinnabar {
namespace {

const Vec2 SIGHT{30, 22};
const Vec2 MARGIN{0.3f, 0.2f};
/// How far any attack is taken to reach beyond the body, at the least.
constexpr float USUAL_REACH = 2;
/// Anything faster has been put somewhere, and has not flown there.
constexpr float FASTEST_FLIGHT = 1.5f;

bool IsHarmful(const Collider& collider) {
    // For a falling rock this alone decides: while its collider is a trigger it is no threat,
    // whatever else it carries.
    if (collider.Get<FallingRock>()) return !collider.trigger;
    return collider.HasTag("MonsterProjectile") || collider.Get<MonsterAttackEffectCtrlBase>() ||
           collider.Get<OnCollisionDamageOn>();
}

bool IsWindingUp(const MonsterCtrl& monster) {
    const auto animator = monster.Owner().GetInChildren<Animator>();
    return animator && animator->State().ends_with("WindUp");
}

/// Wherever one of its blows could land.
Rect ReachOf(const MonsterCtrl& monster, const Rect& body) {
    const auto blows = monster.Owner().GetAllInChildren<MonsterAttackEffectCtrlBase>();
    Rect reach = body.Joined(body.Shifted(monster.Facing() * USUAL_REACH));
    for (const auto& blow : blows) {
        if (blow->cd2d) reach = reach.Joined(blow->cd2d->Bounds());
    }
    return reach;
}

}  // namespace

void Threats::Look(Vec2 around) {
    const std::vector<Threat> before = std::move(threats);
    threats.clear();
    for (const auto& collider : Physics::OverlapBox(Rect::Around(around, SIGHT))) {
        if (!IsHarmful(*collider)) continue;
        Threat& threat = threats.emplace_back(collider, collider->Bounds().Grown(MARGIN));
        const auto seen = std::ranges::find(before, collider, &Threat::source);
        // Both boxes grew by the same margin, so the shift of their centres is the collider's own.
        // One seen for the first time keeps a velocity of zero.
        if (seen != before.end()) threat.velocity = threat.area.Centre() - seen->area.Centre();
        // A shift of 2 units since the last look is dropped and the threat stands still at its new
        // place; one of 1.2 is kept as flight.
        if (Length(threat.velocity) > FASTEST_FLIGHT) threat.velocity = {};
    }
    for (const auto& object : DungeonManager::Instance()->Monsters) {
        const auto monster = object && object->IsActive() ? object->Get<MonsterCtrl>() : nullptr;
        const auto body = monster ? monster->Get<Collider>() : nullptr;
        if (!body || !monster->IsAlive() || !IsWindingUp(*monster)) continue;
        threats.push_back({{}, ReachOf(*monster, body->Bounds()).Grown(MARGIN)});
    }
}

bool Threats::Hits(const Rect& body, int frames) const {
    return std::ranges::any_of(threats, [&](const Threat& threat) {
        return threat.area.Shifted(threat.velocity * float(frames)).Overlaps(body);
    });
}

}  // namespace cinnabar
