/*
 * Drives the pause menu as a player would, with keys and taps at the screen position of each
 * control, then reads the result from the live interface objects. The tests cover the stopped
 * clock, the sounds, the layout beside the minimap, restarting, quitting and the contents of the
 * pages. OpenPage presses Escape only while the menu is hidden, so it can be called again with the
 * menu open to change tabs.
 */
#include "core/framework/sound_manager.h"
#include "core/ui/interface_test.h"
#include "dungeon/level/dungeon_manager.h"

namespace cinnabar {
namespace {

using PauseMenu = InterfaceTest;

TEST_F(PauseMenu, StopsTheClockAndShowsOnePageAtATime) {
    Tap("UI_Fight/Pause");
    EXPECT_EQ(Time::Scale(), 0);
    const std::array names{"Equipments", "Spells", "Library", "Settings", "PlayerInfo"};
    for (const char* chosen : names) {
        const std::string page = OpenPage(chosen);
        // The pages are siblings, so a step up from the chosen one reaches the others.
        for (const char* name : names)
            EXPECT_EQ(IsShown(page + "/../" + name), name == chosen) << chosen << name;
    }
    Tap("UI_Setting/Window/Close");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsShown("UI_Setting"));
}

TEST_F(PauseMenu, EveryButtonIsHeard) {
    const auto sounding = [] {
        return std::ranges::count(SoundManager::Instance()->Voices(), true, &AudioPlayer::isPlaying);
    };
    const auto before = sounding();
    game.Press("Tab");
    EXPECT_EQ(sounding(), before + 1) << "the map's key";
    for (const std::string button :
         {"UI_Map/Window/Close", "UI_Setting/Window/Pages/PlayerInfo/Stats/Luck"}) {
        if (button.starts_with("UI_Setting")) OpenPage("PlayerInfo");
        // Sounds still playing from the steps before must end first. One that stopped between the
        // two counts would hide the new one.
        game.Wait(2);
        const auto before = sounding();
        Tap(button);
        EXPECT_EQ(sounding(), before + 1) << button;
    }
}

TEST_F(PauseMenu, LeavesTheMinimapClearOnEveryShapeOfScreen) {
    game.Press("Escape");
    for (const Vec2& screen : {Vec2(1024, 768), Vec2(1224, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        Resize(screen);
        // Read again after each resize, since the map's place on the screen depends on the
        // screen's shape.
        const Rect map = At("UI_Fight/MiniMap/Border").Require<RectTransform>()->ScreenBox();
        // The window, and what stands on its top edge.
        std::vector<GameObject*> edge{&At("UI_Setting/Window"), &At("UI_Setting/Window/Close")};
        for (const auto& tab : At("UI_Setting/Window/Pages/Tabs").Children()) edge.push_back(&*tab);
        for (const GameObject* thing : edge) {
            EXPECT_FALSE(thing->Require<RectTransform>()->ScreenBox().Overlaps(map))
                << thing->Path() << " at " << screen.x << " x " << screen.y;
        }
    }
}

TEST_F(PauseMenu, RestartingBeginsANewRunWithTheClockGoing) {
    // Marks the old run: a new one must start with no money.
    Hero().SetMoney(9);
    Tap(OpenPage("Settings") + "/Restart");
    // Long enough for the change of scene and for its black mask to clear.
    game.Wait(2.5f);
    EXPECT_EQ(Hero().Money(), 0);
    EXPECT_FALSE(IsShown("UI_Setting") || Ui().maskBlack);
}

TEST_F(PauseMenu, QuittingAsksFirstOnlyWhereARunWouldBeLost) {
    for (const auto& [scene, asks] : {std::pair{"Level0", false}, {"Level1", true}, {"Level5", true}}) {
        game.Scene(scene);
        Tap(OpenPage("Settings") + "/Quit");
        EXPECT_EQ(Host().quitRequested, !asks) << scene;
        if (asks) {
            // Escape must not close the menu underneath while the question is open.
            game.Press("Escape");
            EXPECT_TRUE(IsShown("UI_Setting")) << "the question stands over the menu in " << scene;
            // The leading slash starts the path at the stage instead of the interface's root,
            // because the dialog stands outside the interface.
            Tap("/QuitDialog/Window/Decline");
            EXPECT_FALSE(Host().quitRequested) << scene;
            EXPECT_TRUE(IsShown("UI_Setting") && Time::Scale() == 0) << scene;
            // The menu is still open on its Settings page after declining, so the button is tapped
            // directly.
            Tap("UI_Setting/Window/Pages/Settings/Quit");
            Tap("/QuitDialog/Window/Accept");
            EXPECT_TRUE(Host().quitRequested) << scene;
        }
        // The host keeps the request and the menu is still open; both would spill over into the
        // next scene's pass.
        Host().quitRequested = false;
        game.Press("Escape");
    }
}

TEST_F(PauseMenu, StatsAndWeaponAreAsTheyAreNowAndEveryStatIsExplained) {
    game.Command("ChangeWeaponTo 40001 false");
    game.Frames(3);
    // Values chosen for rounding: 1.56 shows one decimal as 1.6, and 2.5 shows none as 3. Rounding
    // halves to even would give 2.
    Hero().CritDamage = 1.56f;
    Hero().Luck = 2.5f;
    const std::string weaponName = OpenPage("Equipments") + "/Weapon/Title", page = OpenPage("PlayerInfo");
    EXPECT_EQ(TextAt(weaponName), RequireRow<Weapons>(40001).showName);
    EXPECT_EQ(TextAt(page + "/Stats/CritDamage/Text"), "1.6");
    EXPECT_EQ(TextAt(page + "/Stats/Luck/Text"), "3");
    // Only a lower bound, so the figure may hold more than the weapon's own speed.
    EXPECT_GE(std::stof(TextAt(page + "/Stats/AttackSpeed/Text")), RequireRow<Weapons>(40001).atkSpeed);
    for (const auto& stat : At(page + "/Stats").Children()) {
        game.Tap(stat->Position());
        EXPECT_EQ(TextAt(page + "/Details/Title"), stat->Require("Name")->Require<Text>()->text);
    }

    // The page is not opened again after the change of scene: the same texts must already tell of
    // a hero without a weapon.
    game.Scene("Test0");
    EXPECT_EQ(TextAt(page + "/Stats/AttackSpeed/Text"), "0");
    EXPECT_EQ(TextAt(weaponName), "赤手空拳");
}

TEST_F(PauseMenu, TheLibraryListsWhatCanBeHadAndReopensOnTheItems) {
    const Database& tables = DungeonManager::Instance()->database;
    const std::string page = OpenPage("Library");
    GameObject& grid = At(page + "/Shelf/Grid");

    Tap(page + "/Kinds/Weapon");
    const auto weapons = tables.Where<Weapons>(std::mem_fn(&Weapons::canGet));
    // Stops the test on a mismatch, because the cell at index 2 is used next.
    ASSERT_EQ(grid.ChildCount(), weapons.size());
    // Cells follow the order of the filtered table, so the same index must give the same weapon.
    EXPECT_TRUE(Shows(*grid.Child(2)->Child(0), weapons[2]->icon));

    Tap(page + "/Kinds/Spell");
    // The second cell is spell 30002. Its description is preceded by a line with the kind of
    // spell.
    game.Tap(grid.Child(1)->Position());
    EXPECT_EQ(TextAt(page + "/Details/Description"), "符咒类型：冲刺\n" + RequireRow<Spells>(30002).describe);

    // The shelf was left on spells. Turning to another tab and back must fill it with items again,
    // not with the last kind chosen.
    OpenPage("Settings");
    OpenPage("Library");
    EXPECT_EQ(grid.ChildCount(), tables.All<Items>().size());
}

}  // namespace
}  // namespace cinnabar
