#include "playtest/pilot/threats.h"

#include "combat/damage/monster_attack_effect.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

#include <algorithm>

namespace cinnabar {
namespace {

const Vec2 SIGHT{30, 22};
const Vec2 MARGIN{0.3f, 0.2f};
/// How far a blow is taken to reach beyond the body, where the monster does not show its area.
constexpr float USUAL_REACH = 2.5f;
/// Anything faster has been put somewhere, and has not flown there.
constexpr float FASTEST_FLIGHT = 1.5f;

bool IsWindingUp(const MonsterCtrl& monster) {
    const auto animator = monster.Owner().GetInChildren<Animator>();
    return animator && (animator->State().find("WindUp") != std::string::npos ||
                        animator->State().find("Windup") != std::string::npos);
}

}  // namespace

void Threats::Look(Vec2 around) {
    const std::vector<Threat> before = std::exchange(threats, {});
    for (const auto& collider : Physics::OverlapBox(Rect::Around(around, SIGHT))) {
        if (!collider->Get<MonsterAttackEffectCtrlBase>()) continue;
        Threat& threat = threats.emplace_back(collider, collider->Bounds().Grown(MARGIN));
        const auto seen = std::ranges::find(before, collider, &Threat::source);
        if (seen != before.end()) threat.velocity = threat.area.Centre() - seen->area.Centre();
        if (Length(threat.velocity) > FASTEST_FLIGHT) threat.velocity = {};
    }
    for (const auto& object : DungeonManager::Instance()->Monsters) {
        const auto monster = object && object->IsActive() ? object->Get<MonsterCtrl>() : nullptr;
        const auto body = monster ? monster->Get<Collider>() : nullptr;
        if (!body || !monster->IsAlive() || !IsWindingUp(*monster)) continue;
        const Rect area = body->Bounds();
        threats.push_back({{}, area.Joined(area.Shifted(monster->Facing() * USUAL_REACH)).Grown(MARGIN)});
    }
}

bool Threats::Hits(const Rect& body, int frames) const {
    return std::ranges::any_of(threats, [&](const Threat& threat) {
        return threat.area.Shifted(threat.velocity * float(frames)).Overlaps(body);
    });
}

}  // namespace cinnabar
