/*
 * Runs the timed intro and handles the buttons and text links of the title screen. IntroCtrl
 * schedules its steps by name at Start, and each step fades or plays one element until the last
 * loads the title scene. There UIStartCanvas leads into the game or the tutorial, and TextLink
 * tracks the link under the finger and opens its page on a click.
 */
#include "core/ui/title.h"

#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"
#include "platform/pages.h"
#include "platform/rewarded_video.h"

#include <string_view>
#include <utility>

namespace cinnabar {
namespace {

// Each fade must fit the gaps in INTRO_STEPS: the warning starts to fade at 3 and is gone at 4, a
// second before the cover begins to appear at 5.
constexpr float FADE_SECONDS = 1;
/// When each step of the intro comes, in seconds from its start.
constexpr std::pair<std::string_view, float> INTRO_STEPS[] = {
    {"ShowWarming", 0},   {"HideWarming", 3}, {"ShowCoverPage", 5},
    {"HideCoverPage", 8}, {"ShowLogo", 10},   {"LoadGame", 18},
};
constexpr int AGREEMENT_LINK = 0, PRIVACY_LINK = 1;

}  // namespace

void IntroCtrl::Describe(Type<IntroCtrl>& type) {
    // The step names registered here must match those in INTRO_STEPS, because Start invokes them
    // by string.
    type.Field("warming", &IntroCtrl::warming)
        .Field("coverPage", &IntroCtrl::coverPage)
        .Field("logo", &IntroCtrl::logo)
        .Method("ShowWarming", &IntroCtrl::ShowWarming)
        .Method("HideWarming", &IntroCtrl::HideWarming)
        .Method("ShowCoverPage", &IntroCtrl::ShowCoverPage)
        .Method("HideCoverPage", &IntroCtrl::HideCoverPage)
        .Method("ShowLogo", &IntroCtrl::ShowLogo)
        .Method("LoadGame", &IntroCtrl::LoadGame);
}

void IntroCtrl::Start() {
    for (const auto& [step, at] : INTRO_STEPS) Invoke(step, at);
}

void IntroCtrl::ShowCoverPage() {
    Tweens::Fade(*coverPage, 1, FADE_SECONDS);
}

void IntroCtrl::HideCoverPage() {
    Tweens::Fade(*coverPage, 0, FADE_SECONDS);
}

void IntroCtrl::ShowLogo() {
    logo->Play("Logo");
}

/// Straight to the title, with neither the loading event nor the black mask.
void IntroCtrl::LoadGame() {
    Scenes::Get().Load(scenes::TITLE);
}

void IntroCtrl::FadeWarming(float alpha) {
    // The fade starts from the alpha of the moment, not from a fixed end, so it does not jump if
    // the group is partly visible: from 1 to 0, a share of 0.25 gives 0.75.
    Tween(*warming, FADE_SECONDS, [group = warming, from = warming->alpha, alpha](float share) {
        group->alpha = Lerp(from, alpha, share);
    });
}

void UIStartCanvas::Describe(Type<UIStartCanvas>& type) {
    type.Method("StartGame", &UIStartCanvas::StartGame)
        .Method("Guid", &UIStartCanvas::Guid)
        .Method("OpenGameHub", &UIStartCanvas::OpenGameHub);
}

void UIStartCanvas::StartGame() {
    PlaySound(sounds::UI_CLICK);
    if (GameHandler::Instance()->HasEnterLesson()) {
        SceneHandler::Instance()->SkipGuide();
    } else {
        Guid();
    }
}

void UIStartCanvas::Guid() {
    SceneHandler::Instance()->Guide();
}

void UIStartCanvas::OpenGameHub() {
    main::Instance()->DoOpenGameHub();
}

void TextLink::OnPointerDown(const Pointer& pointer) {
    const auto text = Require<Text>();
    text->heldLink = text->LinkAt(pointer.position);
}

void TextLink::OnPointerUp(const Pointer&) {
    Require<Text>()->heldLink = -1;
}

void TextLink::OnDisable() {
    // A text disabled under a finger would otherwise still show its link as held when it returns.
    Require<Text>()->heldLink = -1;
}

void TextLink::OnPointerClick(const Pointer& pointer) {
    // The link is looked up again at the click's own position; heldLink serves the display and may
    // already be back at -1. A click beside both links opens nothing.
    const int link = Require<Text>()->LinkAt(pointer.position);
    if (link == AGREEMENT_LINK) OpenPage(PlatformSettings::Get().agreementPage);
    if (link == PRIVACY_LINK) OpenPage(PlatformSettings::Get().privacyPage);
}

}  // namespace cinnabar
