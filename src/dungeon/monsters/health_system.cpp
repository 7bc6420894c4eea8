/*
 * Changes a monster's points, and signals a hit once the new value can be read.
 */
#include "dungeon/monsters/health_system.h"

namespace cinnabar {

void HealthSystem::Initialization(float newMaxHP) {
    // The maximum goes first, because filling up is clamped to it.
    SetMaxHP(newMaxHP);
    SetCurrentHP(newMaxHP);
}

void HealthSystem::SetMaxHP(float hp) {
    if (hp < maxHP) currentHP -= maxHP - hp;
    maxHP = hp;
}

float HealthSystem::GetHit(float damage) {
    SetCurrentHP(currentHP - damage);
    getHitEvent.Emit();
    return currentHP;
}

}  // namespace cinnabar
