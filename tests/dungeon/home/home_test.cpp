/*
 * Walks through the home scene and uses what stands in it: the weapon and talisman, the garden,
 * the record board, the map and the halls. Steps go through the journey helpers for walking, using
 * and tapping, and results are read from the managers, the scene's objects or the save store.
 * Doors and windows need time to open, so the waits between the steps belong to the tests.
 */
#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_manager.h"
#include "core/data/rows.h"
#include "core/framework/notices.h"
#include "dungeon/home/plant_slot.h"
#include "dungeon/home/ui_player_inventory.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/mini_map.h"
#include "dungeon/level/room_manager.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/storage/base64.h"
#include "engine/storage/json.h"
#include "support/journey_test.h"

namespace cinnabar {
namespace {

const std::string PLOTS = "Courtyard/Garden/Plots", PEACH_SLOT = "UI_PlayerInventory/Slots/10012";

class HomeTest : public JourneyTest {
protected:
    // Loads the home scene before each test body runs.
    HomeTest() { game.Scene("Level0"); }

    static PlantSlot& Plot(int index) { return *Thing(PLOTS).Child(index)->Require<PlantSlot>(); }
    // Judged by the picture the player sees.
    static bool IsWet(int index) {
        return Plot(index).Require<SpriteRenderer>()->sprite == Assets::Get<Sprite>("home/garden/plot[wet]");
    }
    static int Peaches() { return At(PEACH_SLOT).Require<UIInventorySlot>()->AmountOwned(); }

