/*
 * Tries the weapons against monsters that fight back and against dummies that only add up damage.
 * The EveryWeapon tests run once for each row of the weapon table, with expectations from TRIALS
 * or, for an unlisted id, from ARMS_LENGTH. The WeaponAttack tests pin down what single weapons
 * do: attack speed, homing, combos, the button lock and the returning ring. Equip comes first in
 * each test, and a wait after Strike lets the hit land before damage is read.
 */
#include "combat/fight_test.h"
#include "combat/weapons/weapon_ctrl.h"
#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "support/table_rows.h"

namespace cinnabar {
namespace {

constexpr float TAP = 0.05f, FULL_CHARGE = 1;

struct Trial {
    int id;
    float hold;
    /// Where a monster is hit, and where it is just out of reach; `far` is 0 where no reach is known.
    float near, far;
    /// Of one attack: the player's 3, the weapon's own, and its passive script's, for each hit.
    float leastDamage, mostDamage;
};

// For 40001 the 10 is the player's 3 plus the weapon's 7: a dummy at 2.2 must take exactly that,
// and one at 3 nothing.
constexpr Trial TRIALS[]{
    {40001, TAP, 2.2f, 3, 10, 10},     {40002, TAP, 2.7f, 3.4f, 17, 17},
    {40003, TAP, 8, 13, 9, 9},         {40004, TAP, 4, 4.8f, 16, 16},
    {40005, TAP, 3, 13, 12.7f, 12.8f}, {40006, TAP, 4, 8.5f, 20, 40},
    {40007, TAP, 2.2f, 3, 18, 18},     {40008, TAP, 3, 11, 40, 50},
    {40009, TAP, 5, 9.5f, 37, 37},     {40010, FULL_CHARGE, 4.5f, 5.6f, 86, 86},
    {40030, TAP, 3, 3.7f, 40, 40},     {40031, TAP, 6, 9.5f, 29, 29},
};
/// What any weapon not listed above must do: hurt a monster at arm's length.
constexpr Trial ARMS_LENGTH{0, TAP, 2.2f, 0, 1, 1000};

/// Every row of the table, so that a new weapon is tried without a line of code.
std::vector<Trial> Trials() {
    std::vector<Trial> trials;
    for (const int id : TableIds("Weapons")) {
        const auto listed = std::ranges::find(TRIALS, id, &Trial::id);
        trials.push_back(listed != std::end(TRIALS) ? *listed : Trial{ARMS_LENGTH});
        // An unlisted weapon carries the placeholder id 0 until here.
        trials.back().id = id;
    }
    return trials;
}

class EveryWeapon : public FightTest, public testing::WithParamInterface<Trial> {};

TEST_P(EveryWeapon, KillsAMonsterThatFightsBack) {
    Equip(GetParam().id);
    const auto monster = Monster(GetParam().near);
    game.Frames(2);
    ASSERT_TRUE(monster->IsAlive());
    // The handle is tested before each use because a killed monster may already be gone. Forty
    // attacks bound the fight.
    for (int attack = 0; attack < 40 && monster && monster->IsAlive(); ++attack) {
        // The monster moves, so the player turns to its side before each strike.
        game.Press(monster->Position().x < Body().Position().x ? "A" : "D");
        Strike(GetParam().hold);
        game.Wait(0.35f);
    }
    EXPECT_FALSE(monster && monster->IsAlive());
}

TEST_P(EveryWeapon, HurtsWithinItsReachOnEitherSide) {
    const Trial& trial = GetParam();
    Equip(trial.id);
    for (const float side : {1.f, -1.f}) {
        Body().Teleport({22, Body().Position().y});
        game.Press(side > 0 ? "D" : "A");
        game.Wait(0.2f);
        for (const float distance : {trial.near, trial.far}) {
            if (distance == 0) continue;
            SCOPED_TRACE(side * distance);
            const auto dummy = Dummy(side * distance);
            Strike(trial.hold);
            game.Wait(1.5f);
            // At the far distance both bounds are 0, so any damage at all fails.
            EXPECT_GE(DamageTo(dummy), distance == trial.near ? trial.leastDamage : 0);
            EXPECT_LE(DamageTo(dummy), distance == trial.near ? trial.mostDamage : 0);
            Destroy(dummy->Owner());
        }
    }
}

// GoogleTest calls Trials while registering tests, before any fixture exists, so it cannot lean on
// a running game.
INSTANTIATE_TEST_SUITE_P(Weapons, EveryWeapon, testing::ValuesIn(Trials()),
                         [](const auto& info) { return std::to_string(info.param.id); });

using WeaponAttack = FightTest;

TEST_F(WeaponAttack, HoldingRepeatsAtASpeedThatStrengthRaises) {
    Equip(40002);
    // Adding the difference makes strength exactly 2, whatever it was.
    Hero().ChangeOnProperties("Strength", 2 - Hero().Strength());
    Hero().AttackPower = 3;
    EXPECT_NEAR(Arms().currentWeaponPrefab->Require<BehaviorTree>()->Get<float>("attackCD"), 1 / (1.5 * 1.21),
                1e-4);
    const auto dummy = Dummy(2);
    Strike(2);
    game.Wait(1);
    // The cooldown is 1 / 1.815, about 0.55 s, so a 2 s hold strikes at 0, 0.55, 1.10 and 1.65.
    EXPECT_EQ(DamageTo(dummy), 4 * 17);
}

TEST_F(WeaponAttack, OnlyAFullDrawHomesAndItDoesSoFromTheFirstArrow) {
    Equip(40005);
    const auto behind = Dummy(-5);
    Strike(FULL_CHARGE);
    game.Wait(1);
    EXPECT_EQ(DamageTo(behind), 31);
    // Damage adds up over the dummy's life, so an unchanged 31 means that the half draw missed.
    Strike(0.5f);
    game.Wait(1);
    EXPECT_EQ(DamageTo(behind), 31);
}

TEST_F(WeaponAttack, CombosEndInAStrokeOfLongerReach) {
    // 3.3 is beyond the 3 where a single stroke of 40007 misses; -3 is behind the player.
    for (const auto& [id, distance, damage] : {std::tuple{40007, 3.3f, 18}, {40030, -3.f, 40}}) {
        Equip(id);
        const auto dummy = Dummy(distance);
        for (int step = 1; step <= 3; ++step) {
            Strike(TAP);
            game.Wait(0.35f);
            EXPECT_EQ(DamageTo(dummy), step == 3 ? damage : 0) << id << " step " << step;
        }
        Destroy(dummy->Owner());
    }
}

TEST_F(WeaponAttack, ChangingWeaponsInMidStrokeGivesTheButtonBack) {
    Equip(40007);
    Strike(TAP);
    // Without a locked button at this point the last check would prove nothing.
    ASSERT_FALSE(InputManager::Instance()->PlayerMainAttack->Enabled());
    Equip(40001);
    EXPECT_TRUE(InputManager::Instance()->PlayerMainAttack->Enabled());
}

TEST_F(WeaponAttack, TheRingIsCaughtByARunningPlayerAndAfterASceneChange) {
    Equip(40006);
    const auto onHand = [] {
        return Arms().currentWeaponPrefab->Require<BehaviorTree>()->Get<int>("numOnHand");
    };
    Strike(TAP);
    EXPECT_EQ(onHand(), 0);
    game.Down("A");
    EXPECT_TRUE(game.WaitUntil([&] { return onHand() == 1; }, 1.3f));
    game.Up("A");

    game.Wait(0.3f);
    Strike(TAP);
    // Only the event is raised, while the ring is still out; no scene is loaded.
    events::NewSceneLoaded.Emit();
    game.Wait(2);
    EXPECT_EQ(onHand(), 1);
}

}  // namespace
}  // namespace cinnabar
