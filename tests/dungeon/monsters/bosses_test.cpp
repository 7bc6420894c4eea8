/*
 * Fights the bosses in a running game and checks how their health, attack choice, music, health
 * panel and the player's record behave. Bull, horse and judge are spawned into the arena by id,
 * while the king comes with the scene "Level5" and has two phases, the first ending when his hands
 * are gone. Fights run either through Slay, which plays with real key presses until the boss
 * object disappears, or through Hit, which deals a chosen blow directly. Scene changes matter too,
 * since leaving a level is what settles whether a win is counted.
 */
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/sound_manager.h"
#include "core/ui/ui_base_panel.h"
#include "core/ui/ui_fail_panel.h"
#include "core/ui/ui_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/arena_test.h"
#include "dungeon/monsters/bosses/boss_bull.h"
#include "dungeon/monsters/bosses/boss_final.h"
#include "dungeon/monsters/bosses/boss_mouse.h"
#include "dungeon/monsters/bosses/flying_part.h"
#include "dungeon/objects/npc09_ctrl.h"
#include "engine/dialogue/dialogue.h"

#include <limits>
#include <set>

namespace cinnabar {
namespace {

using testing::ElementsAre;

class Bosses : public ArenaTest {
protected:
    static constexpr int BULL = 71001, HORSE = 71002, JUDGE = 71003;

    static GameHandler& Record() { return *GameHandler::Instance(); }
    static bool IsShown(const std::string& panel) {
        return UIManager::Instance()->Owner().Require(panel)->Require<UIBasePanel>()->IsVisible();
    }
    static Ref<BossFinalBody> King() { return Stage().GetInChildren<BossFinalBody>(); }

    // Presses a direction for four frames when the target is too far or behind. A negative gap *
    // forward means she faces away, so with a gap of 1.5, a limit of 2 and forward -1 she still
    // taps D, just to turn round. In reach and facing the target, the four frames pass without a
    // step.
    void WalkTowards(float x, float closeEnough) {
        const float gap = x - Body().Position().x;
        const bool goes = std::abs(gap) > closeEnough || gap * Body().forward < 0;
        const std::string key = gap > 0 ? "D" : "A";
        if (goes) game.Down(key);
        game.Frames(4);
        game.Up(key);
    }
    /// Chases it with the glaive, unhurt, until its object is gone.
    bool Slay(Ref<MonsterCtrl> foe) {
        // Stays on after the return, so a test that wants her hurt later has to clear it again.
        Hero().absInvinvible = true;
        game.Command("ChangeWeaponTo 40030 false");
        // The Ref turns false once the object is destroyed, which ends the chase; otherwise 180
        // seconds of game time do, and the result is then false.
        for (const float end = Time::Now() + 180; foe && Time::Now() < end;) {
            WalkTowards(foe->Position().x, 2);
            game.Press("J");
        }
        return !foe;
    }
    // Shortcut to the king's second phase. It needs "Level5" loaded, because both the hands and
    // King() are looked up in the stage.
    void EndFirstPhase() {
        for (const auto& hand : Stage().GetAllInChildren<BossAttackCtrl>()) Hit(*hand, 1500);
        ASSERT_TRUE(game.WaitUntil([] { return King()->bt->Get<bool>("isChanged"); }, 3));
        // One more frame after the flag lets the king's state follow, so callers find him in
        // "Change".
        game.Frames(1);
    }
};

TEST_F(Bosses, EachHurtsAnIdlePlayerAndFallsToTheGlaiveOnce) {
    for (const int id : {BULL, HORSE, JUDGE}) {
        SCOPED_TRACE(id);
        // Slay made her invincible in the previous round; without this reset the next boss could
        // not hurt her and the IsHurt check would time out.
        Hero().absInvinvible = false;
        Hero().SetCurrentHP(HEARTS);
        const std::string music = SoundManager::Instance()->Music();
        // The last fight may have carried her along the arena, so the side depends on where she
        // stands: 8 while her x is below 20, otherwise -8.
        const auto boss = Spawn(id, Body().Position().x < 20 ? 8 : -8);
        EXPECT_TRUE(IsShown("UI_Fight/BossHP"));
        EXPECT_TRUE(game.WaitUntil(IsHurt, 12));
        EXPECT_EQ(SoundManager::Instance()->Music(), "BackGround_Boss");
        ASSERT_TRUE(Slay(boss));
        EXPECT_FALSE(IsShown("UI_Fight/BossHP"));
        game.Wait(1.5f);
        EXPECT_TRUE(DungeonManager::Instance()->Monsters.empty());
        // The tune of the place comes back over the spoils.
        EXPECT_EQ(SoundManager::Instance()->Music(), music);
    }
    // Bull and horse each raise their own counter by exactly one. The judge is fought here as well
    // but leaves Boss3 and the success count at 0.
    EXPECT_THAT((std::array{Record().Boss1(), Record().Boss2(), Record().Boss3(), Record().SuccessCount()}),
                ElementsAre(1, 1, 0, 0));
}

TEST_F(Bosses, EveryCounterOfTheRecordStopsAtTheLargestInt) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // Each counter already stands at the maximum, so a plain increment would overflow. Comparing
    // the whole record at the end catches a change in any field.
    const SaveData full{MOST, MOST, MOST, MOST, MOST, true, MOST, {}};
    Record().ReplaceRecord(full);
    for (const int id : {BULL, HORSE}) {
        const auto boss = Spawn(id, 8);
        // The horse takes no blow past half before he has changed.
        for (int blow = 0; blow < 20 && boss->IsAlive(); ++blow) {
            // One blow is not enough for the horse: the first stops at half his health and those
            // during his change are refused, so the blow is repeated every half second, up to 20
            // times.
            Hit(*boss, 1e6f);
            game.Wait(0.5f);
        }
    }
    Instantiate("BoxedSpirit", {Body().Position() + Vec2(3, 0)});
    game.Frames(1);
    // The third hit frees the spirit, which is what raises the save count.
    for (int hit = 0; hit < 3; ++hit) Stage().GetInChildren<NPC09Ctrl>()->GetHit();

