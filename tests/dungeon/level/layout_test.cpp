/*
 * Lays out dungeons from flow assets and checks their geometry, first as plain data over many
 * seeds and then as rooms built on the stage. The data test calls LayOut directly with a seeded
 * random source, which makes each result repeatable. The stage tests go through Generate and watch
 * what happens when a layout collides with something or cannot be made at all.
 */
#include "core/framework/events.h"
#include "dungeon/level/dungeon_layout_ctrl.h"
#include "engine/level/runtime_dungeon.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

#include <set>

namespace cinnabar {
namespace {

class Layouts : public GameTest {
protected:
    static void Generate(const std::string& flow) {
        Instantiate(Assets::From<Template>(
            ParseYaml("{position: [0, 500], DungeonLayoutCtrl: {}, RuntimeDungeon: {flow: " + flow + "}}",
                      "test.yaml")
                .at(0)));
    }
};

/// Through doorways that really meet.
std::size_t CountReachable(const Layout& layout) {
    // Serves as both the queue and the record of visited rooms: indices are appended while the
    // loop runs over them, and one already present is not added again. It starts with room 0, so
    // the layout must not be empty.
    std::vector<int> reached{0};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const PlacedTile& here = layout[reached[next]];
        for (std::size_t socket = 0; socket < here.joined.size(); ++socket) {
            if (!here.joined[socket] || std::ranges::count(reached, *here.joined[socket]) > 0) continue;
            const PlacedTile& there = layout[*here.joined[socket]];
            // Looks up the neighbour's socket that is joined back to this room. If there is none
            // the index is one past the end, and the checked at() below throws instead of reading
            // beyond the sockets.
            const auto back = std::ranges::find(there.joined, reached[next]) - there.joined.begin();
            const auto &exit = here.tile->sockets[socket], &entrance = there.tile->sockets.at(back);
            // Being joined on paper is not enough: both sockets must lie on the same world point
            // and face opposite ways. A join that fails this is not followed, so the count falls
            // short of the layout's size.
            if (here.area.min + exit.position == there.area.min + entrance.position &&
                Outwards(exit.side) == -Outwards(entrance.side))
                reached.push_back(*here.joined[socket]);
        }
    }
    return reached.size();
}

TEST_F(Layouts, AThousandSeedsOfEachLevelAreConnectedCompleteAndFreeOfOverlaps) {
    struct Level {
        std::string folder;
        std::size_t fewest, most;
    };
    for (const auto& [folder, fewest, most] :
         {Level{"levels/prison/", 8, 10}, {"levels/cages/", 10, 12}, {"levels/palace/", 10, 12}}) {
        const auto flow = Assets::Get<DungeonFlow>(folder + "flow");
        std::set<std::string> everUsed;
        for (int seed = 0; seed < 1000; ++seed) {
            // Names the folder and seed in a failure, which is all that is needed to repeat that
            // layout.
            SCOPED_TRACE(folder + std::to_string(seed));
            RandomSource random(seed);
            const auto layout = flow->LayOut(random);
            ASSERT_TRUE(layout);
            ASSERT_THAT(layout->size(), testing::AllOf(testing::Ge(fewest), testing::Le(most)));
            ASSERT_EQ(CountReachable(*layout), layout->size());

            std::set<std::string> rooms;
            for (const PlacedTile& placed : *layout) {
                // insert reports false for a key already in the set, so this demands that no room
                // is used twice in one layout.
                ASSERT_TRUE(rooms.insert(placed.tile->source->key).second);
                const auto overlaps = [&](const PlacedTile& other) {
                    return other.area.Overlaps(placed.area);
                };
                // The room is compared with itself too, so one overlap is the expected count and
                // two would mean a real collision.
                ASSERT_EQ(std::ranges::count_if(*layout, overlaps), 1);
            }
            for (const char* special : {"start", "item", "shop", "challenge", "event", "boss"})
                ASSERT_TRUE(rooms.contains(folder + special)) << special;
            // Moves the keys out of rooms, so it has to come after the checks that read them.
            everUsed.merge(rooms);
        }
        // Over the thousand seeds each candidate for the second step of the main path has to turn
        // up at least once, or it could never be met in play.
        for (const DungeonTile& fight : flow->mainPath.at(1).tiles)
            EXPECT_TRUE(everUsed.contains(fight.source->key)) << fight.source->key;
    }
}

TEST_F(Layouts, ALayoutThatRunsIntoAnotherRoomIsThrownAway) {
    // In the way of one of the two places for the second room.
    Instantiate("Room", {Vec2(33, 500)});
    // The side on which the second room is placed is random, so it is tried until the occupied one
    // comes up. If both sides are equally likely, 20 tries all miss it about once in a million.
    for (int tries = 0; tries < 20 && log.Count("reset rooms") == 0; ++tries) {
        Destroy(FindByName("Object"));
        Generate("{mainPath: [{tiles: [levels/prison/boss]}, {tiles: [levels/cages/boss]}]}");
        game.Frames(1);
    }
    ASSERT_GT(log.Count("reset rooms"), 0);
    const auto dungeon = Stage().GetInChildren<RuntimeDungeon>();
    ASSERT_EQ(dungeon->Owner().ChildCount(), 2);
    // The obstacle stands at x = 33, so the layout that survives must have its second room on the
    // other side, at -33. The two children show that the rooms of the rejected attempt are gone.
    EXPECT_EQ(dungeon->AllTiles().back()->Position(), Vec2(-33, 500));
}

TEST_F(Layouts, AFlowThatCannotBeLaidOutEndsInOneErrorAndAtHome) {
    int loads = 0;
    events::NewGame.Listen(&Hero(), [&] { ++loads; });
    // Asks for exactly two rooms from a list that holds one, which no number of retries can
    // satisfy.
    Generate("{mainPath: [{tiles: [levels/prison/boss], count: [2, 2]}]}");
    game.Wait(3);
    EXPECT_EQ(log.TakeErrors("did not fit together"), 1);
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace cinnabar
