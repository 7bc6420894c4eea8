/*
 * Casts talismans in a running game and checks that their buffs change the hero and the input for
 * as long as the row says, and no longer. Most rows are made up: Cast builds one from YAML, hands
 * it to the spell handler and lets two frames pass. The tests then move time on, dash, tap or
 * start a new game, and read the values again. Hero and input are shared by all casts within a
 * test, so a buff that takes back too much or too little shows in the next reading.
 */
#include "combat/spells/spell_test.h"
#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_normal_movement_state.h"

#include <deque>

namespace cinnabar {
namespace {

class Buffs : public SpellTest {
protected:
    /// Casts a made-up row, by default with buffs that last one second.
    void Cast(const std::string& buffs, const std::string& otherColumns = "{}") {
        // The row is read in layers: these defaults first, then the columns that the test names,
        // then the buffs. A test therefore states only what differs from an instant cast of one
        // second.
        Spells& row = rows.emplace_back(ReadAs<Spells>(
            ParseYaml("{releaseType: Instant, expireType: Duration, expireCondition: 1}", "test.yaml")
                .at(0)));
        Read(ParseYaml(otherColumns, "test.yaml").at(0), row, {});
        Read(ParseYaml("{" + buffs + "}", "test.yaml").at(0), row.Buffs, {});
        Handler().ProcessSpell(row);
        game.Frames(2);
    }

