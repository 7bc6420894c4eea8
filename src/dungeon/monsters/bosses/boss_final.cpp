/*
 * Runs the last boss in two phases. In the first his hands fight, each with its own health, and
 * report their deaths by HandDead. Once both are gone, the body emits BossChangeState, which
 * clears the objects listening for it, then turns on its own collider and brings in two flying
 * parts. The body's death only marks the victory; it is counted and saved when the body is
 * disabled.
 */
#include "dungeon/monsters/bosses/boss_final.h"

#include "core/framework/events.h"
#include "core/framework/extensions.h"
#include "core/framework/game_handler.h"
#include "core/framework/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/dialogue/dialogue.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "platform/cloud_archive_manager.h"

namespace cinnabar {
namespace {

constexpr float BODY_HP = 4000, HAND_HP = 1500;
constexpr int RIGHT_HAND = 1, LEFT_HAND = 2;
// The left part goes to positive x. With the body at (10, 0), the left appears at (17, 4) and the
// right at (3, 4).
constexpr Vec2 TO_LEFT_PART{7, 4}, TO_RIGHT_PART{-7, 4};
constexpr float VOLLEY_INTERVAL = 0.8f;
constexpr int VOLLEY_GROWTH = 2;
constexpr auto HIT_SOUND = sounds::BOSS_PART_HIT;

}  // namespace

void FinalBossPart::Awake() {
    bt = Require<BehaviorTree>();
    display = Owner().Require("Animation");
    canBeKnockedBack = false;
    isBoss = true;
}

// Must run before the first hit, since TakeHit uses healthSystem unchecked; both the hands and the
// body call it in Start.
void FinalBossPart::FillHealth(float hp) {
    healthSystem = Owner().Add<HealthSystem>();
    healthSystem->Initialization(hp);
}

float FinalBossPart::TakeHit(float damage, const HitStates&) {
    // GetHit's result is read as the health left, so exactly 0 is death.
    if (healthSystem->GetHit(damage) <= 0) Die();
    return invincibleTime;
}

void BossAttackCtrl::Describe(Type<BossAttackCtrl>& type) {
    type.Base<MonsterCtrl>().Field("index", &BossAttackCtrl::index);
}

void BossAttackCtrl::Start() {
    FillHealth(HAND_HP);
    events::BossChangeState.Listen(this, [this] { Destroy(Owner()); });
}

float BossAttackCtrl::TakeHit(float damage, const HitStates& states) {
    // A hit without states is silent here, while the body sounds on every hit.
    if (!states.empty()) PlaySound(HIT_SOUND);
    return FinalBossPart::TakeHit(damage, states);
}

void BossAttackCtrl::Die() {
    // The hand still exists while listeners handle this, so the body cannot take the event to mean
    // that its reference is already empty.
    events::HandDead.Emit(index);
    SetFlag("isDead", true);
}

void BossFinalBody::Describe(Type<BossFinalBody>& type) {
    type.Base<MonsterCtrl>()
        .Field("rh", &BossFinalBody::rh)
        .Field("lh", &BossFinalBody::lh)
        .Field("co2D", &BossFinalBody::co2D)
        .Field("rightHand", &BossFinalBody::rightHand)
        .Field("leftHand", &BossFinalBody::leftHand);
}

void BossFinalBody::Start() {
    FillHealth(BODY_HP);
    events::HandDead.Listen(this, [this](int) { AddCount(); });
}

void BossFinalBody::Update() {
    // Two reports are not enough: the change also waits until both hand objects have gone.
    if (count < 2) return;
    if (rh) return;
    if (lh) return;
    // Both references stay empty from now on, so without the reset each further Update would start
    // the change again.
    count = 0;
    StartRoutine(ChangeState());
}

void BossFinalBody::OnDisable() {
    events::BossDead.Emit();
    // Leaving the hall while he lives removes him too, and is no victory.
    if (isDefeated) {
        // Cleared first, so that one victory is counted once even if the body is disabled again.
        isDefeated = false;
        CountSuccess();
    }
    FinalBossPart::OnDisable();
}

void BossFinalBody::ChooseAttackIndex() {
    // With no hand left to choose from, there is nothing to draw.
    if (attackIndex.empty()) return;
    const int chosen = PickRandom(attackIndex);
    bt->Set("AttackIndex", chosen);
    // 1 picks the right hand and any other number the left. A hand that has gone is skipped,
    // though the tree has its number.
    if (const auto hand = chosen == RIGHT_HAND ? rh : lh) hand->StartAttack();
}

void BossFinalBody::AddCount() {
    ++count;
    if (!rh) std::erase(attackIndex, RIGHT_HAND);
    if (!lh) std::erase(attackIndex, LEFT_HAND);
}

Routine BossFinalBody::ChangeState() {
    // Sent before the flying parts are made, so they do not hear it.
    events::BossChangeState.Emit();
    // The flag, the collider and the new parts all wait for maskBlack, and then change in one go.
    co_await Until([] { return UIManager::Instance()->maskBlack; });
    SetFlag("isChanged", true);
    co2D->SetEnabled(true);
    flyingParts = {Instantiate(leftHand, {.position = Position() + TO_LEFT_PART}),
                   Instantiate(rightHand, {.position = Position() + TO_RIGHT_PART})};
}

float BossFinalBody::TakeHit(float damage, const HitStates& states) {
    PlaySound(HIT_SOUND);
    return FinalBossPart::TakeHit(damage, states);
}

void BossFinalBody::Die() {
    isDefeated = true;
    for (const Ref<Collider>& collider : MonstersInTheArena()) {
        // His own collider is spared, as his object must remain to play out "isDead" and to reach
        // OnDisable, where the victory is counted.
        if (collider && collider != co2D) Destroy(collider->Owner());
    }
    // Left to fight on while he falls, they could still kill the winner.
    for (const auto& part : flyingParts) Destroy(part);
    const auto game = GameHandler::Instance();
    // Raised now but saved later, by the SaveData in CountSuccess.
    game->SetBoss3(OneMore(game->Boss3()));
    SetFlag("isDead", true);
}

void BossFinalBody::CountSuccess() {
    const auto game = GameHandler::Instance();
    game->SetSuccessCount(OneMore(game->SuccessCount()));
    // Read back after the increase, so the dialogue sees the count with this victory in it; saving
    // comes last to include it too.
    Dialogue::Get().SetVariable("通关次数", game->SuccessCount());
    CloudArhiveManager::Instance()->SaveData();
}

void BossAttackDestory::Start() {
    events::BossChangeState.Listen(this, [this] { Destroy(Owner()); });
}

void BossRightShooter::Describe(Type<BossRightShooter>& type) {
    type.Field("projectile", &BossRightShooter::projectile)
        .Field("totalProjectiles", &BossRightShooter::totalProjectiles)
        .Field("shootRange", &BossRightShooter::shootRange)
        .Field("instantiatePosition", &BossRightShooter::instantiatePosition);
}

void BossRightShooter::Start() {
    // The base start listens for BossChangeState; without it the shooter would outlast the first
    // phase.
    BossAttackDestory::Start();
    StartRoutine(KeepShooting());
}

Routine BossRightShooter::KeepShooting() {
    while (true) {
        // The first volley goes out at once, the pause following it.
        Shoot();
        co_await Seconds(VOLLEY_INTERVAL);
    }
}

void BossRightShooter::Shoot() {
    // Grows before firing, so the first volley is already 2 larger than the number set.
    totalProjectiles += VOLLEY_GROWTH;
    // Both ends of the range get a shot, hence one gap fewer than shots: 5 over a range of 60 give
    // a step of 15, from -30 to 30. A single shot has no gap, and the check avoids dividing by
    // zero.
    const float step = totalProjectiles > 1 ? shootRange / (totalProjectiles - 1) : 0;
    for (int i = 0; i < totalProjectiles; ++i)
        Instantiate(projectile, {instantiatePosition->Position(), -shootRange / 2 + i * step});
}

}  // namespace cinnabar
