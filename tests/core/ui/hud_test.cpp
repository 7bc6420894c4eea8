/*
 * Checks that the display during play follows the player's stats, the rage and the boss. Tests
 * change a value through the player or emit an event, then read which sprites, texts and boxes are
 * shown. Hearts and dash pips are turned into strings such as "##." so that a whole row can be
 * compared at once. Layout is judged by boxes in screen coordinates, where a larger y is higher
 * up.
 */
#include "combat/spells/spell_handler.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/ui/interface_test.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

namespace cinnabar {
namespace {

class Hud : public InterfaceTest {
protected:
    /// One character for each child, from the left: '#' where it shows `lit`.
    static std::string Row(const std::string& name, const std::string& lit) {
        // Anything but the `lit` sprite gives a dot, so the length of the string is also the
        // number of children.
        std::string row;
        for (const auto& child : At("UI_Fight/" + name).Children()) row += Shows(*child, lit) ? '#' : '.';
        return row;
    }
    static std::string Hearts() { return Row("Hearts", "ui/art/heart[full]"); }
    static std::string Pips() { return Row("Dashes", "ui/art/dash-pip[on]"); }
    static bool GaugeShows(int step) {
        return Shows(At("UI_Fight/Avatar/Gauge"), fmt::format("ui/art/rage-gauge[step{}]", step));
    }
};

TEST_F(Hud, HeartsRoundTheMaximumUpAndWhatIsLeftDown) {
    // 4.5 rounds up to five hearts and 2.5 down to two lit ones, so a half never shows as a full
    // heart that the player has.
    Hero().SetMaxHP(4.5f);
    Hero().SetCurrentHP(2.5f);
    EXPECT_EQ(Hearts(), "##...");
    Hero().SetMaxHP(1);
    EXPECT_EQ(Hearts(), "#");
    Hero().SetMaxHP(3);
    EXPECT_EQ(Hearts(), "##.");
}

TEST_F(Hud, AsManyHeartsAsTheStatsAllowFitOnTheScreenAndPushTheBarsDown) {
    const auto boxOf = [](const std::string& path) { return At(path).Require<RectTransform>()->ScreenBox(); };
    // The position of the bar before any change, kept for comparison with the pushed one.
    const Rect screen{{}, Host().screenSize}, bar = boxOf("UI_Fight/SPSlider");
    const auto topOfFirst = [] {
        return At("UI_Fight/Hearts").Child(0)->Require<RectTransform>()->ScreenBox().max.y;
    };
    const float top = topOfFirst();
    // Up to 10 hearts leave the bar where it is, and 11 push it down. 25 are shown as 20. The
    // final 3 checks that the bar moves back up.
    for (const float most : {10.f, 11.f, 25.f, 3.f}) {
        Hero().SetMaxHP(most);
        game.Frames(1);
        const Rect pushed = boxOf("UI_Fight/SPSlider");
        const auto hearts = At("UI_Fight/Hearts").Children();
        EXPECT_EQ(hearts.size(), std::min(most, 20.f));
        for (const auto& heart : hearts) {
            const Rect box = heart->Require<RectTransform>()->ScreenBox();
            EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << most;
            EXPECT_FALSE(box.Overlaps(pushed)) << most;
            EXPECT_FALSE(box.Overlaps(boxOf("UI_Fight/DropItems"))) << most;
        }
        // The first heart stays at its height, so further rows are added below it.
        EXPECT_EQ(topOfFirst(), top) << most;
        const bool isPushed = pushed.max.y < bar.max.y;
        EXPECT_EQ(isPushed, most > 10) << most;
        EXPECT_FALSE(boxOf("UI_Fight/DropItems").Overlaps(pushed));
    }
}

TEST_F(Hud, ANewRunStartsEveryCounterOver) {
    // Gives the counters values that a new run doesn't start with, so that one left unchanged
    // would be noticed.
    Hero().SetCurrentHP(1);
    Hero().SetCurrentSP(148);
    Hero().SetMoney(36);
    Hero().SetAvailableDashes(3);
    events::UpdateAngerStates.Emit();
    EXPECT_EQ(TextAt("UI_Fight/SPSlider/SPText"), "148");
    EXPECT_EQ(TextAt("UI_Fight/SPSlider/Money"), "36");

    game.Scene("Test0");
    EXPECT_EQ(Hearts(), std::string(Hero().MaxHP(), '#'));
    EXPECT_EQ(Pips(), std::string(Hero().AvailableDashes(), '#'));
    EXPECT_EQ(std::stof(TextAt("UI_Fight/SPSlider/SPText")), Hero().MaxSP());
    EXPECT_EQ(TextAt("UI_Fight/SPSlider/Money"), "0");
    EXPECT_TRUE(GaugeShows(0));
    // The display must still respond to the player after the change of scene, not just show the
    // right starting values.
    Hero().PlayerDeductHP();
    EXPECT_TRUE(Hearts().ends_with("#."));
}

TEST_F(Hud, PipsShowTheChargesThatAreReady) {
    Hero().SetAvailableDashes(3);
    // Three charges, less one for each press. The waits are too short for a charge to come back
    // before the next look.
    for (const char* expected : {"##.", "#.."}) {
        game.Press("K");
        EXPECT_EQ(Pips(), expected);
        game.Wait(0.25f);
    }
    Hero().playerCtrl->dashState->ReflashDash();
    EXPECT_EQ(Pips(), "###");
    // One charge is spent and has returned a second later, and the pips must follow without a
    // further press.
    game.Press("K");
    game.Wait(1);
    EXPECT_EQ(Pips(), "###");
    Hero().SetAvailableDashes(1);
    // The row keeps its three pips when the limit drops to 1; those beyond it are dark.
    EXPECT_EQ(Pips(), "#..");
}

TEST_F(Hud, TheSixthStepStartsTenSecondsOfRageThatNothingProlongs) {
    // A reference, so it shows the present state at each check below.
    const bool& isRaging = SpellHandler::Instance()->isDuringAnger;
    for (int step = 1; step <= 6; ++step) {
        // Checked before each event, so five steps are shown not to be enough. The sixth starts
        // the rage.
        EXPECT_FALSE(isRaging);
        events::UpdateAngerStates.Emit();
        EXPECT_TRUE(GaugeShows(step));
    }
    game.Wait(5.1f);
    // An event during the rage neither adds a step nor extends it. With 4.9 of the 10 s left, the
    // gauge has sunk to 6 * 0.49 = 2.94, shown as step 3.
    events::UpdateAngerStates.Emit();
    EXPECT_TRUE(GaugeShows(3));
    // The waits add up to 9.9 s, still raging, and then to 10.1 s, when it is over.
    game.Wait(4.8f);
    EXPECT_TRUE(isRaging);
    game.Wait(0.2f);
    EXPECT_FALSE(isRaging);
    EXPECT_TRUE(Shows(At("UI_Fight/Avatar/Ring"), "ui/art/avatar-ring[normal]"));
    events::UpdateAngerStates.Emit();
    // Counting starts again from nothing: the event sent during the rage wasn't saved up.
    EXPECT_TRUE(GaugeShows(1));
}

TEST_F(Hud, EveryPartOverThePlayAreaGivesWayToAShotBehindItAndStillTakesTaps) {
    const auto shot = GameObject::Create("Shot");
    // The layer marks it as a monster's shot, and as a trigger it pushes nothing that it overlaps.
    shot->SetLayer(Layers::Get().Number("MonsterShots"));
    shot->Add<BoxCollider>()->SetTrigger(true);
    const Camera& camera = *Ui().Require<Canvas>()->worldCamera;
    int parts = 0;
    for (const char* over : {"UI_Fight", "InputDevice"}) {
        for (const DrawnGraphic& part : DrawnBelow(At(over))) {
            // The part is on the screen and the shot in the world, so the centre is converted to
            // put the shot right behind it.
            shot->SetPosition(camera.ScreenToWorld(part.screenBox.Centre()));
            game.Wait(0.12f);
            // The list is fetched again because `part` holds the opacity from before the shot
            // arrived. The graphic identifies the same part in the new list.
            for (const DrawnGraphic& now : DrawnBelow(At(over))) {
                if (now.graphic == part.graphic) {
                    EXPECT_LE(now.opacity, 0.31f) << part.graphic->Owner().Path();
                }
            }
            ++parts;
        }
    }
    // Guards against passing with an almost empty list, in which the checks above would hardly
    // run.
    EXPECT_GT(parts, 30);

    const int dashes = Hero().playerCtrl->dashState->DashesLeft();
    // The button must still work after the shot has passed behind it, and the tap costs one
    // charge.
    Tap("InputDevice/Buttons/Dash");
    EXPECT_EQ(Hero().playerCtrl->dashState->DashesLeft(), dashes - 1);
    Destroy(*shot);
    game.Wait(0.35f);
    // With the shot gone, the button returns to its own opacity of 0.7, not to 1.
    EXPECT_FLOAT_EQ(DrawnBelow(At("InputDevice/Buttons/Dash")).at(0).opacity, 0.7f);
}

TEST_F(Hud, TheBossBarFillsEmptiesAndGoesWithTheScene) {
    const auto bar = At("UI_Fight/BossHP").Require<Slider>();
    events::DisplayBossHP.Emit(70001);
    EXPECT_TRUE(IsShown("UI_Fight/BossHP"));
    EXPECT_EQ(bar->Value(), RequireRow<Monsters>(70001).hp);
    // More damage than the boss may have left stops at 0; the bar doesn't go negative.
    events::UpdateBossHP.Emit(-12);
    EXPECT_EQ(bar->Value(), 0);
    // The boss belongs to the scene that is left, so its bar must not remain in the next one.
    game.Scene("Test0");
    EXPECT_FALSE(IsShown("UI_Fight/BossHP"));
}

}  // namespace
}  // namespace cinnabar
