/*
 * Plays the game by machine and checks how far it gets: a whole run from a first start to the win,
 * then the tutorial alone. The tools such runs rest on are tested as well. The walker's model of
 * movement is stepped beside the real body under the same keys, a room is walled off so that the
 * room check has something to report, and the monkey gets a short run that must stay quiet.
 */
#include "core/framework/game_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "playtest/monkey.h"
#include "playtest/pilot/visitor.h"
#include "playtest/pilot/walker.h"
#include "playtest/room_check.h"
#include "playtest/run.h"
#include "support/game_test.h"

namespace cinnabar {
namespace {

using Autopilot = GameTest;

TEST(WholeGame, AFirstStartLeadsToAWinThatTheSecondStartRemembers) {
    LogWatch log;
    Driver game({}, nullptr);
    const Json run = PlayRun(game, {.invincible = true});
    EXPECT_EQ(run["outcome"], "won") << run;
    EXPECT_EQ(run["rooms_missed"], 0);
    EXPECT_GT(run["chests"], 0);
    EXPECT_GT(run["purchases"], 0);
    EXPECT_EQ(run["returned_to"], "Level0");

    // From here on the checks look at what the restarted game holds, not at the report of the run.
    game.Restart();
    game.Scene("Start");
    Visitor visitor(game);
    visitor.Click("Canvas/Play");
    EXPECT_TRUE(visitor.Arrives("Level0"));
    const SaveData& record = GameHandler::Instance()->saveData;
    EXPECT_THAT((std::array{record.Boss1, record.Boss2, record.Boss3, record.SuccessCount}),
                testing::Each(1));
    EXPECT_FALSE(record.collections.empty());
    EXPECT_EQ(LoadValue<std::vector<std::string>>("PersonSkin").value().size(), 1);
}

TEST_F(Autopilot, PlaysTheTutorialThroughToHome) {
    const Json run = PlayRun(game, {.from = "Level-1", .until = "Level0"});
    EXPECT_EQ(run["outcome"], "arrived") << run;
    EXPECT_EQ(run["rooms_missed"], 0);
}

TEST_F(Autopilot, ItsWalkerGoesWhereThePlayerGoes) {
    const Terrain terrain = Terrain::In({{0, 0}, {66, 18}});
    const Abilities abilities = Abilities::OfPlayer();
    // Starts at the real body's feet and is never corrected afterwards, so any error adds up over
    // all four moves.
    Walker walker{.feet = Body().Position()};
    for (const Move& move : {Move{.side = 1, .jumpAt = 0, .releaseAt = 5},
                             Move{.side = 1, .turnAt = 20, .laterSide = -1, .jumpAt = 0, .secondJumpAt = 36},
                             Move{.side = -1, .shortest = 150}, Move::Dashes().back()}) {
        for (int frame = 0; !move.IsOver(frame, walker); ++frame) {
            const Keys keys = move.At(frame);
            // Letting go first makes the Down below a fresh press, even if Space was still held in
            // the frame before, as it can be at a second jump.
            if (keys.jumpPressed) game.Up("Space");
            for (const auto& [key, isHeld] : {std::pair{"A", keys.side < 0},
                                              {"D", keys.side > 0},
                                              {"Space", keys.jumpHeld},
                                              {"K", keys.dashPressed}}) {
                if (isHeld) {
                    game.Down(key);
                } else {
                    game.Up(key);
                }
            }
            game.Frames(1);
            walker.Step(keys, abilities, terrain);
            // Compared in every frame, so a failure names the first one in which the two part. The
            // count begins again with each move.
            ASSERT_LT(Distance(walker.feet, Body().Position()), 0.05f) << "in frame " << frame;
        }
    }
}

TEST_F(Autopilot, TheRoomCheckFindsAWallThatCannotBeJumped) {
    const auto room = Instantiate("levels/prison/road", {Vec2(1000, 0)});
    game.Frames(2);
    const auto wall = GameObject::Create("Wall", room)->Add<BoxCollider>();
    wall->offset = {16.5f, 9};
    wall->size = {1, 60};
    wall->FieldsChanged();
    CheckWays(*room, "road");
    // The check's findings arrive as errors in the log, so the test counts those with this phrase.
    EXPECT_GT(log.TakeErrors("no way from"), 0);
}

TEST_F(Autopilot, TheMonkeyFindsNothing) {
    RunMonkey(game, 1, 2);
}

}  // namespace
}  // namespace cinnabar
