/*
 * Drops pick-ups onto the player's own position, lets game time run, and then reads hero stats,
 * the carried counters or the "DropItem" tag to see what became of them. The tests cover drops
 * that act on contact, drops that are kept for a key press, the manager's random draw, and IDs
 * that have no row.
 */
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/drop_item_ids.h"
#include "support/game_test.h"

#include <map>

namespace cinnabar {
namespace {

class Drops : public GameTest {
protected:
    static UIDropItemCtrl& Carried() { return *UIDropItemCtrl::Instance(); }
    static bool AnyOnTheGround() { return !!FindByTag("DropItem"); }

    /// Where the player stands, who need not move to take it.
    void Drop(int id) {
        DungeonManager::Instance()->InstantiateDropItem(Body().Position(), id);
        game.Wait(1.5f);
    }
};

TEST_F(Drops, MoneyCannotBeTakenBeforeItComesDown) {
    const float money = Hero().Money();
    DungeonManager::Instance()->InstantiateDropItem(Body().Position(), DropItemIds::INGOT);
    game.Wait(0.4f);
    EXPECT_EQ(Hero().Money(), money);
    game.Wait(1.1f);
    // 0.4 s and 1.1 s add up to the 1.5 s that Drop waits, so this also shows that Drop's pause is
    // long enough for a pick-up.
    EXPECT_EQ(Hero().Money(), money + 5);
    EXPECT_FALSE(AnyOnTheGround());
}

TEST_F(Drops, AHeartWaitsUntilItIsNeededButAnOrbNeverStays) {
    Hero().SetCurrentSP(Hero().MaxSP());
    Drop(DropItemIds::SP_ORB);
    EXPECT_FALSE(AnyOnTheGround());

    Drop(DropItemIds::HEART);
    ASSERT_TRUE(AnyOnTheGround());
    Hero().SetCurrentHP(1);
    // The heart was refused at full health, so the player walks off it and back to touch it again,
    // now with room to heal: 1 becomes 2.
    for (const char* key : {"D", "A"}) {
        game.Down(key);
        game.Wait(0.6f);
        game.Up(key);
    }
    EXPECT_EQ(Hero().CurrentHP(), 2);
}

TEST_F(Drops, PillsAreCarriedUntilTheirKeyIsPressed) {
    Hero().SetCurrentHP(1);
    Drop(DropItemIds::HEALING_PILL);
    Drop(DropItemIds::SPIRIT_PILL);
    EXPECT_EQ(Hero().CurrentHP(), 1);

    game.Press("1");
    EXPECT_EQ(Hero().CurrentHP(), 3);
    EXPECT_EQ(Carried().GreenCount(), 0);
    EXPECT_EQ(Carried().BlueCount(), 1);
    game.Press("1");
    EXPECT_EQ(Hero().CurrentHP(), 3);
    EXPECT_EQ(log.Count("No Drop Item Left"), 1);
}

TEST_F(Drops, AKeyOpensOnce) {
    Drop(DropItemIds::KEY);
    EXPECT_TRUE(Carried().UseKey());
    EXPECT_FALSE(Carried().UseKey());
}

TEST_F(Drops, RandomOnesFollowTheirWeights) {
    std::map<int, int> drawn;
    for (int i = 0; i < 10000; ++i) ++drawn[DungeonManager::Instance()->GetRandomDropItem()->ID];
    const auto& rows = DungeonManager::Instance()->database.All<DropItems>();
    float total = 0;
    for (const DropItems& row : rows) total += row.probability;
    // A row of probability 0 must not be drawn even once, hence its tolerance of 0. For the
    // others, 10000 draws spread by at most 50 (the square root of 10000 * 0.5 * 0.5), so 150
    // allows at least three standard deviations.
    for (const DropItems& row : rows)
        EXPECT_NEAR(drawn[row.ID], 10000 * row.probability / total, row.probability > 0 ? 150 : 0) << row.ID;
}

TEST_F(Drops, AnIdWithoutARowGivesNothing) {
    DungeonManager::Instance()->InstantiateItem(Body().Position(), 1);
    Drop(1);
    EXPECT_FALSE(AnyOnTheGround());
    EXPECT_EQ(log.Count("there is no such"), 2);
}

}  // namespace
}  // namespace cinnabar
