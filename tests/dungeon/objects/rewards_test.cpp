/*
 * Spawns chests, shop slots, altars, boxes and doors from template text, plays the hero through
 * key presses and waits, and compares what ends up on the stage or in the hero's possession.
 * PlaceChest and PlaceOffer return the object under test, while the offers on the stage are read
 * back by tag as lists of ids. The hero, the UI singletons and the stage carry over from one step
 * to the next, so loops that repeat a scenario destroy what they placed or load the scene "Test0"
 * before going on.
 */
#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_manager.h"
#include "core/ui/ui_manager.h"
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/items/ui_item_ctrl.h"
#include "dungeon/level/room_manager.h"
#include "dungeon/loot_test.h"
#include "dungeon/objects/chest.h"
#include "dungeon/objects/drop_item_pick_up.h"
#include "dungeon/objects/map_object_spawner.h"
#include "dungeon/objects/shop.h"
#include "engine/animation/animator.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/graphic.h"

#include <fmt/core.h>
#include <set>

namespace cinnabar {
namespace {

class Rewards : public LootTest {
protected:
    // The code travels as the level field Integer, which is how a level tells a spawner what to
    // make. The chest is then looked up on the whole stage, so an earlier chest still standing
    // there could be returned instead.
    Ref<GameObject> PlaceChest(int code) {
        Place(fmt::format("{{extends: ChestSpawner, LevelFields: {{Integer: {}}}}}", code));
        return Stage().GetInChildren<ChestCtrl>()->Owner();
    }

