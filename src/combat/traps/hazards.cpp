/*
 * Deals the damage that traps do on touch. `HurtByTrap` is the shared rule for player and
 * monsters, and its result tells the spikes whether to show a number.
 */
#include "combat/traps/hazards.h"

#include "core/framework/events.h"
#include "core/player/player_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/physics/collider.h"

namespace cinnabar {
namespace {

constexpr float DAMAGE_TO_MONSTERS = 1;

}  // namespace

void SpikeAreaCtrl::OnTriggerEnter(Collider& other) {
    // The player and invincible monsters give false, so no number pops up for them.
    if (HurtByTrap(other, Owner())) events::DamageNumPopUp.EmitFrom(other.Owner(), DAMAGE_TO_MONSTERS, false);
}

void OnCollisionDamageOn::OnCollisionEnter(const Collision& collision) {
    if (collision.collider.HasTag("Player")) PlayerManager::Instance()->PlayerDeductHP();
    // Any contact ends it, walls included.
    Destroy(Owner());
}

bool HurtByTrap(Collider& victim, const GameObject& trap) {
    if (victim.HasTag("Player")) PlayerManager::Instance()->PlayerDeductHP();
    const auto monster = victim.HasTag("Monster") ? victim.Get<MonsterCtrl>() : nullptr;
    if (!monster) return false;
    if (monster->isInvincible) return false;
    monster->MonsterGetHit(DAMAGE_TO_MONSTERS, {}, trap);
    return true;
}

}  // namespace cinnabar