    game.Scene("Level5");
    EndFirstPhase();
    // The king refuses blows while he is in "Change", so the deadly one has to wait for the next
    // state.
    ASSERT_TRUE(game.WaitUntil([] { return StateOf(*King()) != "Change"; }, 3));
    Hit(*King(), 1e6f);
    // Leaving after his defeat counts the win.
    game.Scene("Test0");
    // Losing all health leads to the fail panel. The time scale of 0 shows that the game has
    // stopped for it before the panel is answered.
    Hero().SetCurrentHP(0);
    ASSERT_TRUE(game.WaitUntil([] { return Time::Scale() == 0; }, 5));
    UIManager::Instance()->failUI->DoNotAd();
    EXPECT_EQ(Record().saveData, full);
}

TEST_F(Bosses, TheBullDrawsByWeightAndHoldsBackWhenNothingIsAvailable) {
    const auto bull = Spawn(BULL, 8)->Require<BossBull>();
    // Neither attack can be drawn: the first is held back by its cooldown of 1000, the second by
    // asking for health down to 0.5 while the bull is unhurt. The draw must then leave startAttack
    // false.
    bull->attackTypes = {{.name = 1, .AttackCd = 1000}, {.name = 2, .AfterHp = 0.5f}};
    bull->ChooseAttackType();
    EXPECT_FALSE(bull->bt->Get<bool>("startAttack"));

    // With weights 3 and 1 the second attack is due in a quarter of the draws, 2000 / 4 = 500. The
    // standard deviation is about 19, so a margin of 70 rarely fails by chance.
    bull->attackTypes = {{.name = 1, .Probability = 3}, {.name = 2, .Probability = 1}};
    int seconds = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        bull->ChooseAttackType();
        // Adds 1 for each draw of the second attack; the name has nothing to do with time.
        seconds += bull->bt->Get<std::string>("attackType") == "Attack2";
    }
    EXPECT_NEAR(seconds, 500, 70);
}