    // Opens the inventory at the plot and taps the peach. The window stays open afterwards, so a
    // further tap on the slot tries to plant again.
    void PlantPeach(int index) {
        WalkTo(Plot(index).Position().x);
        game.Press("E");
        game.Wait(0.3f);
        Tap(PEACH_SLOT);
    }
    // The wait covers the passage to the other room. A test that must act sooner calls Use itself.
    void PassDoor(const std::string& path) {
        Use(path);
        game.Wait(2);
    }
};

TEST_F(HomeTest, ArmsThePlayerOnTheWayToTheWell) {
    Use("Courtyard/Weapon");
    Use("Courtyard/Talisman");
    ASSERT_TRUE(WeaponManager::Instance()->currentWeapon);
    EXPECT_EQ(WeaponManager::Instance()->currentWeapon->quality, "white");
    EXPECT_EQ(SpellHandler::Instance()->currentSpell.size(), 1u);

    Use("Courtyard/Well");
    EXPECT_TRUE(Arrives("Level1"));
    // The weapon must come along into the first level.
    EXPECT_TRUE(WeaponManager::Instance()->currentWeapon);
}

TEST_F(HomeTest, TheCranesKeepToTheNearHillsAsTheCameraPasses) {
    const auto camera = [] { return CameraRig::Instance()->Position().x; };
    const float cameraBefore = camera(), cranesBefore = Thing("Courtyard/Cranes").Position().x,
                hillsBefore = Thing("Backdrop/Near").Position().x;
    WalkTo(30);
    const float travel = camera() - cameraBefore;
    // Without a real journey to the left the comparisons below would prove nothing.
    ASSERT_LT(travel, -20);
    EXPECT_NEAR(Thing("Courtyard/Cranes").Position().x - cranesBefore, travel / 2, 0.01f);
    // The hills also move on by whole pictures, so that they never run out.
    const float picture = Thing("Backdrop/Near/Picture").Require<SpriteRenderer>()->SpriteSize().x;
    // The remainder drops whole picture widths: a shift of half the camera's travel plus two
    // pictures leaves 0.
    EXPECT_NEAR(std::remainder(Thing("Backdrop/Near").Position().x - hillsBefore - travel / 2, picture), 0,
                0.01f);
}

TEST_F(HomeTest, TheUncleAndTheTowerGiveOnceARun) {
    // The counter stands at 6 and the gain is 6. The second round of visits must add nothing.
    Dialogue::Get().SetVariable("已经救出的符灵", 6);
    const float attack = Hero().AttackPower;
    for (int visit = 0; visit < 2; ++visit) {
        for (const char* giver : {"Courtyard/Uncle", "Courtyard/SpiritTower"}) {
            Use(giver);
            // The talk has to be over before the next giver can be used.
            HearOut();
        }
        EXPECT_EQ(Hero().AttackPower, attack + 6);
    }
}

TEST_F(HomeTest, TheRecordBoardShowsTheCounters) {
    GameHandler::Instance()->SetBoss2(7);
    Use("Courtyard/RecordBoard");
    game.Wait(0.5f);
    const std::string scroll = "Courtyard/RecordBoard/Record/Scroll";
    EXPECT_EQ(Thing(scroll + "/Horse").Require<Text>()->text, "击杀马面霸主：     7");
    std::vector<float> numbersStart;
    for (const char* line : {"Bull", "Horse", "King", "Lost", "Points"}) {
        const auto text = Thing(scroll + "/" + line).Require<Text>();
        const TextLayout laidOut(text->text, *text, text->Require<RectTransform>()->Box());
        const auto& characters = laidOut.Characters();
        // Finds the last space, after which the number starts. The base of a reverse iterator lies
        // one past its element, so one step back gives the space, and its right edge is the left
        // edge of the number.
        const auto lastSpace =
            std::ranges::find(characters | std::views::reverse, U' ', &TextLayout::Character::code);
        numbersStart.push_back(std::prev(lastSpace.base())->box.max.x);
    }
    const auto [left, right] = std::ranges::minmax(numbersStart);
    EXPECT_NEAR(left, right, 1) << "the numbers stand in one column";
    Click(scroll + "/Close");
    EXPECT_FALSE(Thing(scroll).ActiveSelf());

    // It would hang above the pause menu.
    Use("Courtyard/RecordBoard");
    game.Press("Escape");
    EXPECT_FALSE(Thing(scroll).ActiveSelf());
}

TEST_F(HomeTest, ASeedGoesIntoTheEmptyPlotUnderfootWhileThereAreAny) {
    PlantPeach(2);
    // The plot underfoot is now taken, so this tap must not spend a peach: two at first, one left.
    Tap(PEACH_SLOT);
    EXPECT_EQ(Plot(2).State(), 0);
    EXPECT_EQ(Peaches(), 1);
    PlantPeach(1);
    // The last peach went into plot 1, so this one must stay empty.
    PlantPeach(0);
    EXPECT_EQ(Plot(1).State(), 0);
    EXPECT_EQ(Plot(0).State(), PlantSlot::EMPTY);
    EXPECT_EQ(Peaches(), 0);
    // Asked directly, without the window, the empty plot refuses as well.
    EXPECT_FALSE(Plot(0).PlantSeed(RequireRow<DropItems>(10001)));

    EXPECT_TRUE(game.Command("AddInventory 10012 4"));
    EXPECT_EQ(Peaches(), 4);
    // The 4 in the command is an amount and not the number of a slot.
    EXPECT_EQ(At("UI_PlayerInventory/Slots/Fourth").Require<UIInventorySlot>()->AmountOwned(), 0);

    game.Press("Escape");
    EXPECT_FALSE(IsShown("UI_PlayerInventory"));
    // The press that closes the inventory must not open the pause menu too.
    EXPECT_FALSE(IsShown("UI_Setting"));
}

TEST_F(HomeTest, APlantGrowsWithEveryVisitUpToItsLastPhase) {
    PlantPeach(2);
    // One walk away and back is one visit. Phase 2 is the last, so the third visit changes
    // nothing.
    for (const int phase : {1, 2, 2}) {
        WalkTo(47);
        WalkTo(40);
        EXPECT_EQ(Plot(2).State(), phase);
    }
}

TEST_F(HomeTest, WaterIsCarriedFromTheWellByFingerAndByMouse) {
    WalkTo(14);
    // Turned into a screen position after the walk, because the camera moves with the player.
    const Vec2 well = OnScreen(Thing("Courtyard/Garden/Well").Position() + Vec2(0, 2));
    for (const auto& [index, pointer] : {std::pair{2, 0}, {1, PointerEvent::MOUSE}}) {
        // A finger cannot hover. The mouse resting on the well must switch the attack off
        // beforehand, or the press that takes the water would also strike.
        if (pointer == PointerEvent::MOUSE) {
            game.Touch(Kind::Move, well, pointer);
            game.Wait(0.1f);
            EXPECT_FALSE(InputManager::Instance()->PlayerMainAttack->Enabled());
        }
        EXPECT_FALSE(IsWet(index));
        game.Draw({well, OnScreen(Plot(index).Position() + Vec2(0, 4))}, pointer);
        game.Wait(1);
        EXPECT_TRUE(IsWet(index));
        EXPECT_TRUE(InputManager::Instance()->PlayerMainAttack->Enabled());
    }
    // Plot 0 got no water, so watering must not spread to its neighbours.
    EXPECT_FALSE(IsWet(0));
}

TEST_F(HomeTest, TheMapShowsTheHallsOnceVisitedAndMarksWhereThePlayerIs) {
    const auto tile = [](const std::string& room) { return Thing(room + "/MapTile").Require<MiniMapBase>(); };
    const auto marksThePlayer = [](const Ref<MiniMapBase>& tile) {
        return tile->Owner().Require("Mark")->Require<SpriteRenderer>()->sprite ==
               DungeonManager::Instance()->miniMapIcons->playerIcon;
    };
    EXPECT_TRUE(tile("Courtyard")->IsRevealed());
    EXPECT_TRUE(marksThePlayer(tile("Courtyard")));
    EXPECT_FALSE(tile("Library")->IsRevealed());

    PassDoor("Courtyard/Library/Door");
    EXPECT_TRUE(tile("Library")->IsRevealed());
    EXPECT_TRUE(marksThePlayer(tile("Library")));
    // The mark moves with the player and is not left behind in the old room.
    EXPECT_FALSE(marksThePlayer(tile("Courtyard")));
}

TEST_F(HomeTest, ThePracticeHallLendsAndTakesBack) {
    game.Command("AddSpell 30001");
    game.Command("AddSpell 30002");
    // Taken before entering, because the hall adds 9999 for the length of the stay.
    const float most = Hero().MaxSP();
    PassDoor("Courtyard/PracticeHall/Door");
    EXPECT_EQ(Hero().MaxSP(), most + 9999);
    // This spell was not given to the player above, and the hall does not show it.
    EXPECT_FALSE(Thing("PracticeHall/Practice/Spells/30003").ActiveSelf());

    Use("PracticeHall/Practice/Spells/30001");
    game.Press("E");
    EXPECT_EQ(SpellHandler::Instance()->currentSpell, std::vector{30001});
    // A weapon taken up inside the hall; the player came without one.
    game.Command("ChangeWeaponTo 40002 false");

    PassDoor("PracticeHall/Exit");
    // Back to the spell held on arrival, the later of the two added, and not the one practised
    // with.
    EXPECT_EQ(SpellHandler::Instance()->currentSpell, std::vector{30002});
    EXPECT_FALSE(WeaponManager::Instance()->currentWeapon);
    EXPECT_EQ(Hero().MaxSP(), most);
    // The current points must also come down, not stay above the restored maximum.
    EXPECT_EQ(Hero().CurrentSP(), most);
}

TEST_F(HomeTest, ARunBegunFromInsideThePracticeHallOwesItNothing) {
    game.Command("AddSpell 30001");
    PassDoor("Courtyard/PracticeHall/Door");
    // Leaves without passing the hall's exit, so what the hall lent has to be cleared by the new
    // run itself.
    game.Command("GoToLevel 0");
    game.Wait(3);
    // A wide range is enough to tell an ordinary maximum from one that still holds the extra 9999.
    EXPECT_NEAR(Hero().MaxSP(), 200, 50);
    EXPECT_TRUE(SpellHandler::Instance()->currentSpell.empty());
}

TEST_F(HomeTest, TheStrawMenStandInThePracticeHallEvenWhenThePlayerLeavesBeforeTheyRise) {
    const auto monsters = [](const std::string& hall) {
        return Thing(hall + "/RoomManager").Require<RoomManager>()->TotalMonstersInTheRoom();
    };
    // The two seconds of PassDoor would give the straw men time to rise.
    Use("Courtyard/PracticeHall/Door");
    // Arrived at the hall's exit, the player goes straight back out while the straw men are still rising.
    game.Press("E");
    ASSERT_EQ(DungeonManager::Instance()->CurrentRoomManager(),
              Thing("Courtyard/RoomManager").Get<RoomManager>());
    ASSERT_TRUE(DungeonManager::Instance()->Monsters.empty()) << "they rose before the player left";
    game.Wait(4);
    // They belong to the room that called them, even though the player stands in another by then.
    EXPECT_EQ(monsters("PracticeHall"), 3);
    EXPECT_EQ(monsters("Courtyard"), 0);
}

TEST_F(HomeTest, TheHallOfHeroesSetsAsideWhatIsNoSkinAndShowsTheLatestEightOfTheRest) {
    const std::string skin = GameHandler::SaveTextureToJson(*GameHandler::Instance()->currentSkin);
    const auto pictureOf = [](std::string png) { return Json{{"base64Texture", ToBase64(png)}}.dump(); };
    std::string claimsAMillion = Bitmap(2, 2).ToPng();
    // A PNG keeps its width and height as four-byte numbers at bytes 16 and 20. Both are
    // overwritten while the data stays that of a 2 x 2 picture. The explicit length is needed
    // because the text begins with a zero byte, at which a plain C string would end.
    for (const std::size_t at : {16, 20}) claimsAMillion.replace(at, 4, std::string("\x00\x0f\x42\x40", 4));
    // Four kinds of damage: no JSON at all, a readable picture that is no skin, a header that
    // claims too much, and bytes that are no picture.
    const std::vector<std::string> damaged{"torn", pictureOf(Bitmap(384, 512).ToPng()),
                                           pictureOf(claimsAMillion), pictureOf("plain words")};
    std::vector skins(9, skin);
    // They take places 3 to 6 of thirteen, between good skins, and the names they are kept under
    // use these places.
    skins.insert(skins.begin() + 3, damaged.begin(), damaged.end());
    SaveValue("PersonSkin", skins);

    PassDoor("Courtyard/HallOfHeroes/Door");
    // Nine good skins remain for eight stands, so none may be empty.
    for (int stand = 0; stand < 8; ++stand)
        EXPECT_TRUE(Thing("HallOfHeroes/Stands").Child(stand)->Require("Skin")->ActiveSelf()) << stand;
    // The stored list is rewritten with the good skins alone, including the ninth that has no
    // stand.
    EXPECT_EQ(LoadValue<std::vector<std::string>>("PersonSkin"), std::vector(9, skin));
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string aside = fmt::format("PersonSkin[{}].damaged-1", 3 + i);
        // Kept exactly as it was stored.
        EXPECT_EQ(SaveStore::Get().LoadText(aside), damaged[i]) << aside;
    }
    // One notice speaks for the four together, while the log has a line for each.
    ASSERT_EQ(Notices::Get().Told().size(), 1u);
    EXPECT_THAT(Notices::Get().Told()[0],
                testing::HasSubstr("英杰殿的 4 幅留影损坏，已另存为 PersonSkin[3].damaged-1、"));
    EXPECT_EQ(log.Count("it is kept as 'PersonSkin["), 4);
}

TEST_F(HomeTest, TheHallOfHeroesSetsAsideAListOfSkinsThatCannotBeRead) {
    // A list broken off inside its first string. No single skin can be picked out of it, so the
    // whole text is set aside under a name without a place number.
    SaveStore::Get().SaveText("PersonSkin", "[\"{\\\"base64");
    PassDoor("Courtyard/HallOfHeroes/Door");
    EXPECT_FALSE(Thing("HallOfHeroes/Stands").Child(0)->Require("Skin")->ActiveSelf());
    EXPECT_EQ(SaveStore::Get().LoadText("PersonSkin.damaged-1"), "[\"{\\\"base64");
    EXPECT_THAT(Notices::Get().Told(),
                testing::ElementsAre("英杰殿的留影名册损坏，已另存为 PersonSkin.damaged-1"));
}

}  // namespace
}  // namespace cinnabar