    // A deque leaves its elements in place when it grows, so a row already given to the handler
    // stays valid while later casts overlap it.
    std::deque<Spells> rows;
};

TEST_F(Buffs, EachChangesItsValueAndPutsItBack) {
    const auto player = Hero().playerCtrl;
    const auto input = InputManager::Instance();
    // Taken before the first cast, since the expected values below build on the unbuffed ones.
    const float speed = Hero().MoveSpeed(), hearts = Hero().MaxHP();
    // A buff, the way to read what it changes, and the reading while it lasts. Flags pass through
    // float as well, so true reads as 1 and false as 0.
    const std::tuple<const char*, std::function<float()>, float> cases[] = {
        {"ChangeAttackPower: 4", [] { return Hero().AttackPower; }, 7},
        {"ChangeCrit: 1.5", [] { return Hero().CritRate; }, 0.5f},
        {"ChangeMoveSpeed: 2",
         [&] { return player->normalMovementState->planarMovementParameters.baseSpeedLimit; }, speed + 2},
        {"IncreaseDodgeRate: 0.25", [] { return Hero().DodgeRate(); }, 0.25f},
        {"ChangeMaxHP: 2", [] { return Hero().CurrentHP(); }, hearts + 2},
        {"ImmuneAttack: 0", [] { return Hero().invincible; }, true},
        {"IncreaseNotGroundedJump: 1.2",
         [&] { return player->normalMovementState->verticalMovementParameters.availableNotGroundedJumps; },
         3},
        {"SetDashInitialVelocity: 99", [&] { return player->dashState->initialVelocity; }, 99},
        {"SetDashDuration: 0.5", [&] { return player->dashState->duration; }, 0.5f},
        {"StopMovement: 0", [&] { return input->PlayerMovementInput->Enabled(); }, false},
        {"StopDash: 0", [&] { return input->PlayerDash->Enabled(); }, false},
    };
    // The buff lasts one second: the first reading comes shortly before its end, the second about
    // 0.1 seconds after it. The cases share one hero, so each must leave the value as it found it.
    for (const auto& [buff, read, expected] : cases) {
        const float before = read();
        Cast(buff);
        game.Wait(0.9f);
        EXPECT_NEAR(read(), expected, 1e-4) << buff;
        game.Wait(0.2f);
        EXPECT_NEAR(read(), before, 1e-4) << buff;
    }
}

TEST_F(Buffs, CostsAndGiftsStay) {
    Hero().SetCurrentHP(3);
    const float maxSP = Hero().MaxSP();
    // Two costs of 2.9 exceed the 3 HP there are, yet 1 is left. The unknown name in the middle
    // must not keep the buff after it from working.
    for (int i = 0; i < 2; ++i) Cast("ChangePlayerHP: 2.9, NoSuchBuff: 1, ChangeSPMax: 5");
    game.Wait(1.5f);
    EXPECT_EQ(Hero().CurrentHP(), 1);
    // Read after the one second has run out: both gifts of 5 are still there, and they add up.
    EXPECT_EQ(Hero().MaxSP(), maxSP + 10);
}

TEST_F(Buffs, OverlappingAndClampedOnesTakeBackOnlyWhatTheyGave) {
    // Starts close enough to the limit that a raise may not fit in full. Taking off the nominal 2
    // each time would then leave less than 19.
    Hero().SetMaxHP(19);
    Hero().SetDodgeRate(0.4f);
    const float dash = Hero().playerCtrl->dashState->initialVelocity;
    Cast("ChangeMaxHP: 2, IncreaseDodgeRate: 0.3, SetDashInitialVelocity: 80");
    game.Wait(0.5f);
    // Begins halfway through the first cast and outlasts it. If it put back the dash velocity that
    // it found, 80 would remain for good.
    Cast("ChangeMaxHP: 2, IncreaseDodgeRate: 0.3, SetDashInitialVelocity: 90");
    game.Wait(1.5f);
    EXPECT_EQ(Hero().MaxHP(), 19);
    EXPECT_FLOAT_EQ(Hero().DodgeRate(), 0.4f);
    EXPECT_FLOAT_EQ(Hero().playerCtrl->dashState->initialVelocity, dash);
}

TEST_F(Buffs, TheRowSaysWhenTheyBeginAndEnd) {
    // None of these three may touch the attack power: one waits for a click, one counts an event
    // that does not exist, and one has an expiry with no end.
    Cast("ChangeAttackPower: 1", "{releaseType: OnClick}");
    Cast("ChangeAttackPower: 1", "{expireType: Count, expireCountDownOn: Sneeze}");
    Cast("ChangeAttackPower: 1", "{expireType: Never}");
    EXPECT_EQ(Hero().AttackPower, 3);

    // This dash comes before the cast, so it must not use up one of the two that the buff counts.
    CostOf("K");
    Cast("ChangeAttackPower: 1",
         "{releaseAfter: 0.5, expireType: Count, expireCountDownOn: Dash, expireCondition: 2}");
    EXPECT_EQ(Hero().AttackPower, 3);
    // Once the delay is over the buff holds, and the counting starts: the first dash leaves one to
    // go, the second ends it.
    game.Wait(0.5f);
    CostOf("K");
    EXPECT_EQ(Hero().AttackPower, 4);
    CostOf("K");
    EXPECT_EQ(Hero().AttackPower, 3);

    // Expires after the default count of 1, so a single tap is enough.
    Cast("ChangeAttackPower: 1", "{expireType: Count, expireCountDownOn: Click}");
    EXPECT_EQ(Hero().AttackPower, 4);
    game.Tap({700, 400});
    EXPECT_EQ(Hero().AttackPower, 3);
}

TEST_F(Buffs, TheLotusGivesItsAirJumpToTheJumpThatCastIt) {
    Own(LOTUS_STEP);
    Body().Teleport({7.5f, 3.1f});
    game.Wait(0.3f);
    // Four quick presses ask for more jumps than there are. The count must stop at two, the jump
    // that casts and the one it gives.
    for (int press = 0; press < 4; ++press) {
        game.Press("Space");
        game.Wait(0.15f);
    }
    EXPECT_EQ(Hero().playerCtrl->normalMovementState->JumpCount(), 2);
}

// Its count of dashes begins while the dash that casts it is still under way.
TEST_F(Buffs, TheSwordWaveSharpensUntilTheNextDash) {
    constexpr int SWORD_WAVE = 30005;
    Own(SWORD_WAVE);
    const float crit = Hero().CritRate;
    // Read from the row's first buff, so the test follows the table when the value is tuned.
    const float raised = crit + Row(SWORD_WAVE).Buffs.at(0).second;
    // The second round shows that the first left nothing behind, neither a raised rate nor a spent
    // count.
    for (int cast = 0; cast < 2; ++cast) {
        Hero().SetCurrentSP(Hero().MaxSP());
        CostOf("K");
        EXPECT_FLOAT_EQ(Hero().CritRate, raised) << cast;
        game.Wait(5);
        EXPECT_FLOAT_EQ(Hero().CritRate, raised) << cast;
        // Without SP the next dash casts nothing, so it ends the buff and does not start a new
        // one.
        Hero().SetCurrentSP(0);
        CostOf("K");
        EXPECT_FLOAT_EQ(Hero().CritRate, crit) << cast;
    }
}

TEST_F(Buffs, NoneOutlivesItsRun) {
    Cast(
        "ChangeAttackPower: 50, ChangeMaxHP: 3, ChangeMoveSpeed: 2, SetDashDuration: 1, "
        "IncreaseNotGroundedJump: 1, StopMovement: 1, StopDash: 1");
    // Still waiting for its release when the run ends. It would last a minute, so if it did begin
    // it would show in the comparison below.
    Cast("ChangeAttackPower: 50", "{releaseAfter: 0.5, expireCondition: 60}");
    events::NewGame.Emit();
    EXPECT_TRUE(InputManager::Instance()->PlayerMovementInput->Enabled());
    EXPECT_TRUE(InputManager::Instance()->PlayerDash->Enabled());
    const auto stats = [] {
        return std::array{Hero().AttackPower, Hero().MaxHP(), Hero().MoveSpeed(),
                          Hero().playerCtrl->dashState->duration};
    };
    // Compared with what the new run starts from, not with the values before the casts. Two
    // seconds cover both the delayed release at 0.5 and the expiry at 1, either of which could
    // still change a value.
    const auto rolled = stats();
    game.Wait(2);
    EXPECT_EQ(stats(), rolled);
}

}  // namespace
}  // namespace cinnabar