TEST_F(Bosses, NoBlowTakesTheHorsePastHalfBeforeHeHasChanged) {
    const auto horse = Spawn(HORSE, 8);
    const float health = horse->healthSystem->CurrentHP();
    // The blow counts as landed although it is cut down: twice his health leaves exactly half.
    EXPECT_TRUE(Hit(*horse, 2 * health));
    EXPECT_EQ(horse->healthSystem->CurrentHP(), health / 2);
    // The blow at half protects him for about a second: a hit after 0.9 s is refused, one after
    // 1.1 s lands. In between he already draws from the later attacks, index 3 and up.
    game.Wait(0.9f);
    EXPECT_FALSE(Hit(*horse, 1));
    horse->ChooseAttackIndex();
    EXPECT_GE(horse->bt->Get<int>("AttackIndex"), 3);
    game.Wait(0.2f);
    // The limit at half applies once, so this blow may kill him.
    EXPECT_TRUE(Hit(*horse, 5000));
    EXPECT_FALSE(horse->IsAlive());
}

TEST_F(Bosses, TheHorseCannotBeHurtInAnyFrameOfHisRoar) {
    const auto horse = Spawn(HORSE, 8);
    Hit(*horse, horse->healthSystem->CurrentHP());
    ASSERT_TRUE(game.WaitUntil([&] { return StateOf(*horse) == "Change"; }, 5));
    const float roar = horse->Owner().GetInChildren<Animator>()->StateLength();
    // Were the roar shorter than 1.1 s, the protection that follows a blow would cover it all and
    // the loop below would prove nothing about the roar itself.
    ASSERT_GT(roar, 1.1f) << "he roars for longer than a blow keeps him safe";
    // Tries a hit in each frame and stops 0.02 s early, a little more than one frame of 1/60 s, so
    // that the last try still falls within the roar.
    for (const float start = Time::Now(); Time::Now() - start < roar - 0.02f; game.Frames(1))
        ASSERT_FALSE(Hit(*horse, 1)) << "hurt " << Time::Now() - start << " s into the roar";
    game.Wait(0.1f);
    EXPECT_TRUE(Hit(*horse, 1));
}

TEST_F(Bosses, TheJudgeMindsHisCooldownsAndCallsAssistantsAboveTheFloor) {
    const auto judge = Spawn(JUDGE, 8)->Require<BossMouse>();
    // Collects the different attacks of 100 draws. The set is sorted, so the expected names can be
    // listed in order.
    const auto drawn = [&] {
        std::set<std::string> attacks;
        for (int draw = 0; draw < 100; ++draw) {
            judge->ChooseAttackType();
            attacks.insert(judge->bt->Get<std::string>("attackType"));
        }
        return attacks;
    };
    EXPECT_THAT(drawn(), ElementsAre("Attack1", "Attack2", "Attack3"));
    // Half his health gone brings Attack4 into the draw, and after the calls below Attack3 has
    // dropped out of it.
    Hit(*judge, judge->healthSystem->CurrentHP() / 2);
    for (int call = 0; call < 8; ++call) judge->Attack3_On();
    EXPECT_THAT(drawn(), ElementsAre("Attack1", "Attack2", "Attack4"));
    game.Frames(3);
    // The judge himself and two assistants for each of the eight calls: 1 + 8 * 2 = 17.
    ASSERT_EQ(DungeonManager::Instance()->Monsters.size(), 17);
    for (const auto& monster : DungeonManager::Instance()->Monsters)
        EXPECT_GT(monster->Position().y, Body().Position().y - 0.1f);
}

