/*
 * Plays through one room of the training hall, the Graveyard, from walking in to killing its
 * monsters and leaving. The tests follow the doors, the reward and the manager's events, and
 * compare the player's position with the first door to see whether it really blocks the way.
 */
#include "core/framework/events.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/room_manager.h"
#include "dungeon/monsters/arena_test.h"

namespace cinnabar {
namespace {

class Rooms : public ArenaTest {
protected:
    static constexpr float FIRST_DOOR = 66.5f;

    static DungeonManager& Dungeon() { return *DungeonManager::Instance(); }
    static RoomManager& Graveyard() {
        return *Stage().Require("Graveyard/RoomManager")->Require<RoomManager>();
    }

    void WalkIntoTheFirstFight() {
        Hero().absInvinvible = true;
        Body().Teleport({62, 3.1f});
        game.Down("D");
        // Goes four units past the door, so that the player is well inside when the doors shut,
        // and gives up after 3 s if something is in the way.
        game.WaitUntil([] { return Body().Position().x > FIRST_DOOR + 4; }, 3);
        game.Up("D");
        game.Wait(1);
    }
    void Walk(const std::string& key, float seconds) {
        game.Down(key);
        game.Wait(seconds);
        game.Up(key);
    }
    void KillAll() {
        // Iterates over a copy because each death takes a monster off the manager's list.
        for (const auto& monster : std::vector(Dungeon().Monsters))
            monster->Require<MonsterCtrl>()->KillSelf();
        game.Wait(1.5f);
    }
};

TEST_F(Rooms, TheDoorsHoldThePlayerUntilTheLastMonsterIsGone) {
    int kills = 0, newRooms = 0;
    Dungeon().KillMonster.Add(&Hero(), [&] { ++kills; });
    Dungeon().EnterANewRoom.Add(&Hero(), [&] { ++newRooms; });
    WalkIntoTheFirstFight();
    ASSERT_EQ(Graveyard().TotalMonstersInTheRoom(), 3);
    Walk("A", 1.5f);
    EXPECT_GT(Body().Position().x, FIRST_DOOR);
    EXPECT_FALSE(Graveyard().Owner().Require("Reward")->IsActive());

    KillAll();
    EXPECT_EQ(kills, 3);
    EXPECT_TRUE(Graveyard().Owner().Require("Reward")->IsActive());
    Walk("A", 1);
    EXPECT_LT(Body().Position().x, FIRST_DOOR - 2);

    // A second visit to a room already won must neither shut the doors nor bring monsters, and
    // must not count as new: newRooms stays at 1.
    WalkIntoTheFirstFight();
    EXPECT_TRUE(Graveyard().AreDoorsOpen());
    EXPECT_TRUE(Dungeon().Monsters.empty());
    EXPECT_EQ(newRooms, 1);
}

TEST_F(Rooms, AChallengeStartsWithTheFirstOfferTakenAndOnlyThen) {
    // Has to be set before the player walks in, since entering is what would start an ordinary
    // fight.
    Graveyard().roomType = RoomType::ChallengeRoom;
    WalkIntoTheFirstFight();
    EXPECT_TRUE(Graveyard().AreDoorsOpen());

    events::CheckToActivateChallengeRoom.Emit();
    game.Wait(1);
    EXPECT_FALSE(Graveyard().AreDoorsOpen());
    KillAll();
    // The same event that shut the doors before must do nothing once the challenge is won.
    events::CheckToActivateChallengeRoom.Emit();
    EXPECT_TRUE(Graveyard().AreDoorsOpen());
}

TEST_F(Rooms, MonstersThatGoWithTheirSceneAreNoKills) {
    WalkIntoTheFirstFight();
    int kills = 0;
    Dungeon().KillMonster.Add(&Dungeon(), [&] { ++kills; });
    game.Scene("Test0");
    // A scene change empties the list as kills would, but must not send the kill event, or items
    // and counters that listen to it would react.
    EXPECT_EQ(kills, 0);
    EXPECT_TRUE(Dungeon().Monsters.empty());
}

}  // namespace
}  // namespace cinnabar
