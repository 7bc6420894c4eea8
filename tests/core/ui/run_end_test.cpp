/*
 * Follows a run to its end by death or by victory. A death stops the clock and offers one revive;
 * declining it books the death and opens the window with the run's figures, while a win goes
 * straight to that window. Some tests emit the game's events directly in place of playing up to
 * them, and the waits run on while the game's clock is stopped.
 */
#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "core/ui/interface_test.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/template.h"
#include "engine/storage/json.h"

namespace cinnabar {
namespace {

class RunEnd : public InterfaceTest {
protected:
    static int Deaths() { return GameHandler::Instance()->DeadCount(); }
    static bool IsOffering() { return At("ReviveOffer").IsActive(); }
    // Returns once the dying has stopped the clock, for which it waits at most 5 seconds. The
    // ASSERT leaves only this helper, so the calling test goes on after a failure.
    void Die() {
        Hero().SetCurrentHP(0);
        ASSERT_TRUE(game.WaitUntil([] { return Time::Scale() == 0; }, 5));
    }
};

TEST_F(RunEnd, DecliningTheReviveBooksOneDeathAndLeadsToANewRun) {
    for (const char* id : {"20001", "20003"}) game.Command(std::string("AddItem ") + id);
    Hero().SetMoney(42);
    // Puts the start 3665 seconds back. The window shows minutes and seconds without the full
    // hour, so 01:05, and the pattern allows two more seconds for the dying.
    SceneHandler::Instance()->enterDungeonTime = Time::Now() - (61 * 60 + 5);
    const auto victim = Instantiate("70001", {Body().Position() + Vec2(12, 0)});
    game.Frames(2);
    // Counts as a kill without a fight.
    events::RemoveThisMonster.EmitFrom(victim);
    Die();
    EXPECT_TRUE(IsOffering());
    EXPECT_FALSE(IsShown("UI_Fail"));
    // The death is not booked while the offer is still open.
    EXPECT_EQ(Deaths(), 0);

    Tap("ReviveOffer/Window/Decline");
    // A repeated event after declining must neither bring the offer back nor book a second death.
    events::ShowFailUI.Emit();
    EXPECT_FALSE(IsOffering());
    EXPECT_EQ(Deaths(), 1);
    EXPECT_EQ(Dialogue::Get().Variable("死亡次数"), 1);
    EXPECT_EQ(TextAt("UI_Fail/Window/Name"), "泯然众人");
    EXPECT_THAT(TextAt("UI_Fail/Window/Duration/Value"), testing::MatchesRegex("01:0[5-7]"));
    EXPECT_EQ(TextAt("UI_Fail/Window/Kills/Value"), "1");
    EXPECT_EQ(TextAt("UI_Fail/Window/Money/Value"), "42");
    GameObject& collection = At("UI_Fail/Window/Shelf/Collection");
    EXPECT_EQ(collection.ChildCount(), 2);
    // The names count from zero, so Item1 is the second item picked up, 20003.
    EXPECT_TRUE(Shows(*collection.Require("Item1"), RequireRow<Items>(20003).icon));

    Tap("UI_Fail/Window/Home");
    game.Wait(2.5f);
    EXPECT_FALSE(Hero().IsDead() || IsShown("UI_Fail") || Ui().maskBlack);
    Die();
    Tap("ReviveOffer/Window/Decline");
    EXPECT_EQ(Deaths(), 2);
    // The reference taken in the first run is still used here: the shelf outlives the change of
    // scene and is emptied for the new run.
    EXPECT_EQ(collection.ChildCount(), 0);
    EXPECT_EQ(TextAt("UI_Fail/Window/Kills/Value"), "0");
}

TEST_F(RunEnd, TheReviveComesAfterThirtySecondsAndOnlyOnce) {
    Die();
    Tap("ReviveOffer/Window/Accept");
    EXPECT_EQ(TextAt("Countdown/Text"), "广告加载中，倒计时30s");
    game.Wait(29.5f);
    // Half a second is left and shows as 1, so the countdown rounds up.
    EXPECT_EQ(TextAt("Countdown/Text"), "广告加载中，倒计时1s");
    EXPECT_TRUE(Hero().IsDead());
    game.Wait(1);
    EXPECT_FALSE(Hero().IsDead() || IsOffering());
    EXPECT_EQ(Deaths(), 0);

    // The revive has been used, so this death leads straight to the final window.
    Die();
    EXPECT_FALSE(IsOffering());
    EXPECT_TRUE(IsShown("UI_Fail"));
}

// The frame that stops the clock still runs its physics.
TEST_F(RunEnd, ABlowInTheFrameThatStopsTheClockIsNotTaken) {
    // Stands on the hero, so that E has something to open that stops the clock.
    Instantiate("ItemShrine", {Body().Position()});
    game.Frames(2);
    for (const char* key : {"E", "Escape"}) {
        // With one point left, a single blow would be a death.
        Hero().SetCurrentHP(1);
        const auto spikes = Instantiate("Spikes", {Body().Position() + Vec2(0, 0.5f)});
        game.Down(key);
        // Exactly one frame, in which the key and the spikes both take effect.
        game.Frames(1);
        game.Up(key);
        EXPECT_EQ(Time::Scale(), 0) << key;
        EXPECT_FALSE(Hero().IsDead()) << key;
        // Must go before the clock runs again, or the spikes would strike then.
        Destroy(spikes);
        // Nothing is pressed to go on after E, so what it opened must end by itself within this
        // time. The menu opened by Escape is closed by hand.
        game.Wait(31);
        if (IsShown("UI_Setting")) game.Press("Escape");
        game.Wait(2);
        EXPECT_FALSE(Hero().IsDead() || IsOffering() || IsShown("UI_Fail")) << key;
        EXPECT_EQ(Time::Scale(), 1) << key;
    }
}

TEST_F(RunEnd, ADeathWhileTheBossChangesLiftsTheMaskFromTheOffer) {
    // This mask waits for the game's clock. With the clock stopped by a death it would cover the
    // offer for good unless the offer lifts it.
    events::BossChangeState.Emit();
    game.Frames(2);
    ASSERT_TRUE(Ui().maskBlack);
    // What the disciple's last frame of dying does.
    Time::SetScale(0);
    events::ShowFailUI.Emit();
    game.Wait(2);
    EXPECT_FALSE(Ui().maskBlack);
    Tap("ReviveOffer/Window/Decline");
    EXPECT_TRUE(IsShown("UI_Fail"));
}

TEST_F(RunEnd, AWinSkipsTheOfferAndKeepsTheSkinOnce) {
    events::PlayerSuccess.Emit();
    // A win reported twice must still store one skin.
    events::PlayerSuccess.Emit();
    game.Press("Escape");
    EXPECT_FALSE(IsOffering() || IsShown("UI_Setting"));
    EXPECT_TRUE(IsShown("UI_Fail") && At("UI_Fail/Window/Winner").IsActive());
    EXPECT_EQ(LoadValue<std::vector<std::string>>("PersonSkin").value().size(), 1);
    EXPECT_EQ(Deaths(), 0);
}

TEST_F(RunEnd, QuittingAsksFirst) {
    events::PlayerSuccess.Emit();
    game.Frames(2);
    // Declining comes first, since accepting leaves the request to quit set.
    for (const bool yes : {false, true}) {
        Tap("UI_Fail/Window/Quit");
        Tap(yes ? "/QuitDialog/Window/Accept" : "/QuitDialog/Window/Decline");
        EXPECT_EQ(Host().quitRequested, yes);
        EXPECT_TRUE(IsShown("UI_Fail") && !Stage().Find("QuitDialog"));
    }
}

}  // namespace
}  // namespace cinnabar