TEST_F(Bosses, TheKingFallsHandsFirstAndTheFounderEndsTheRun) {
    game.Scene("Level5");
    EXPECT_TRUE(game.WaitUntil([] { return Hero().CurrentHP() < Hero().MaxHP(); }, 30));
    for (const auto& hand : Stage().GetAllInChildren<BossAttackCtrl>()) {
        // Checked before each hand is fought, so the fall of an earlier hand must not have cost
        // the king any health.
        EXPECT_EQ(King()->healthSystem->CurrentHP(), 4000);
        ASSERT_TRUE(Slay(hand));
    }
    game.Frames(3);
    // The second phase shows in the black mask and the two claws, which must vanish together with
    // the king.
    EXPECT_TRUE(UIManager::Instance()->maskBlack);
    EXPECT_EQ(Stage().GetAllInChildren<Boss3Ctrl>().size(), 2);
    ASSERT_TRUE(Slay(King()));
    EXPECT_FALSE(Stage().GetInChildren<Boss3Ctrl>());
    EXPECT_EQ(Dialogue::Get().Variable("通关次数"), 1);
    EXPECT_EQ(SoundManager::Instance()->Music(), "BackGround_Sect");

    for (int step = 0; step < 40; ++step) WalkTowards(0, 1);
    // Pages through the founder's talk until the panel opens, with a limit of 12 so that a stuck
    // dialogue fails the test instead of hanging it. The run ends on UI_Fail, yet it counts as a
    // success and not as a death.
    for (int press = 0; press < 12 && !IsShown("UI_Fail"); ++press) game.Press("E");
    EXPECT_TRUE(IsShown("UI_Fail"));
    EXPECT_THAT((std::array{Record().Boss3(), Record().SuccessCount(), Record().DeadCount()}),
                ElementsAre(1, 1, 0));
}

TEST_F(Bosses, TheKingCannotBeHurtUntilHisCrownHasFallen) {
    game.Scene("Level5");
    EndFirstPhase();
    EXPECT_EQ(StateOf(*King()), "Change");
    EXPECT_FALSE(Hit(*King(), 10));
    ASSERT_TRUE(game.WaitUntil([] { return StateOf(*King()) != "Change"; }, 3));
    EXPECT_TRUE(Hit(*King(), 10));
}

TEST_F(Bosses, TheCenserFiresThreeGrowingVolleysAndGoes) {
    game.Scene("Level5");
    Hero().absInvinvible = true;
    const auto isShooting = [] { return !!Stage().GetInChildren<BossRightShooter>(); };
    // The censer may be long in coming, hence the 240 seconds and the invincible player who
    // outlasts them.
    ASSERT_TRUE(game.WaitUntil(isShooting, 240));
    std::vector<int> volleys;
    // Reads a volley from the rise in the number of projectiles between two frames. Falling counts
    // are ignored, which also keeps the unsigned subtraction from wrapping. Room for a fourth
    // volley lets one too many show up in the result.
    for (std::size_t before = 0; isShooting() && volleys.size() < 4; game.Frames(1)) {
        const std::size_t now = FindAllByTag("MonsterProjectile").size();
        if (now > before) volleys.push_back(now - before);
        before = now;
    }
    EXPECT_THAT(volleys, ElementsAre(3, 5, 7));
}

TEST_F(Bosses, LeavingWhileTheKingLivesCountsNothing) {
    game.Scene("Level5");
    // Loading the level again leaves the king in his first phase; the change to "Test0" below
    // leaves him in his second. Neither may count as a win.
    game.Scene("Level5");
    EndFirstPhase();
    game.Scene("Test0");
    EXPECT_EQ(Record().Boss3() + Record().SuccessCount(), 0);
}

TEST_F(Bosses, AClawDoesNotSlamAPlayerInTheOtherHalf) {
    game.Scene("Level5");
    EndFirstPhase();
    for (const auto& claw : Stage().GetAllInChildren<Boss3Ctrl>()) {
        std::multiset<int> attacks;
        for (int draw = 0; draw < 6; ++draw) attacks.insert(claw->SelectAttack());
        // The halves meet at x = 0, so a positive product means that claw and player share a side.
        const bool isOnPlayersSide = claw->Position().x * Body().Position().x > 0;
        // The exact counts demand that attacks come in full rounds: six draws give each of three
        // attacks twice, or each of two three times. Independent random draws would not pass
        // reliably.
        EXPECT_EQ(attacks,
                  (isOnPlayersSide ? std::multiset{1, 1, 2, 2, 3, 3} : std::multiset{2, 2, 2, 3, 3, 3}));
    }
}

}  // namespace
}  // namespace cinnabar
