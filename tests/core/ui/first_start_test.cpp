#include "dungeon/monsters/monster_ctrl.h"
#include "support/journey_test.h"

namespace cinnabar {
namespace {

class FirstStartTest : public JourneyTest {
protected:
    void WatchOpening() {
        game.Wait(4);
        HearOut();
    }
    void LeapLeft(int jumps) {
        game.Down("A");
        for (int jump = 0; jump < jumps; ++jump) {
            game.Down("Space");
            game.Wait(0.33f);
            game.Up("Space");
            game.Frames(1);
        }
        game.Wait(0.3f);
        game.Up("A");
    }
    /// The way is barred until the lesson has been done.
    void Learn(const std::string& gate, const std::function<void()>& lesson) {
        const float beyond = Thing(gate).Position().x - 2;
        ASSERT_FALSE(WalkTo(beyond)) << gate;
        lesson();
        game.Wait(1);
        ASSERT_TRUE(WalkTo(beyond)) << gate;
    }
};

TEST_F(FirstStartTest, TheIntroLeadsToATitleThatOffersTheTutorialUntilHomeIsReached) {
    game.Restart();
    Scenes::Get().Load("Intro");
    game.Wait(5);
    game.Press("Escape");
    game.Wait(12.7f);
    EXPECT_EQ(Scenes::Get().Active(), "Intro");
    game.Wait(0.5f);
    ASSERT_EQ(Scenes::Get().Active(), "Start");
    Click("Canvas/Play");
    EXPECT_TRUE(Arrives("Level-1"));

    game.Scene("Level0");
    game.Restart();
    game.Scene("Start");
    Click("Canvas/Play");
    EXPECT_TRUE(Arrives("Level0"));
}

TEST_F(FirstStartTest, EachLinkOpensItsOwnPageAndTheWordsBetweenThemNone) {
    game.Scene("Start");
    const Vec2 between = Thing("Canvas/Links").Require<RectTransform>()->ScreenBox().Centre();
    game.Tap(between);
    EXPECT_EQ(log.Count("opening"), 0);
    game.Tap(between - Vec2(90, 0));
    EXPECT_EQ(log.Count("agreement.html"), 1);
    game.Tap(between + Vec2(90, 0));
    EXPECT_EQ(log.Count("privacy.html"), 1);
}

TEST_F(FirstStartTest, TheTutorialIsPassedOnlyByDoingWhatItTeaches) {
    game.Scene("Level-1");
    WatchOpening();
    EXPECT_NEAR(X(), -1, 0.05f);

    Learn("FirstGate", [&] {
        Use("Master");
        HearOut();
    });
    WalkTo(-18);
    LeapLeft(1);
    WalkTo(-26);
    LeapLeft(2);
    ASSERT_TRUE(WalkTo(-39.5f));
    ASSERT_FALSE(WalkTo(-45));
    game.Down("S");
    for (int platform = 0; platform < 2; ++platform) {
        game.Wait(0.2f);
        game.Press("Space");
        game.Wait(0.5f);
    }
    game.Up("S");
    Learn("Veil", [&] { game.Press("K"); });
    Learn("Barricade", [&] {
        Use("Sword");
        WalkTo(Thing("Barricade").Position().x + 1.2f);
        game.Down("J");
        game.Wait(2);
        game.Up("J");
    });
    Learn("DrawGate", [&] {
        Use("FireWheel");
        game.Draw({{800, 550}, {700, 380}, {900, 380}, {800, 550}});
        game.Wait(8);
    });
    Learn("SkillGate", [&] {
        Use("FireCrow");
        WalkTo(X() - 1);
        game.Press("Q");
    });

    WalkTo(-128);
    game.Wait(1.5f);
    ASSERT_EQ(Thing("Path/Fight").GetAllInChildren<MonsterCtrl>().size(), 2u);
    game.Down("J");
    EXPECT_TRUE(game.WaitUntil([] { return !Thing("Path/Fight").GetInChildren<MonsterCtrl>(); }, 30));
    game.Up("J");
    Use("Gate");
    EXPECT_TRUE(Arrives("Level0"));
    EXPECT_TRUE(GameHandler::Instance()->HasEnterLesson());
}

TEST_F(FirstStartTest, AFallInTheTutorialOffersItAgain) {
    game.Scene("Level-1");
    WatchOpening();
    Body().Teleport({-128, 3});
    ASSERT_TRUE(game.WaitUntil([] { return At("FailInLesson").ActiveSelf(); }, 60));
    Tap("FailInLesson/Window/Accept");
    game.Wait(2);
    WatchOpening();
    EXPECT_NEAR(X(), -1, 0.05f);
    EXPECT_TRUE(WalkTo(-4));
    EXPECT_EQ(GameHandler::Instance()->DeadCount(), 0);
}

}  // namespace
}  // namespace cinnabar
