/*
 * Drives the player with simulated keys and pad buttons, steps the game by frames or seconds, and
 * reads the outcome from the body's position and velocity. The tests cover running, jumping,
 * dropping through platforms, dashing and the opening cut-scene. Timings are checked on both sides
 * of their limit, which depends on a step of a sixtieth of a second: 21 frames are the 0.35 s to
 * the apex of a jump. The place to stand and the charges left are set first, since the results
 * depend on them.
 */
#include "core/framework/cut_scene.h"
#include "core/framework/utilities.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_normal_movement_state.h"
#include "engine/dialogue/dialogue.h"
#include "support/game_test.h"

namespace cinnabar {
namespace {

/// In the training hall: the floor, and a platform from x = 13 to 18.
constexpr float FLOOR = 3, PLATFORM = 6;
const Vec2 OPEN_FLOOR{27, FLOOR}, ON_PLATFORM{17, PLATFORM};

class Movement : public GameTest {
protected:
    void Stand(Vec2 place) {
        Body().Teleport(place);
        game.Wait(0.3f);
    }
    /// The greatest height gained in the next `frames`.
    float Climb(int frames) {
        const float start = Body().Position().y;
        // Starting from the present height makes the result 0, not negative, for a player who just
        // falls.
        float top = start;
        for (int i = 0; i < frames; ++i) {
            game.Frames(1);
            top = std::fmax(top, Body().Position().y);
        }
        return top - start;
    }
    /// Whether a press of jump sends the player up within its frame.
    bool Jumps() {
        const float before = Body().velocity.y;
        game.Down("Space");
        game.Frames(1);
        game.Up("Space");
        // Compared with the speed before the press, because the player may be falling already.
        // Gravity can't raise the speed, so a gain of more than 1 has to come from a jump.
        return Body().velocity.y > before + 1;
    }
    static PlayerDashState& Dash() { return *Hero().playerCtrl->dashState; }
};

TEST_F(Movement, AKeyMovesThePlayerInItsFrameAndFullSpeedComesWithinATenth) {
    const float start = Body().Position().x;
    game.Down("D");
    game.Frames(1);
    EXPECT_GT(Body().Position().x, start);
    // With the frame above this makes 6 frames, or 0.1 s, to reach full speed. Stopping below is
    // given the same time.
    game.Frames(5);
    EXPECT_FLOAT_EQ(Body().velocity.x, Hero().MoveSpeed());
    game.Up("D");
    game.Frames(6);
    EXPECT_EQ(Body().velocity.x, 0);
}

TEST_F(Movement, AHeldJumpRisesThreeAndAHalfAndATapMuchLess) {
    Stand(OPEN_FLOOR);
    game.Down("Pad/a");
    EXPECT_NEAR(Climb(21), 3.5, 0.05);
    EXPECT_NEAR(Body().velocity.y, 0, 1) << "the apex, after 0.35 s";
    game.Up("Pad/a");

    Stand(OPEN_FLOOR);
    game.Down("Space");
    game.Up("Space");
    EXPECT_THAT(Climb(30), testing::AllOf(testing::Gt(1), testing::Lt(1.7)));
}

TEST_F(Movement, ThereIsOneAirJumpAndATenthOfGraceAfterALedge) {
    // 5 frames are 0.083 s, still within the grace, so the jump from the ledge and the air jump
    // both work. 7 frames are 0.117 s, which leaves just the air jump.
    for (const auto& [framesLate, jumps] : {std::pair{5, 2}, {7, 1}}) {
        Stand(ON_PLATFORM);
        game.Down("D");
        ASSERT_TRUE(game.WaitUntil([] { return !Body().IsGrounded(); }, 1));
        game.Up("D");
        game.Frames(framesLate);
        int made = 0;
        // The limit of 3 lets a surplus jump show up as a wrong count without looping on.
        for (; made < 3 && !Body().IsGrounded() && Jumps(); ++made) game.Frames(5);
        EXPECT_EQ(made, jumps) << framesLate << " frames late";
        game.Wait(1);
    }
}

TEST_F(Movement, APressShortlyBeforeLandingIsKept) {
    const auto fall = [&] {
        Body().Teleport(OPEN_FLOOR + Vec2(0, 4));
        game.Frames(1);
        // Uses up the jumps that are possible in the air. Otherwise the early press would be spent
        // on an air jump and would not wait for the landing.
        Hero().playerCtrl->normalMovementState->EliminateNotGroundedJumps();
    };
    fall();
    // The length of the fall is measured first, so that the presses below can be placed an exact
    // number of frames before the landing.
    int framesToLand = 0;
    for (; !Body().IsGrounded(); ++framesToLand) game.Frames(1);

    for (const auto& [framesEarly, jumps] : {std::pair{7, true}, {8, false}}) {
        fall();
        game.Frames(framesToLand - framesEarly);
        EXPECT_FALSE(Jumps());
        // Jumps() has already used one frame, so this ends 3 frames after the landing: long enough
        // for a kept press to have lifted the player off again.
        game.Frames(framesEarly + 2);
        EXPECT_EQ(!Body().IsGrounded(), jumps) << framesEarly << " frames early";
        game.Wait(1);
    }
}

TEST_F(Movement, DownAndJumpDropsThroughPlatformsOnly) {
    Stand(ON_PLATFORM);
    game.Down("S");
    // The first press drops from the platform to the floor. The second is made on the floor, which
    // must hold, and must not turn into a jump either.
    for (int press = 0; press < 2; ++press) {
        game.Frames(2);
        game.Down("Space");
        EXPECT_EQ(Climb(40), 0);
        game.Up("Space");
        EXPECT_NEAR(Body().Position().y, FLOOR, 0.05);
    }
    // Without S the same key jumps. The platform is 3 above the floor and a held jump rises 3.5,
    // so the player passes up through it and comes down on top.
    game.Up("S");
    game.Down("Space");
    game.Wait(1);
    EXPECT_NEAR(Body().Position().y, PLATFORM, 0.05) << "and a jump from below lands on it";
}

TEST_F(Movement, ADashIsInvulnerableAndCoversSixAndAHalf) {
    const float start = Body().Position().x, hearts = Hero().CurrentHP();
    game.Press("K");
    // A hit in the middle of the dash. The hearts are compared after the dash has ended.
    Hero().PlayerDeductHP();
    EXPECT_EQ(Body().Owner().Layer(), Utilities::LAYER_PLAYER_IN_THE_AIR);
    game.Wait(0.4f);
    EXPECT_NEAR(Body().Position().x - start, 6.6, 0.15);
    EXPECT_EQ(Hero().CurrentHP(), hearts);
    EXPECT_TRUE(!Hero().invincible && Body().Owner().Layer() == Utilities::LAYER_PLAYER);
}

TEST_F(Movement, ChargesAreSpentOneByOneEvenIntoAWallAndComeBackOneByOne) {
    Hero().SetAvailableDashes(2);
    Stand({2, FLOOR});
    // Turns the player towards the wall, so that the dashes have no room to move her.
    game.Press("A");
    game.Wait(0.2f);
    const Vec2 start = Body().Position();
    // Three presses for two charges: the third must not count as a dash.
    for (int press = 0; press < 3; ++press) game.Press("Left Shift");
    EXPECT_EQ(Dash().DashCount(), 2);
    EXPECT_EQ(Body().Position(), start);

    // The waits add up to 0.6, 0.7, 1.4 and 1.5 s. If the charges came back side by side, both
    // would be ready at 0.7 s.
    for (const auto& [seconds, ready] : {std::pair{0.6f, 0}, {0.1f, 1}, {0.7f, 1}, {0.1f, 2}}) {
        game.Wait(seconds);
        EXPECT_EQ(Dash().DashesLeft(), ready);
    }
}

TEST_F(Movement, TheCutSceneWalksThePlayerAndEndsInAConversation) {
    Body().Teleport({4, 40});
    // A reference, so it follows the page as the conversation opens and closes.
    const std::string& words = Dialogue::Get().CurrentPage().text;
    GameObject::Create("Opening")->Add<TimeLineCtrl>();
    // D stays down through the whole scene. It must not disturb the walk to the left, but must
    // move the player right as soon as the conversation is closed.
    game.Down("D");
    game.Wait(2.5f);
    // From x = 4 to 1.5 in 2.5 s is one unit a second, and the height of 40 is kept without
    // falling.
    EXPECT_NEAR(Distance(Body().Position(), {1.5, 40}), 0, 0.05);

    ASSERT_TRUE(game.WaitUntil([&] { return !words.empty(); }, 3));
    EXPECT_NEAR(Body().Position().x, -1, 0.05);
    game.Press("E");
    EXPECT_TRUE(words.empty() && Body().velocity.x > 0);
}

TEST_F(Movement, ThePlayersOwnWordsStayInTheSceneWhereTheyWereSaid) {
    GameObject::Create("Opening")->Add<TimeLineCtrl>();
    const std::string& words = Dialogue::Get().CurrentPage().text;
    ASSERT_TRUE(game.WaitUntil([&] { return !words.empty(); }, 8));
    game.Command("GoToLevel 1");
    game.Wait(2);
    EXPECT_EQ(words, "");
}

TEST_F(Movement, ACutSceneEndsWithTheSceneThatItBeganIn) {
    GameObject::Create("Opening")->Add<TimeLineCtrl>();
    // One second is too short for the walk to finish, so the scene changes in the middle of it.
    game.Wait(1);
    game.Scene("Start");
    game.Wait(6);
    EXPECT_EQ(Dialogue::Get().CurrentPage().text, "");
    // Put aside far to the left of the new scene, where no walk may fetch it.
    EXPECT_LT(Body().Position().x, -900) << "the walk goes on";
    EXPECT_TRUE(Hero().playerCtrl->Owner().Require("Actions")->IsActive());

    // No TimeLineCtrl is added here: the level brings its own cut-scene, which the one broken off
    // must not hinder.
    game.Scene("Level-1");
    game.Wait(6);
    EXPECT_NE(Dialogue::Get().CurrentPage().text, "") << "the next cut-scene plays whole";
}

}  // namespace
}  // namespace cinnabar
