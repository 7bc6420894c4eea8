/*
 * Plays with raw touches and mouse strokes on the stick, the jump button and the editor that moves
 * the buttons. The last argument of Touch and Draw tells pointers apart: fingers count from 0, and
 * the mouse has its own number. Places chosen in the editor go to the save store, so several tests
 * restart the game and load a scene before looking at the button again.
 */
#include "core/ui/interface_test.h"
#include "engine/storage/save_store.h"

namespace cinnabar {
namespace {

const std::string STICK = "InputDevice/StickArea/Base", JUMP = "InputDevice/Buttons/Jump";
const std::string JUMP_HANDLE = "UI_AdjustButtons/Handles/Jump";

class Touch : public InterfaceTest {
protected:
    void OpenEditor() { Tap(OpenPage("Settings") + "/AdjustButtons"); }
};

TEST_F(Touch, OneFingerRunsWhileAnotherJumpsAndAThirdChangesNothing) {
    // The stick is not fixed: its base comes to where the thumb lands.
    const Vec2 thumb{250, 220}, start = Body().Position();
    game.Touch(Kind::Down, thumb, 0);
    game.Touch(Kind::Move, thumb - Vec2(60, 0), 0);
    game.Wait(0.2f);
    // Drawn by a third finger in the lower left while the thumb still holds the stick, whose base
    // must not follow it.
    game.Draw({{80, 80}, {200, 80}}, 2);
    EXPECT_LT(Distance(At(STICK).Position(), thumb), 0.1f);

    game.Touch(Kind::Down, MiddleOf(JUMP), 1);
    game.Wait(0.25f);
    EXPECT_GT(Body().Position().y, start.y + 2);
    // Lifting the jumping finger must not end the run, which belongs to finger 0.
    game.Touch(Kind::Up, MiddleOf(JUMP), 1);
    game.Wait(0.1f);
    EXPECT_NEAR(Body().velocity.x, -Hero().MoveSpeed(), 0.1f);

    game.Touch(Kind::Up, thumb, 0);
    game.Wait(1);
    EXPECT_EQ(Body().velocity.x, 0);
}

// A stroke begun low on the left, where no control is drawn, must not move a stick that no one sees.
TEST_F(Touch, TheMouseMovesTheStickOnlyFromItsBaseAndDrawsBesideIt) {
    const auto answer = [] { return TextAt("UI_DrawArea/Corners/TextResult"); };
    const Rect base = At(STICK).Require<RectTransform>()->ScreenBox();
    // The stroke starts 40 pixels right of and above the corner of the base, so it does not touch
    // the base itself.
    const Vec2 home = base.Centre(), beside = base.max + Vec2(40, 40), start = Body().Position();
    // The same stroke means two things: with the mouse it is a drawing and the stick stays, with a
    // finger it pulls the stick over and walks.
    for (const int pointer : {PointerEvent::MOUSE, 0}) {
        SCOPED_TRACE(pointer);
        game.Draw({beside, beside + Vec2(150, -20), beside + Vec2(0, -40)}, pointer);
        game.Wait(0.1f);
        const bool isMouse = pointer == PointerEvent::MOUSE;
        EXPECT_EQ(!answer().empty(), isMouse) << "a drawing";
        EXPECT_EQ(Distance(Body().Position(), start) > 0.5f, !isMouse) << "a walk";
        EXPECT_EQ(At(STICK).Require<RectTransform>()->ScreenBox().Centre() == home, isMouse);
        // Lets the walk and the drawing's answer end, then puts hero and stick back so that both
        // passes start alike.
        game.Wait(2);
        Body().Teleport(start);
        At(STICK).SetPosition(home);
    }

    // 30 pixels from the middle is still on the base, so here the mouse does take the stick.
    game.Touch(Kind::Down, home + Vec2(30, 0), PointerEvent::MOUSE);
    game.Touch(Kind::Move, home + Vec2(120, 0), PointerEvent::MOUSE);
    game.Wait(0.3f);
    EXPECT_GT(Body().velocity.x, 1);
    EXPECT_EQ(MiddleOf(STICK), home) << "the base stays under the mouse";
    game.Touch(Kind::Up, home + Vec2(120, 0), PointerEvent::MOUSE);
}

TEST_F(Touch, ALockedStickGoesHomeAndALostFingerIsIgnored) {
    const Vec2 home = At(STICK).Position();
    // A touch at the exact corner (0, 0) is taken as a lost finger and does not move the stick.
    game.Tap({0, 0});
    EXPECT_EQ(At(STICK).Position(), home);
    // Moves the unlocked stick away, so that locking has something to send home.
    game.Tap({300, 300});
    Tap(OpenPage("Settings") + "/LockStick");
    game.Press("Escape");
    game.Touch(Kind::Down, {300, 300});
    game.Touch(Kind::Move, {360, 300});
    // If this counted, the stick would point to the left and the hero would not still run right.
    game.Touch(Kind::Move, {0, 0});
    game.Wait(0.2f);
    EXPECT_LT(Distance(At(STICK).Position(), home), 0.1f);
    EXPECT_GT(Body().velocity.x, 1);
}

TEST_F(Touch, ADraggedButtonStaysUnderTheFingerAndIsThereAfterARestart) {
    // The finger takes the button off its middle by this much. The distance must be kept, so
    // letting go at (710, 185) leaves the middle at (700, 200).
    const Vec2 factory = MiddleOf(JUMP), chosen{700, 200}, grip{10, -15};
    OpenEditor();
    EXPECT_EQ(Time::Scale(), 0);
    // The way leads below the screen's lower edge and back; the button must be under the finger
    // again at the end.
    game.Draw({factory + grip, {1000, -50}, chosen + grip});
    EXPECT_LT(Distance(MiddleOf(JUMP_HANDLE), chosen), 0.1f);
    Tap("UI_AdjustButtons/Done");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(Distance(MiddleOf(JUMP), chosen), 0.1f);

    game.Restart();
    game.Scene("Test0");
    game.Wait(0.5f);
    // Pressing at the new place must jump: the area that takes the touch has moved along with the
    // picture.
    game.Touch(Kind::Down, chosen);
    game.Wait(0.1f);
    EXPECT_GT(Body().velocity.y, 1);
    game.Touch(Kind::Up, chosen);

    OpenEditor();
    EXPECT_LT(Distance(MiddleOf(JUMP_HANDLE), chosen), 0.1f);
    Tap("UI_AdjustButtons/Reset");
    // One press closes the editor and the menu beneath it.
    game.Press("Escape");
    EXPECT_FALSE(IsShown("UI_AdjustButtons") || IsShown("UI_Setting"));
    EXPECT_LT(Distance(MiddleOf(JUMP), factory), 0.1f);
}

TEST_F(Touch, AButtonDroppedOrResetIsSavedAtOnce) {
    const Vec2 factory = MiddleOf(JUMP), chosen{700, 200};
    OpenEditor();
    game.Draw({factory, chosen});
    // The window is closed with the editor still open.
    game.Restart();
    game.Scene("Test0");
    EXPECT_LT(Distance(MiddleOf(JUMP), chosen), 0.1f);

    OpenEditor();
    Tap("UI_AdjustButtons/Reset");
    // Again without Done, so the reset itself must have saved.
    game.Restart();
    game.Scene("Test0");
    EXPECT_LT(Distance(MiddleOf(JUMP), factory), 0.1f);
}

TEST_F(Touch, AButtonSavedOutsideTheScreenIsPulledBackIn) {
    // Far beyond the upper left corner. The button must end up touching the left and top edges,
    // whatever the screen's size.
    SaveStore::Get().SaveText("JumpButton", "[-9000, 9000]");
    game.Restart();
    for (const Vec2& screen : {Vec2(2560, 1080), Vec2(1024, 768)}) {
        Resize(screen);
        const Rect box = At(JUMP).Require<RectTransform>()->ScreenBox();
        EXPECT_NEAR(box.min.x, 0, 0.1f);
        EXPECT_NEAR(box.max.y, screen.y, 0.1f);
    }
}

}  // namespace
}  // namespace cinnabar
