/*
 * Carries a monster from its table row to its death. Start reads the row, creates the health and
 * announces the monster; hits then enter through MonsterGetHit, which filters them and leaves the
 * harm to the virtual TakeHit, and death goes through the virtual Die. Results reach the behaviour
 * tree as flags, which it can answer with its own actions. Being swallowed switches the object off
 * without ending its registration or its listening.
 */
#include "dungeon/monsters/monster_ctrl.h"

#include "combat/effects/simple_flash.h"
#include "core/framework/events.h"
#include "core/framework/sound_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/monster_normal_movement.h"
#include "dungeon/objects/drop_item_ids.h"
#include "engine/base/random.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr LayerMask TERRAIN =
    LayerMask::Of(Utilities::LAYER_MINI_MAP, Utilities::LAYER_ONE_WAY_PLATFORM, Utilities::LAYER_WALL);
constexpr float GROUND_PROBE_LENGTH = 1;
constexpr float WALL_PROBE_LENGTH = 0.5f, WALL_PROBE_WIDTH = 0.1f, WALL_PROBE_CLEARANCE = 0.05f;

constexpr auto HIT_SOUND = sounds::MONSTER_HIT;
constexpr float STAGGER_SHARE_OF_HP = 0.25f;
constexpr float KNOCK_BACK_SCALE = 100;
constexpr int SP_PER_ORB = 10;
constexpr float RANDOM_DROP_CHANCE = 0.1f;

// An id without a row stops with an error here, so callers can use the result unchecked.
const Monsters& RowOf(int id) {
    const Monsters* row = FindRow<Monsters>(id);
    if (!row) throw ContentError("there is no monster " + std::to_string(id));
    return *row;
}

}  // namespace

void MonsterCtrl::Describe(Type<MonsterCtrl>& type) {
    type.Field("id", &MonsterCtrl::id, "Monsters")
        .Field("monsterAttribute", &MonsterCtrl::monsterAttribute)
        .Field("isBoss", &MonsterCtrl::isBoss)
        .Field("canBeKnockedBack", &MonsterCtrl::canBeKnockedBack)
        .Field("invincibleTime", &MonsterCtrl::invincibleTime)
        .Field("attackInterval", &MonsterCtrl::attackInterval)
        .Field("isStartFacingPlayer", &MonsterCtrl::isStartFacingPlayer)
        .Field("hasShield", &MonsterCtrl::hasShield)
        .Field("shield", &MonsterCtrl::shield)
        .Field("simpleFlash", &MonsterCtrl::simpleFlash)
        .Field("healBuff", &MonsterCtrl::healBuff)
        .Field("onHit", &MonsterCtrl::onHit)
        .Field("forwardGroundDetector", &MonsterCtrl::forwardGroundDetector)
        .Field("backwardGroundDetector", &MonsterCtrl::backwardGroundDetector)
        .Field("forwardWallDetector", &MonsterCtrl::forwardWallDetector)
        .Method("FoundPlayer", &MonsterCtrl::FoundPlayer)
        .Method("LostPlayer", &MonsterCtrl::LostPlayer)
        .Method("StartAttack", &MonsterCtrl::StartAttack)
        .Method("JumpOutAttackState", &MonsterCtrl::JumpOutAttackState)
        .Method("MoveBackFromPlayer", &MonsterCtrl::MoveBackFromPlayer)
        .Method("StopMovingBack", &MonsterCtrl::StopMovingBack)
        .Method("ChasePlayer", &MonsterCtrl::SetLookingDirectionToPlayer)
        .Method("SetLookingDirectionToMovementAfterAttack",
                &MonsterCtrl::SetLookingDirectionToMovementAfterAttack);
}

void MonsterCtrl::Awake() {
    monsterActor = Require<CharacterActor>();
    monsterNormalMovement = Require<MonsterNormalMovement>();
    bt = Require<BehaviorTree>();
    display = Owner().Require("Animation");
}

void MonsterCtrl::OnEnable() {
    if (!isSwallowed) events::BossDead.Listen(this, &MonsterCtrl::ForceDead);
}

