/*
 * Checks the player's stats, damage, death and revival, targeting and skins through the shared
 * player object, with simulated time and keys where a duration matters. Stats are changed by name
 * or by setter, and the results are read back as values, counted events or logged errors. Many
 * tests first end the invincibility, since a hit within that window costs nothing and would hide
 * what is being tested. Random outcomes are repeated often enough to judge them by their spread.
 */
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/player/skin.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/template.h"
#include "engine/storage/json.h"
#include "support/game_test.h"

#include <filesystem>
#include <set>

namespace cinnabar {
namespace {

class PlayerTest : public GameTest {
protected:
    static void Set(const char* stat, float value) {
        // ChangeOnProperties takes a difference, not a value, so the present value is subtracted.
        // The result is still subject to the limits of the stat: Money can't be set above 999 this
        // way.
        Hero().ChangeOnProperties(stat, value - Hero().Stat(stat));
    }
    /// Counts an event from now on.
    const int& Counter(Event<> event) {
        // The listener keeps a reference to this entry. That works because a std::map doesn't move
        // its entries when others are added. Counting the same event twice in one test would add a
        // second listener to the same count.
        int& count = counts[event.name];
        event.Listen(&Stage(), [&count] { ++count; });
        return count;
    }

    std::map<std::string_view, int> counts;
};

TEST_F(PlayerTest, EveryRunRollsAfresh) {
    std::set<float> hearts;
    for (int run = 0; run < 40; ++run) {
        // Leftovers from an earlier run, which CreatePlayer has to clear away.
        Set("Money", 50);
        Set("AttackPower", 99);
        Hero().CreatePlayer();
        const PlayerManager& hero = Hero();
        EXPECT_EQ(hero.Strength() + hero.Agile() + hero.Wisdom(), 5);
        EXPECT_THAT(hero.AttackPower - hero.Strength(), testing::AnyOf(1, 2));
        EXPECT_EQ(hero.MoveSpeed(), 5.5f + hero.Agile() / 2);
        EXPECT_EQ(hero.AvailableDashes(), hero.Agile() >= 4 ? 2 : 1);
        EXPECT_TRUE(hero.Money() == 0 && hero.CurrentHP() == hero.MaxHP() &&
                    hero.CurrentSP() == hero.MaxSP());
        float abilities = 0;
        for (const auto element : AbilitySystem::TRAINED) abilities += hero.abilitySystem[element];
        EXPECT_THAT(abilities, testing::AllOf(testing::Gt(5), testing::Le(20)));
        // Strength of 4 or more gives one extra heart. Taking it off leaves the base roll: 6
        // hearts with Strength 4 count as 5. Over the 40 runs both 4 and 5 must turn up, and
        // nothing else.
        hearts.insert(hero.MaxHP() - (hero.Strength() >= 4));
    }
    EXPECT_THAT(hearts, testing::ElementsAre(4, 5));
}

TEST_F(PlayerTest, ChangesByNameGoThroughTheSetters) {
    // The stat is set to `from` and changed by `by`, and `watched` must then move by `change`. The
    // extra heart comes on crossing Strength 4, so 3 + 1 gives it, 4 + 1 gives no second one, and
    // 3 + 6 still gives one. Other rows meet the limits: 5000 coins stop at 999, and 1.9 dashes
    // added to 1 make 2, as fractions are dropped.
    const struct {
        const char* stat;
        float from, by;
        const char* watched;
        float change;
    } cases[] = {
        {"Strength", 3, 1, "maxHP", 1},
        {"Strength", 4, 1, "maxHP", 0},
        {"Strength", 3, 6, "maxHP", 1},
        {"Strength", 3, 6, "AttackPower", 6},
        {"Strength", 5, -5, "AttackPower", 0},
        {"Strength", 5, -2, "CritDamage", -0.2f},
        {"Agile", 1, 2, "MoveSpeed", 1},
        {"Wisdom", 3, 1, "maxSP", 1},
        {"Wisdom", 1, 2, "SpellConsumeReduction", 2},
        {"maxSP", 200, 10, "currentSP", 10},
        {"Money", 0, 5000, "Money", 999},
        {"DodgeRate", 0, 0.8f, "DodgeRate", 0.5f},
        {"AvailableDashes", 1, 1.9f, "AvailableDashes", 1},
        {"AvailableDashes", 3, 1, "AvailableDashes", 0},
    };
    for (const auto& [stat, from, by, watched, change] : cases) {
        Set(stat, from);
        // Read after the stat is set, because setting it may already move the watched one.
        const float before = Hero().Stat(watched);
        Hero().ChangeOnProperties(stat, by);
        EXPECT_NEAR(Hero().Stat(watched) - before, change, 1e-4) << stat << " from " << from << " by " << by;
    }
    // FireAbility is not reachable by this way, and names must match in upper and lower case. Both
    // are logged and change nothing else here.
    for (const char* refused : {"FireAbility", "attackpower"}) Hero().ChangeOnProperties(refused, 1);
    EXPECT_EQ(log.TakeErrors("no stat"), 2);
}

TEST_F(PlayerTest, ATimedChangeShowsAMarkAndTakesBackOnlyItsOwn) {
    const float speed = Hero().MoveSpeed();
    // Adds 2 to the speed for 1 s. The event carries the values, and the player picks them up in
    // the call below.
    events::SpellEffectOnPlayer.Set("MoveSpeed", 2, 1);
    Hero().SpellEffectOnPlayer();
    // A lasting change made while the timed one runs. Restoring the old speed at the end would
    // lose it; taking back the 2 leaves speed + 1.
    Hero().ChangeOnProperties("MoveSpeed", 1);
    EXPECT_EQ(FindByName("BuffMark")->Get<SpriteRenderer>()->color, (Color{0, 1, 1, 1}));
    game.Wait(1);
    EXPECT_TRUE(Hero().MoveSpeed() == speed + 1 && !FindByName("BuffMark"));
}

TEST_F(PlayerTest, AHitCostsOneHeartAndOpensAWindow) {
    const float full = Hero().CurrentHP();
    // The hits fall at 0, 0.95 and 1.05 s. The second is still inside the window of the first, the
    // third is past it. The 50 passed in makes no difference to the one heart lost.
    for (const auto& [seconds, lost] : {std::pair{0.f, 1}, {0.95f, 1}, {0.1f, 2}}) {
        game.Wait(seconds);
        Hero().PlayerDeductHP(50);
        EXPECT_EQ(Hero().CurrentHP(), full - lost);
    }

    Hero().SetDodgeRate(0.5f);
    const int& hits = Counter(events::PlayerGetHit);
    for (int i = 0; i < 200; ++i) {
        // Both are reset so that the 200 hits are independent. Otherwise the window after one hit
        // would swallow the next, and the hearts would run out.
        Hero().invincible = false;
        Hero().SetCurrentHP(full);
        Hero().PlayerDeductHP();
    }
    // Half of 200 is 100 with a standard deviation of about 7, so the margin of 25 is some 3.5
    // deviations and a chance failure is rare.
    EXPECT_NEAR(hits, 100, 25);
}

TEST_F(PlayerTest, FirstAidRefillsOnceAndACostNeverKills) {
    Hero().FirstAidNum = 2;
    Hero().SetCurrentHP(3);
    // 3 - 3 would leave nothing, so the cost is refused entirely. A cost of 2 leaves 1 heart,
    // which triggers the first aid.
    Hero().IgnoreAllDeductHPNotToDead(3);
    EXPECT_EQ(Hero().CurrentHP(), 3);
    Hero().IgnoreAllDeductHPNotToDead(2);
    EXPECT_TRUE(Hero().CurrentHP() == Hero().MaxHP() && Hero().FirstAidNum == 1);

    // With a maximum of 1, a refill ends on the very value that calls for first aid. One must be
    // used, not one after another until they are gone.
    Hero().FirstAidNum = 3;
    Hero().SetMaxHP(1);
    Hero().SetCurrentHP(1);
    EXPECT_EQ(Hero().FirstAidNum, 2);
}

TEST_F(PlayerTest, DeathHappensOnceAndOnlyTheReviveUndoesIt) {
    const int &deaths = Counter(events::PlayerDie), &panels = Counter(events::ShowFailUI);
    Hero().SetCurrentHP(1);
    // Ends any window still open, so that the first hit below is the deadly one.
    Hero().SetInvincibleDuration(0);
    // Neither this request for input nor the held D may move a dead player; the velocity is
    // checked after the loop.
    InputManager::Instance()->RecoverPlayerInput(0.2f);
    game.Down("D");
    for (int i = 0; i < 5; ++i) {
        Hero().PlayerDeductHP();
        // Healing by 2 must not bring the dead back: hearts stay at 0, and the five hits yield one
        // death and one panel.
        Hero().ChangeOnProperties("currentHP", 2);
        game.Wait(0.5f);
    }
    EXPECT_TRUE(deaths == 1 && panels == 1 && Time::Scale() == 0);
    EXPECT_TRUE(Hero().CurrentHP() == 0 && Body().velocity.x == 0);

    GameHandler::Instance()->WatchAdRecover();
    // The revive comes after about 30 s: still dead at 29.9, standing at 30.2. D is still held, so
    // she moves at once and her protection starts to run.
    game.Wait(29.9f);
    EXPECT_TRUE(Hero().IsDead());
    game.Wait(0.3f);
    EXPECT_GT(Body().velocity.x, 0);
    game.Up("D");
    // If she stood up at 30.0 s, these hits come 4.8 and 5.2 s later, on either side of the 5 s of
    // protection.
    for (const auto& [seconds, lost] : {std::pair{4.6f, 0}, {0.4f, 1}}) {
        game.Wait(seconds);
        Hero().PlayerDeductHP();
        EXPECT_EQ(Hero().CurrentHP(), Hero().MaxHP() - lost);
    }
}

// A player who sees only after a moment that she stands again must still have the whole span to get away.
TEST_F(PlayerTest, TheReviveProtectsFromTheFirstMoveOrAtMostFiveSecondsLater) {
    // `still` is the time she stands before moving, `protectedAfter` the protection left from the
    // move. It starts to run by itself after 5 s, so moving at 8 s leaves 5 + 5 - 8 = 2.
    const struct { float still, protectedAfter; } cases[]{{0, 5}, {3.5f, 5}, {8, 2}};
    for (const auto& [still, protectedAfter] : cases) {
        SCOPED_TRACE(still);
        Hero().SetCurrentHP(0);
        Hero().PlayerRecover();
        // Ending the ordinary window must not end the protection of the revive.
        Hero().SetInvincibleDuration(0);
        game.Wait(still);
        Hero().PlayerDeductHP();
        game.Down("A");
        // The hits come 0.2 s before and 0.2 s after the expected end.
        game.Wait(protectedAfter - 0.2f);
        Hero().PlayerDeductHP();
        EXPECT_EQ(Hero().CurrentHP(), Hero().MaxHP());
        game.Wait(0.4f);
        Hero().PlayerDeductHP();
        EXPECT_EQ(Hero().CurrentHP(), Hero().MaxHP() - 1);
        game.Up("A");
        game.Wait(0.5f);
    }
}

TEST_F(PlayerTest, TheNearestMonsterCarriesThePointerButAWallBreaksTheLock) {
    const auto monster = [](Vec2 place) {
        const auto object = Instantiate(
            Assets::From<Template>(ParseYaml("{layer: Monsters, BoxCollider: {}}", "").front()), {place});
        // Targets are looked up in this list, so a monster has to be entered by hand here, and
        // clearing the list ends the lock.
        DungeonManager::Instance()->Monsters.push_back(object);
        return object;
    };
    Body().Teleport({4, 3});
    // The player stands at x = 4, so the one behind the wall is 6 away and the one in sight 10.
    // The nearer gets the pointer, the farther the lock.
    const auto inSight = monster({14, 4}), behindWall = monster({-2, 4});
    game.Frames(2);
    EXPECT_EQ(Hero().LockedTarget, inSight);
    EXPECT_TRUE(behindWall->Find("AimPointer") && !inSight->Find("AimPointer"));

    DungeonManager::Instance()->Monsters.clear();
    game.Frames(1);
    EXPECT_FALSE(Hero().IsTargetLocked() || FindByName("AimPointer"));
}

TEST_F(PlayerTest, WinningSkinsAreKeptInOrderAndCanBeShown) {
    std::vector<Bitmap> worn;
    for (int run = 0; run < 2; ++run) {
        game.Scene("Test0");
        ASSERT_TRUE(Hero().skinLoaded && game.Command("SaveSkin"));
        // Copied in each run, to be compared with the saved picture and with the stored skins
        // later.
        worn.push_back(GameHandler::Instance()->currentSkin->Pixels());
    }
    EXPECT_NE(worn[0].pixels, worn[1].pixels);
    EXPECT_EQ(Bitmap::Load(Host().dataFolder + "/disciple.png").pixels, worn[1].pixels);

    const auto stored = LoadValue<std::vector<std::string>>("PersonSkin").value();
    ASSERT_EQ(stored.size(), 2u);
    const auto stand = Instantiate(Assets::From<Template>(
        ParseYaml("{SpriteRenderer: {}, SkinCollectionCtrl: {skin: ., hand: .}}", "").front()));
    // An entry that gives no picture must leave the sprite empty. The same stand then shows a good
    // one.
    stand->Get<SkinCollectionCtrl>()->Show(R"({"base64Texture": "AAAA"})");
    EXPECT_FALSE(stand->Get<SpriteRenderer>()->sprite);
    // The first entry is the skin of the first run, so the order is oldest first, while the
    // picture file holds the latest.
    stand->Get<SkinCollectionCtrl>()->Show(stored[0]);
    const Sprite& shown = *stand->Get<SpriteRenderer>()->sprite;
    EXPECT_EQ(shown.texture->Pixels().pixels, worn[0].pixels);
    EXPECT_EQ(shown.area.min, Assets::Get<Sprite>("player/skin/disciple[idle]")->area.min);
}

}  // namespace
}  // namespace cinnabar
