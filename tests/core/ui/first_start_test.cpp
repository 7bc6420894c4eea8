/*
 * Plays through what a new player meets: the intro, the title with its links, and the tutorial
 * with its gates and its fall. Time, taps and drawings are simulated, and progress shows in the
 * active scene, the position reached and the log.
 */
#include "support/journey_test.h"

namespace cinnabar {
namespace {

class FirstStartTest : public JourneyTest {
protected:
    void WatchOpening() {
        // The wait lets the opening walk reach its conversation, which HearOut then goes through.
        // Tests that walk or draw afterwards do this first.
        game.Wait(4);
        HearOut();
    }
};

TEST_F(FirstStartTest, TheIntroLeadsToATitleThatOffersTheTutorialUntilHomeIsReached) {
    game.Restart();
    Scenes::Get().Load("Intro");
    game.Wait(5);
    // Escape must not cut the intro short: it still runs at 5 + 12.7 = 17.7 s and has given way to
    // the title by 18.2 s.
    game.Press("Escape");
    game.Wait(12.7f);
    EXPECT_EQ(Scenes::Get().Active(), "Intro");
    game.Wait(0.5f);
    ASSERT_EQ(Scenes::Get().Active(), "Start");
    Click("Canvas/Play");
    EXPECT_TRUE(Arrives("Level-1"));

    // Having been in Level0 must outlast the restart, so that Play leads there and no longer to
    // the tutorial.
    game.Scene("Level0");
    game.Restart();
    game.Scene("Start");
    Click("Canvas/Play");
    EXPECT_TRUE(Arrives("Level0"));
}

TEST_F(FirstStartTest, EachLinkOpensItsOwnPageAndTheWordsBetweenThemNone) {
    game.Scene("Start");
    // The middle of the label falls on the words between the links, with one link 90 to the left
    // and the other 90 to the right.
    const Vec2 between = Thing("Canvas/Links").Require<RectTransform>()->ScreenBox().Centre();
    game.Tap(between);
    EXPECT_EQ(log.Count("opening"), 0);
    game.Tap(between - Vec2(90, 0));
    EXPECT_EQ(log.Count("agreement.html"), 1);
    game.Tap(between + Vec2(90, 0));
    EXPECT_EQ(log.Count("privacy.html"), 1);

    const Text& links = *Thing("Canvas/Links").Require<Text>();
    game.Touch(PointerEvent::Kind::Down, between + Vec2(90, 0));
    game.Frames(1);
    EXPECT_EQ(links.heldLink, 1) << "the held link shows it";
    // Slides off the link before letting go, after which no link may stay held; -1 stands for
    // none.
    game.Touch(PointerEvent::Kind::Move, {});
    game.Touch(PointerEvent::Kind::Up, {});
    game.Frames(1);
    EXPECT_EQ(links.heldLink, -1);
}

TEST_F(FirstStartTest, TheTutorialIsPassedOnlyByDoingWhatItTeaches) {
    game.Scene("Level-1");
    EXPECT_NO_THROW(PassTutorial());
    EXPECT_TRUE(GameHandler::Instance()->HasEnterLesson());
}

TEST_F(FirstStartTest, NoDrawingOpensTheSkillGate) {
    const std::vector<Vec2> triangle{{800, 550}, {700, 380}, {900, 380}, {800, 550}};
    game.Scene("Level-1");
    WatchOpening();
    Body().Teleport({-80, 3});
    Use("FireWheel");
    // A false result means that the gate still bars the way: using the skill doesn't open the
    // drawing gate.
    EXPECT_FALSE(WalkTo(-99));
    game.Draw(triangle);
    game.Wait(0.5f);
    ASSERT_TRUE(WalkTo(-99)) << "the drawing gate has opened";
    EXPECT_FALSE(WalkTo(-114.5f)) << "walking straight on, among the sparks";
    game.Draw(triangle);
    // The drawing that opened the first gate gets 4 s to take effect here, so a late opening would
    // be noticed too.
    game.Wait(4);
    EXPECT_FALSE(WalkTo(-114.5f)) << "drawing at the skill gate";
}

TEST_F(FirstStartTest, AFallInTheTutorialOffersItAgain) {
    game.Scene("Level-1");
    WatchOpening();
    Body().Teleport({-128, 3});
    ASSERT_TRUE(game.WaitUntil([] { return At("FailInLesson").ActiveSelf(); }, 60));
    Tap("FailInLesson/Window/Accept");
    game.Wait(2);
    // Accepting starts the tutorial over, opening included. The player ends at x = -1, free to
    // walk, and the fall isn't counted as a death.
    WatchOpening();
    EXPECT_NEAR(X(), -1, 0.05f);
    EXPECT_TRUE(WalkTo(-4));
    EXPECT_EQ(GameHandler::Instance()->DeadCount(), 0);
}

}  // namespace
}  // namespace cinnabar
