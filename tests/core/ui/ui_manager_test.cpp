/*
 * Measures the black masks that cover changes of scene and of boss, then the tips and the fit of
 * the interface on several screens. An event raises the mask at once; the tests then wait for
 * input to return and for the mask to clear, and compare real time with what is expected.
 */
#include "core/framework/input_manager.h"
#include "core/ui/interface_test.h"

namespace cinnabar {
namespace {

class Masks : public InterfaceTest {
protected:
    static bool HasInput() { return InputManager::Instance()->playerInput->IsActive(); }
    static float Opacity() { return At("SceneMask").Require<Image>()->color.a; }
};

TEST_F(Masks, EachHoldsFadesAndGivesInputBackInItsOwnTime) {
    struct Case {
        Event<> request;
        // Both are seconds from the request. TransitionMaskOn gives input back at 0.2 and clears
        // at 1.7, so the player can act during the fade; LoadingScene does both at 1.9.
        float inputReturns, clears;
    };
    for (const auto& [request, inputReturns, clears] :
         {Case{events::TransitionMaskOn, 0.2f, 1.7f}, Case{events::BossChangeState, 0.6f, 2.1f},
          Case{events::LoadingScene, 1.9f, 1.9f}}) {
        SCOPED_TRACE(request.name);
        const float start = Time::RealNow();
        request.Emit();
        EXPECT_TRUE(Ui().maskBlack);
        EXPECT_EQ(Opacity(), 1);
        // The result is not checked here: running into the limit of 3 seconds fails the comparison
        // of times below.
        game.WaitUntil(HasInput, 3);
        EXPECT_NEAR(Time::RealNow() - start, inputReturns, 2.5f * Time::FRAME);
        game.WaitUntil([] { return !Ui().maskBlack; }, 3);
        EXPECT_NEAR(Time::RealNow() - start, clears, 2.5f * Time::FRAME);
        EXPECT_FALSE(At("SceneMask").IsActive());
    }
}

TEST_F(Masks, ANewOneReplacesAFadeAndWaitsForTheClock) {
    events::TransitionMaskOn.Emit();
    game.Wait(1.5f);
    EXPECT_LT(Opacity(), 0.5f);
    // The new mask must stay fully black for as long as the clock stands, and the old fade must
    // not go on beneath it.
    Time::SetScale(0);
    events::LoadingScene.Emit();
    game.Wait(3);
    EXPECT_EQ(Opacity(), 1);
    Time::SetScale(1);
    // It ends between 1.4 and 1.6 seconds after the clock starts.
    game.Wait(1.4f);
    EXPECT_TRUE(Ui().maskBlack);
    EXPECT_FALSE(HasInput());
    game.Wait(0.2f);
    EXPECT_FALSE(Ui().maskBlack);
}

using Interface = InterfaceTest;

TEST_F(Interface, ASecondTipStaysForItsOwnTime) {
    Ui().ShowTip("一");
    game.Wait(1);
    Ui().ShowTip("二");
    // 2.1 seconds after the first tip, whose end must not hide the second. The second goes between
    // 1.1 and 1.3 seconds of its own.
    game.Wait(1.1f);
    EXPECT_TRUE(At("Tip").IsActive());
    EXPECT_EQ(TextAt("Tip/Text"), "二");
    game.Wait(0.2f);
    EXPECT_FALSE(At("Tip").IsActive());
}

TEST_F(Interface, NothingLeavesTheScreenWhateverItsShape) {
    for (const Vec2& screen : {Vec2(1024, 768), Vec2(1224, 720), Vec2(1920, 1080), Vec2(2560, 1080)}) {
        Resize(screen);
        // One pixel of slack for rounding.
        const Rect visible = Rect{{}, screen}.Grown({1, 1});
        for (const auto& image : Ui().Owner().GetAllInChildren<Image>()) {
            const Rect box = image->Require<RectTransform>()->ScreenBox();
            EXPECT_TRUE(visible.Contains(box.min) && visible.Contains(box.max))
                << image->Path() << " at " << screen.x;
        }
    }
}

}  // namespace
}  // namespace cinnabar