    // Offer comes after the slot has been placed, and three frames pass before the slot is handed
    // back, so callers see its price, text and emptiness as they stand after those updates.
    Ref<ShopItemCtrl> PlaceOffer(int id) {
        const auto slot = Place("extends: ShopSlot", {0, 2})->Require<ShopItemCtrl>();
        slot->Offer(id);
        game.Frames(3);
        return slot;
    }
};

TEST_F(Rewards, EachChestOpensOnceItHasAppearedAndYieldsItsKind) {
    const struct {
        // The column `others` counts DropItem and Spell offers together, and a null `weapon` means
        // that no weapon may appear.
        int code;
        std::size_t items, others;
        const char* weapon;
    } cases[]{{1, 0, 2, nullptr}, {2, 0, 0, "purple"}, {3, 0, 1, nullptr},
              {4, 1, 0, "blue"},  {5, 0, 2, ""},       {6, 1, 0, "purple"}};
    for (const auto& [code, items, others, weapon] : cases) {
        SCOPED_TRACE(code);
        const auto chest = PlaceChest(code);
        // This first press comes too early and must leave the chest closed. The same key opens it
        // once 0.6 seconds have passed.
        game.Press("E");
        EXPECT_TRUE(chest->Get<ChestCtrl>());
        game.Wait(0.6f);
        game.Press("E");
        EXPECT_FALSE(chest->Get<ChestCtrl>());
        EXPECT_EQ(Offers("Item").size(), items);
        EXPECT_EQ(Offers("DropItem").size() + Offers("Spell").size(), others);
        // Asserted rather than expected, because the quality check below reads element 0 of this
        // list.
        ASSERT_EQ(Offers("Weapon").size(), weapon ? 1 : 0);
        if (weapon) {
            EXPECT_TRUE(RequireRow<Weapons>(Offers("Weapon")[0]).quality.starts_with(weapon));
        }
        game.Scene("Test0");
    }
}

TEST_F(Rewards, ASpiritChestThatStaysShutPaysNothing) {
    Give(20010);
    const auto chest = PlaceChest(5);
    game.Wait(0.6f);
    // With 10 spirit points the chest refuses, and with 11 it opens and leaves 1. So it costs 10,
    // and the hero must hold more than the cost, not just the cost itself.
    Hero().SetCurrentSP(10);
    game.Press("E");
    EXPECT_EQ(chest->Require<Animator>()->State(), "Shut");
    EXPECT_EQ(Hero().Money(), 0);
    EXPECT_EQ(UIManager::Instance()->Owner().Require("Tip/Text")->Require<Text>()->text, "灵力不足");

    Hero().SetCurrentSP(11);
    game.Press("E");
    EXPECT_EQ(Hero().CurrentSP(), 1);
    EXPECT_EQ(Hero().Money(), 5);
}

// The first round is one coin short, so both presses must leave money and slot untouched. The
// later rounds press once more after the purchase, and the money left must still equal `spare`,
// which shows that an emptied slot charges nothing further.
TEST_F(Rewards, EveryKindIsSoldForEnoughMoneyAndOnlyOnce) {
    const std::pair<int, std::function<bool()>> cases[]{
        {10001, [] { return UIDropItemCtrl::Instance()->GreenCount() == 1; }},
        {20001, [] { return UIItemCtrl::Instance()->SearchForItem(20001); }},
        {30001, [] { return SpellHandler::Instance()->CheckHaveSpell(30001); }},
        {40001, [] { return WeaponManager::Instance()->currentWeapon != nullptr; }}};
    for (const int spare : {-1, 0, 100}) {
        for (const auto& [id, isOwned] : cases) {
            SCOPED_TRACE(fmt::format("{} with {} to spare", id, spare));
            const auto slot = PlaceOffer(id);
            const int money = slot->Price() + spare;
            Hero().SetMoney(money);
            game.Press("E");
            game.Press("E");
            EXPECT_EQ(isOwned(), spare >= 0);
            EXPECT_EQ(slot->IsEmpty(), spare >= 0);
            EXPECT_EQ(Hero().Money(), spare >= 0 ? spare : money);
            // The next offer goes to the same place, so the sold or refused slot has to leave
            // first.
            Destroy(slot->Owner());
        }
        // The green count must be exactly 1 in both paying rounds, so what was bought in one round
        // must not reach the next.
        game.Scene("Test0");
    }
}

// The spell is already known and the item slots are filled up to the last one before the offers
// are made. The money is compared once, after the three attempts, so a charge for one of them
// would show there.
TEST_F(Rewards, WhatCannotBeTakenIsNotPaidFor) {
    game.Command("AddSpell 30001");
    while (UIItemCtrl::Instance()->slots.back()->IsAvailable()) Give(20002);
    Hero().SetMoney(100);
    for (const int id : {10009, 20001, 30001}) {
        const auto slot = PlaceOffer(id);
        game.Press("E");
        EXPECT_FALSE(slot->IsEmpty()) << id;
        Destroy(slot->Owner());
    }
    EXPECT_EQ(Hero().Money(), 100);
}

// The full price is 13.5 / 0.9 = 15. The label keeps the 13.5, while the charge drops the fraction
// and does not round up to 14.
TEST_F(Rewards, ADiscountShowsItsFractionButDoesNotChargeIt) {
    Hero().Discount = 0.9f;
    const auto slot = PlaceOffer(40001);
    EXPECT_EQ(slot->Owner().GetInChildren<TextRenderer>()->text, "13.5");
    EXPECT_EQ(slot->Price(), 13);
}

TEST_F(Rewards, AShopFillsItsSlotsWithEveryKindAndNothingFree) {
    std::set<std::string> kinds;
    // A kind need not be in stock at every visit: the set gathers tags over ten shops, and the
    // four kinds have to turn up somewhere among them.
    for (int visit = 0; visit < 10; ++visit) {
        const auto shop = Place("extends: Shop");
        for (const auto& slot : shop->GetAllInChildren<ShopItemCtrl>()) {
            kinds.insert(slot->Owner().Tag());
            EXPECT_GT(slot->Price(), 0);
        }
        Destroy(shop);
    }
    EXPECT_EQ(kinds.size(), 4);
}

TEST_F(Rewards, ASpawnerTellsTheKindFromTheId) {
    for (const auto& [id, tag] :
         {std::pair{10007, "DropItem"}, {20003, "Item"}, {30002, "Spell"}, {40004, "Weapon"}}) {
        // The spawner's own id is 40001, a weapon, yet the id in Integer must win. With 10007 in
        // the field, a DropItem with just that id appears.
        Place(
            fmt::format(
                "{{MapObjectSpawner: {{spawnerType: GetId, id: 40001}}, LevelFields: {{Integer: {}}}}}", id),
            {3, 1});
        EXPECT_EQ(Offers(tag), std::vector{id});
    }
    EXPECT_EQ(Place("MapObjectSpawner: {spawnerType: GetId, id: 60000}")->ChildCount(), 0);
    Place("MapObjectSpawner: {spawnerType: Item, quality: purple}");
    // The Item 20003 from the loop is still on the stage, so the newly spawned one is read from
    // the end of the list.
    EXPECT_EQ(RequireRow<Items>(Offers("Item").back()).level, 4);
}

TEST_F(Rewards, AShrineRerollsFourTimesAndSkipsSpawnersThatAreGone) {
    // This altar is destroyed before the shrine exists, and the second one is the spawner that
    // remains to be rerolled.
    Destroy(Place("extends: SpellAltar"));
    Place("extends: SpellAltar", {4, 0});
    Place("extends: SpellShrine");
    for (int roll = 0; roll < 5; ++roll) {
        const auto before = Offers("Spell");
        game.Press("E");
        game.Wait(31);
        ASSERT_EQ(Offers("Spell").size(), 1);
        // A roll shows as a changed list, so a reroll must bring a different spell from the one it
        // replaces. The fifth press, with roll = 4, must change nothing.
        EXPECT_EQ(Offers("Spell") != before, roll < 4);
    }
}

// Two refreshes must still leave a single Item. Its id is read before it is picked up, since
// taking it moves it from the stage to the inventory.
TEST_F(Rewards, ARerolledItemTakesThePlaceOfTheOldOne) {
    const auto spawner = Place("extends: ItemAltar")->GetInChildren<MapObjectSpawner>();
    for (int roll = 0; roll < 2; ++roll) {
        spawner->Refresh();
        game.Wait(1);
        ASSERT_EQ(Offers("Item").size(), 1);
    }
    const int id = Offers("Item")[0];
    game.Press("E");
    EXPECT_TRUE(UIItemCtrl::Instance()->SearchForItem(id));
    EXPECT_EQ(RequireRow<Items>(id).level, 2);
}

TEST_F(Rewards, LuckTurnsWoodenChestsIntoBetterOnes) {
    for (const auto& [luck, share] : {std::pair{0, 0.6f}, {3, 0.3f}, {7, 0.f}}) {
        // For independent draws at a share of 0.6, 300 chests give a standard deviation of about
        // 0.028, so the tolerance of 0.08 is a little under three of them. Fewer chests would need
        // a wider tolerance.
        constexpr int CHESTS = 300;
        Hero().Luck = luck;
        for (int i = 0; i < CHESTS; ++i) Instantiate("ChestSpawner", {Vec2{0, 100}});
        game.Frames(2);
        float wooden = 0;
        for (const auto& chest : Stage().GetAllInChildren<ChestCtrl>()) {
            wooden += chest->Owner().Name() == "WoodChest";
            // The chests are cleared so that the next luck value counts only its own 300.
            Destroy(chest->Owner());
        }
        EXPECT_NEAR(wooden / CHESTS, share, 0.08f) << luck;
    }
}

TEST_F(Rewards, TakingOneChallengeOfferRemovesTheOthers) {
    for (int visit = 0; visit < 6; ++visit) {
        // The offset (-10, -3) cancels Near's position (10, 3), which brings Near to the origin
        // and leaves Far four units to its right. The entries in `piles` are paths to the spawners
        // below the two altars.
        const auto room = Place(R"(
extends: Room
RoomManager: {roomType: ChallengeRoom, piles: [Near/Spawner, Far/Spawner]}
children:
  Near: {extends: ChallengeAltar, position: [10, 3]}
  Far: {extends: ChallengeAltar, position: [14, 3]}
)",
                                {-10, -3});
        // The room is made the current one before the wait, so that it is known when its offers
        // appear and one of them is taken.
        DungeonManager::Instance()->RegisterCurrentRoom(*room->Require<RoomManager>());
        game.Wait(1);
        ASSERT_EQ(room->GetAllInChildren<InteractionHint>().size(), 2);
        game.Press("E");
        // Taking the near offer must clear the hints of both, not just its own.
        EXPECT_TRUE(room->GetAllInChildren<InteractionHint>().empty());
        game.Scene("Test0");
    }
}

TEST_F(Rewards, BoxesBreakUnderTheWeaponAndSomeLeaveDrops) {
    game.Command("ChangeWeaponTo 40002 false");
    // The twelve boxes share one spot, so a single blow reaches them together, and it is enough
    // that one of them leaves a drop.
    for (int i = 0; i < 12; ++i) Place("extends: BoxSpawner", {1.5f, 0});
    ASSERT_EQ(FindAllByTag("MapObject").size(), 12);
    game.Press("J");
    game.Wait(0.3f);
    EXPECT_GT(Stage().GetAllInChildren<DropItemPickUp>().size(), 0);
    game.Wait(1);
    EXPECT_FALSE(FindByTag("MapObject"));
}

TEST_F(Rewards, AKeyDoorHoldsUntilAKeyIsSpentOnIt) {
    const float door = Place("extends: KeyDoor", {2, 0})->Position().x;
    // Without a key, pressing E beside the door must not open it, so the second walk still ends on
    // its left side.
    Walk("D", 0.5f);
    game.Press("E");
    Walk("D", 0.5f);
    EXPECT_LT(Body().Position().x, door);

    game.Command("AddDropItem 10007");
    game.Command("AddDropItem 10007");
    // Two keys and two presses: the first press spends a key, and the second must not take another
    // from a door that is already open.
    game.Press("E");
    game.Press("E");
    Walk("D", 0.5f);
    EXPECT_GT(Body().Position().x, door);
    EXPECT_EQ(UIDropItemCtrl::Instance()->Keys(), 1);
}

}  // namespace
}  // namespace cinnabar
