#include "dungeon/monsters/bosses/boss_bull.h"

#include "core/framework/game_handler.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "platform/cloud_archive_manager.h"

namespace cinnabar {

void BossBull::AttackType::Describe(Type<AttackType>& type) {
    type.Field("name", &AttackType::name)
        .Field("Probability", &AttackType::Probability)
        .Field("AttackCd", &AttackType::AttackCd)
        .Field("AfterHp", &AttackType::AfterHp);
}

void BossBull::Describe(Type<BossBull>& type) {
    type.Base<BossCtrl>()
        .Field("attackTypes", &BossBull::attackTypes)
        .Method("ChooseAttackType", &BossBull::ChooseAttackType);
}

void BossBull::OnEnable() {
    BossCtrl::OnEnable();
    lastCast.clear();
}

void BossBull::ChooseAttackType() {
    // The draw is among the attacks available now, each as likely as its weight. Drawing among all and
    // drawing again on an unavailable one could go on for ever when none is available, and a running sum
    // compared with `>=` from 0 would give the first attack one share too many and the last one too few.
    std::vector<AttackType> available = attackTypes;
    std::erase_if(available, [this](const AttackType& attack) { return !IsAvailable(attack); });
    int total = 0;
    for (const AttackType& attack : available) total += attack.Probability;

    int draw = Random().Below(total);
    for (const AttackType& attack : available) {
        draw -= attack.Probability;
        if (draw >= 0) continue;
        lastCast[attack.name] = Time::Now();
        SetAttackType(attack.name);
        return StartAttack();
    }
}

bool BossBull::IsAvailable(const AttackType& attack) const {
    const auto last = lastCast.find(attack.name);
    const double rested = Time::Now() - (last == lastCast.end() ? 0 : last->second);
    return HealthShare() <= attack.AfterHp && rested >= attack.AttackCd;
}

void BossBull::Die() {
    BossCtrl::Die();
    const auto game = GameHandler::Instance();
    game->SetBoss1(OneMore(game->Boss1()));
    CloudArhiveManager::Instance()->SaveData();
}

}  // namespace cinnabar
