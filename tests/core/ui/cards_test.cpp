/*
 * Checks the details card, the window that compares a held weapon or talisman with an offered one,
 * and the fit of their texts. A test lays something beside the player, waits for the offer,
 * answers by key or tap, and then reads the labels and what is held. The database of the running
 * game supplies the expected names and the descriptions to measure.
 */
#include "core/ui/cards.h"
#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_manager.h"
#include "core/ui/interface_test.h"
#include "dungeon/level/dungeon_manager.h"

namespace cinnabar {
namespace {

constexpr int PEACH_SWORD = 40001, IRON_STAFF = 40002, FIRE_TRAIL = 30001, BAMBOO_LEAVES = 30002;

class Cards : public InterfaceTest {
protected:
    static int HeldWeapon() { return WeaponManager::Instance()->currentWeapon->ID; }
    void LayWeapon(int id, float distance) {
        WeaponManager::Instance()->InstantiateWeapon(Body().Position() + Vec2(distance, 0.2f), id);
        // Gives the offer time to appear before a test looks for it or presses a key.
        game.Wait(0.5f);
    }
    void WalkAway() {
        game.Down("A");
        game.Wait(0.8f);
        game.Up("A");
    }
    /// Fails when the wrapped text is taller than its box.
    static void ExpectToFit(const GameObject& label) {
        const auto text = label.Require<Text>();
        const Rect box = label.Require<RectTransform>()->Box();
        // The last character of the layout stands on the lowest line, and y grows upwards, so its
        // lower edge tells whether the text fits. An empty text has no last character; callers
        // must leave it out.
        EXPECT_GE(TextLayout(text->text, *text, box).Characters().back().box.min.y, box.min.y) << text->text;
    }
};

TEST_F(Cards, TheCardAndTheInteractButtonComeWithAnOfferAndGoWithIt) {
    for (const float side : {1.f, -1.f}) {
        // Loaded anew for each side, so that the sword taken in the first pass doesn't turn the
        // second offer into a comparison.
        game.Scene("Test0");
        LayWeapon(PEACH_SWORD, side * 0.4f);
        EXPECT_TRUE(IsShown("UI_Details"));
        // The card is on the side where the weapon lies: x = 675 for one on the right, -675 for
        // one on the left.
        EXPECT_EQ(At("UI_Details").LocalPosition(), Vec2(side * 675, 225));
        EXPECT_EQ(TextAt("UI_Details/Text_MaxSP"), "攻击速度：3.4");
        Tap("InputDevice/Buttons/Interact");
        EXPECT_EQ(HeldWeapon(), PEACH_SWORD);
        EXPECT_FALSE(IsShown("UI_Details") || At("InputDevice/Buttons/Interact").IsActive());
    }
}

TEST_F(Cards, AHeldWeaponIsOnlyGivenUpWhenThePlayerSaysSo) {
    game.Command("ChangeWeaponTo 40001 false");
    LayWeapon(IRON_STAFF, 0);
    // With a weapon in hand the key opens the comparison and swaps nothing yet.
    game.Press("E");
    EXPECT_EQ(TextAt("UI_PickUp/Window/Held/Text_Names"), RequireRow<Weapons>(PEACH_SWORD).showName);
    EXPECT_EQ(TextAt("UI_PickUp/Window/New/Text_Names"), RequireRow<Weapons>(IRON_STAFF).showName);
    Tap("UI_PickUp/Window/Keep");
    EXPECT_EQ(HeldWeapon(), PEACH_SWORD);

    // Keeping the sword left the staff on offer, so the same key opens the window again.
    game.Press("E");
    Tap("UI_PickUp/Window/Replace");
    EXPECT_EQ(HeldWeapon(), IRON_STAFF);
    EXPECT_FALSE(IsShown("UI_PickUp"));

    game.Wait(1);
    // The staff is in hand now, and the sword given up is what the window offers. Walking off must
    // close it without an answer.
    game.Press("E");
    EXPECT_TRUE(IsShown("UI_PickUp"));
    WalkAway();
    EXPECT_FALSE(IsShown("UI_PickUp"));
}

TEST_F(Cards, TheComparisonLeavesTheHeadsUpDisplayClearOnEveryShapeOfScreen) {
    game.Command("ChangeWeaponTo 40001 false");
    LayWeapon(IRON_STAFF, 0);
    game.Press("E");
    // Roughly 4:3, 16:9 and 21:9. The boxes are read after the resize, because they are in screen
    // coordinates and change with it.
    for (const Vec2& screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
        Resize(screen);
        const Rect window = At("UI_PickUp/Window").Require<RectTransform>()->ScreenBox();
        for (const char* part : {"MiniMap/Border", "SPSlider", "SPSlider/Money", "SPSlider/Keys", "Dashes",
                                 "DropItems", "Avatar", "Pause"}) {
            const GameObject& shown = At(std::string("UI_Fight/") + part);
            EXPECT_FALSE(window.Overlaps(shown.Require<RectTransform>()->ScreenBox()))
                << part << " at " << screen.x << " x " << screen.y;
        }
        // Each card stays within the window.
        for (const char* card : {"Held", "New"}) {
            const Rect box =
                At(std::string("UI_PickUp/Window/") + card).Require<RectTransform>()->ScreenBox();
            // Two opposite corners inside the window are enough, as both are upright rectangles.
            EXPECT_TRUE(window.Contains(box.min) && window.Contains(box.max)) << card;
        }
    }
}

TEST_F(Cards, TheInteractKeyComparesTalismansAndThenReplaces) {
    game.Command("AddSpell 30001");
    SpellHandler::Instance()->InstantiateSpell(Body().Position(), BAMBOO_LEAVES, nullptr);
    game.Wait(0.5f);
    game.Press("E");
    EXPECT_EQ(TextAt("UI_PickUp/Window/Held/Text_Names"), RequireRow<Spells>(FIRE_TRAIL).showName);
    EXPECT_EQ(TextAt("UI_PickUp/Window/New/Text_TriggerDescription"), "释放方式：点击冲刺");
    // While the comparison is open, a second press of the key accepts the offer. The new talisman
    // must take the old one's place, not join it.
    game.Press("E");
    EXPECT_THAT(SpellHandler::Instance()->currentSpell, testing::ElementsAre(BAMBOO_LEAVES));
}

TEST_F(Cards, EveryDescriptionFitsOnTheCard) {
    // Generic, because the four tables have different row types. The panel is filled directly from
    // type and ID, so nothing has to be laid in the world.
    const auto check = [](const std::string& type, const auto& rows) {
        for (const auto& row : rows) {
            At("UI_Details").Require<UIDetailPanel>()->SetUpPanelDetails(type, row.ID);
            // Rows without a description are skipped, since ExpectToFit needs at least one
            // character.
            if (!row.describe.empty()) ExpectToFit(At("UI_Details/Text_Description"));
        }
    };
    const Database& tables = DungeonManager::Instance()->database;
    check("Item", tables.All<Items>());
    check("DropItem", tables.All<DropItems>());
    check("Weapon", tables.All<Weapons>());
    check("Spell", tables.All<Spells>());
}

}  // namespace
}  // namespace cinnabar
