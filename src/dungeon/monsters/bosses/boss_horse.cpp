/*
 * Runs a boss fight in two halves split at half health. The tree's attack choice reads the health
 * share, and a hit that first reaches the limit turns into a change of phase. Death records the
 * win, drops the loot and then saves.
 */
#include "dungeon/monsters/bosses/boss_horse.h"

#include "core/framework/game_handler.h"
#include "core/framework/sound_manager.h"
#include "engine/base/random.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/scene/type.h"
#include "platform/cloud_archive_manager.h"

namespace cinnabar {
namespace {

constexpr float CHANGE_AT = 0.5f;
constexpr float INVINCIBLE_WHILE_CHANGING = 1;

}  // namespace

void BossHorse::Describe(Type<BossHorse>& type) {
    type.Base<BossCtrl>();
}

void BossHorse::OnDestroy() {
    // Only a defeat is cheered: the horse is also destroyed when the player dies or leaves the level.
    if (isDefeated) PlaySound(sounds::BOSS_DEFEATED);
}

void BossHorse::ChooseAttackIndex() {
    // At exactly half, where TakeHit leaves him after the change, the share is not above the
    // limit, so he already picks 3 or 4.
    bt->Set("AttackIndex", HealthShare() > CHANGE_AT ? Random().Between(1, 2) : Random().Between(3, 4));
}

float BossHorse::TakeHit(float damage, const HitStates&) {
    healthSystem->GetHit(damage);
    // With a maximum of 200, a blow of 150 at 120 points leaves 0, is put back to 100 and returns
    // before the death check.
    if (HealthShare() <= CHANGE_AT && !hasChanged) {
        hasChanged = true;
        healthSystem->SetCurrentHP(CHANGE_AT * healthSystem->MaxHP());
        SetFlag("isChanged", true);
        return INVINCIBLE_WHILE_CHANGING;
    }
    if (!IsAlive()) Die();
    return invincibleTime;
}

void BossHorse::Die() {
    isDefeated = true;
    SetLookingDirectionToMovement();
    SetFlag("isDead", true);
    const auto game = GameHandler::Instance();
    game->SetBoss2(OneMore(game->Boss2()));
    DropItem();
    // Saved last, so that the raised count is in the archive.
    CloudArhiveManager::Instance()->SaveData();
}

}  // namespace cinnabar