void MonsterCtrl::Start() {
    const Monsters& row = RowOf(id);
    // Health is filled before the monster is announced, so that listeners to the event can read
    // it.
    healthSystem = Owner().Add<HealthSystem>();
    healthSystem->Initialization(row.hp);
    atk = row.atk;
    isRegistered = true;
    events::RegisterThisMonster.EmitFrom(Owner());
    if (isStartFacingPlayer) SetLookingDirectionToPlayer();

    // A flyer never lands, and staggers at every hit.
    if (monsterActor->alwaysNotGrounded) return;
    monsterActor->landed.Add(this, &MonsterCtrl::Landed);
    monsterActor->leftGround.Add(this, &MonsterCtrl::NotGrounded);
    // A monster with 200 points staggers once the gathered damage goes beyond 50.
    maxHitValue = STAGGER_SHARE_OF_HP * healthSystem->MaxHP();
}

void MonsterCtrl::OnDisable() {
    StopAllRoutines();
    // A swallowed monster stays registered and still hears the boss's death, although its routines
    // have stopped.
    if (isSwallowed) return;
    // Start sets this, so a monster disabled before it has started does not announce a removal.
    if (isRegistered) {
        isRegistered = false;
        events::RemoveThisMonster.EmitFrom(Owner());
    }
    events::BossDead.StopListening(this);
    monsterActor->landed.RemoveAll(this);
    monsterActor->leftGround.RemoveAll(this);
}

// Returns whether the hit did harm. Subclasses change the harm through TakeHit, while the filters,
// the flash and the flags here stay the same for all.
bool MonsterCtrl::MonsterGetHit(float damage, const HitStates& states, const GameObject& hitFrom) {
    if (isInvincible) return false;
    if (!IsAlive()) return false;
    // Invoked ahead of the shield test, so a blocked blow also reaches the listeners.
    onHit.Invoke();
    if (hasShield && CheckIfBlockedByShield(hitFrom)) return false;

    // TakeHit runs first, and its result is the length in seconds of the window that follows.
    StartRoutine(InvincibleWindow(TakeHit(damage, states)));
    Flash();
    for (const auto& [name, value] : states) SetFlag(name, value);
    return true;
}

float MonsterCtrl::TakeHit(float damage, const HitStates&) {
    damage *= PlayerManager::Instance()->BossDefenceRate;
    if (healthSystem->GetHit(damage) <= 0) Die();
    PlaySound(HIT_SOUND);

    // Damage adds up over several hits. With a limit of 50, hits of 30 and 20 only reach it; one
    // more point causes the stagger, and the sum starts again from 0 without carrying the excess
    // over.
    currentHitValue += damage;
    if (currentHitValue > maxHitValue) {
        GetHit();
        currentHitValue = 0;
    }
    return invincibleTime;
}

void MonsterCtrl::MonsterHeal(float amount) {
    // The dying are past help: healed, they could be killed for their drops again.
    if (IsAlive()) healthSystem->SetCurrentHP(healthSystem->CurrentHP() + amount);
}

void MonsterCtrl::KnockBackMonster(Vec2 knockBackForce) {
    monsterActor->AddForce(knockBackForce * KNOCK_BACK_SCALE);
}

// Bypasses both invincibility and the shield, but otherwise dies in the ordinary way, drops
// included.
void MonsterCtrl::KillSelf() {
    if (!IsAlive()) return;
    onHit.Invoke();
    healthSystem->GetHit(healthSystem->CurrentHP());
    Die();
    PlaySound(HIT_SOUND);
    Flash();
}

void MonsterCtrl::SetSwallowed(bool swallowed) {
    // The flag holds through both switches, and the window after a hit ends with its routine.
    isSwallowed = true;
    // Switching the object runs OnDisable or OnEnable, and both must see the flag set. On release
    // OnEnable would otherwise listen to BossDead a second time, since the first listener was
    // kept.
    Owner().SetActive(!swallowed);
    isSwallowed = swallowed;
    isInvincible = false;
}

void MonsterCtrl::ForceDead() {
    // The boss may die after this monster was enabled but before Start gave it health.
    if (healthSystem) healthSystem->GetHit(healthSystem->CurrentHP());
    // Die is not called, so monsters that fall with the boss drop nothing and send no MonsterDead.
    SetFlag("isDead", true);
}

void MonsterCtrl::Die() {
    SetLookingDirectionToMovement();
    SetFlag("isDead", true);
    events::MonsterDead.EmitFrom(Owner());
    DropItem();
}

