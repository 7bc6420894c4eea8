/*
 * Ties a monster's life to the boss bar through events: shown on enabling, updated on every hit,
 * hidden on disabling. It also gives bosses their area attack and passes the chosen attack to the
 * behaviour tree.
 */
#include "dungeon/monsters/bosses/boss_ctrl.h"

#include "core/framework/events.h"
#include "core/player/player_manager.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {

void BossCtrl::Describe(Type<BossCtrl>& type) {
    type.Base<MonsterCtrl>()
        .Method("StartBehaviorTree", &BossCtrl::StartBehaviorTree)
        .Method("AttackOverlap", &BossCtrl::AttackOverlap)
        .Method("AttackFinished", &BossCtrl::AttackFinished);
}

void BossCtrl::OnDisable() {
    MonsterCtrl::OnDisable();
    // Follows disabling and not death, so listeners also hear it when a living boss is removed.
    events::BossDead.Emit();
    events::HideBossHP.Emit();
}

bool BossCtrl::MonsterGetHit(float damage, const HitStates& states, const GameObject& hitFrom) {
    const bool landed = MonsterCtrl::MonsterGetHit(damage, states, hitFrom);
    // Comes after the base has dealt the damage, or the bar would show the health from before the
    // hit.
    UpdateBossHP();
    return landed;
}

void BossCtrl::StartBehaviorTree() {
    bt->SetEnabled(true);
}

void BossCtrl::AttackOverlap(Ref<Collider> attackArea) {
    // One call hurts once, however many of the player's colliders lie in the area.
    if (HoldsPlayer(*attackArea)) PlayerManager::Instance()->PlayerDeductHP(atk);
}

bool BossCtrl::HoldsPlayer(const Collider& area) {
    return std::ranges::any_of(Physics::Overlap(area, LayerMask::All()),
                               [](const auto& collider) { return collider->HasTag("Player"); });
}

void BossCtrl::SetAttackType(int number) {
    // The tree knows attacks by text: 2 becomes "Attack2".
    bt->Set("attackType", "Attack" + std::to_string(number));
}

void BossCtrl::DisplayBossHP() const {
    events::DisplayBossHP.Emit(ID());
}

void BossCtrl::UpdateBossHP() const {
    // A hit may arrive while there is no health system; the bar then stays as it is.
    if (healthSystem) events::UpdateBossHP.Emit(healthSystem->CurrentHP());
}

}  // namespace cinnabar