void MonsterCtrl::DropItem() const {
    const auto dungeon = DungeonManager::Instance();
    // Whole orbs only: a dropSP of 35 gives three, and the remaining 5 are lost.
    for (int orbs = RowOf(id).dropSP / SP_PER_ORB; orbs > 0; --orbs)
        dungeon->InstantiateDropItem(Position(), DropItemIds::SP_ORB);
    if (Random().Chance(RANDOM_DROP_CHANCE)) dungeon->InstantiateRandomDropItem(Position());
}

void MonsterCtrl::Flash() {
    if (simpleFlash) simpleFlash->Flash();
}

Routine MonsterCtrl::InvincibleWindow(float seconds) {
    isInvincible = true;
    // If the monster is disabled during this wait the routine ends here and the flag stays up,
    // which is why SetSwallowed clears it.
    co_await Seconds(seconds);
    isInvincible = false;
}

bool MonsterCtrl::CheckIfBlockedByShield(const GameObject& hitFrom) const {
    const float x = hitFrom.Position().x;
    // Blocked when the attacker is nearer to the shield than to the monster, measured along x.
    // With the monster at 0 and the shield at 1, a blow from 5 is blocked (4 against 5) and one
    // from -5 lands (6 against 5).
    return std::abs(x - shield->Position().x) < std::abs(x - Position().x);
}

void MonsterCtrl::SetFlag(std::string_view name, bool value) {
    // Trees differ in the variables they have, so a flag that this one lacks is skipped.
    if (bt->Has(name)) bt->Set(name, value);
}

void MonsterCtrl::StartAttack() {
    // The interval counts from the start of the last attack, not its end. A request that comes too
    // early is dropped, not queued.
    if (Time::Now() <= lastAttackTime + attackInterval) return;
    lastAttackTime = Time::Now();
    SetFlag("startAttack", true);
}

void MonsterCtrl::SetLookingDirectionToPlayer() {
    if (const auto player = PlayerManager::Instance()->playerActor)
        monsterNormalMovement->LookAt(player->Owner());
}

void MonsterCtrl::SetLookingDirectionToMovement() {
    monsterNormalMovement->LookAlongMovement();
}

Routine MonsterCtrl::TurnAfterAttack() {
    // The turn waits until startAttack has been lowered, so that the monster keeps its side during
    // the attack.
    co_await Until([this] { return !bt->Get<bool>("startAttack"); });
    SetLookingDirectionToMovement();
}

void MonsterCtrl::SetGraphicsRotator(bool on) {
    if (const auto rotator = display->Get<CharacterGraphicsRotator>()) rotator->SetEnabled(on);
}

bool MonsterCtrl::IsGroundBelow(const GameObject& probe) const {
    return Physics::Raycast(probe.Position(), {0, -1}, GROUND_PROBE_LENGTH, TERRAIN).has_value();
}

bool MonsterCtrl::IsOnWallHitAndFaceToWall() const {
    if (!forwardWallDetector) return SideOfWallContact() > 0;
    // Slightly shorter than the body, so that the floor it stands on, which is in the same mask,
    // is not taken for a wall.
    const Vec2 size{WALL_PROBE_WIDTH, monsterActor->BodySize().y - WALL_PROBE_CLEARANCE};
    return Physics::BoxCast(forwardWallDetector->Position(), size, Normalized(FaceDir()), WALL_PROBE_LENGTH,
                            TERRAIN)
        .has_value();
}

bool MonsterCtrl::IsHitWall() const {
    return monsterActor->WallContact().has_value();
}

float MonsterCtrl::SideOfWallContact() const {
    const auto contact = monsterActor->WallContact();
    // Positive when the wall is ahead, negative when it is behind, and 0 without contact. Facing
    // left (-1) at x = 5 with a contact at x = 4 gives 1, so the wall is ahead.
    return contact ? (contact->point.x - Position().x) * FaceDir().x : 0;
}

float MonsterCtrl::DetectionPlayer() const {
    return Distance(Position(), PlayerManager::Instance()->PlayerPosition());
}

void Shield::Describe(Type<Shield>& type) {
    type.Field("mc", &Shield::mc);
}

}  // namespace cinnabar
