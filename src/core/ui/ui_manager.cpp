#include "core/ui/ui_manager.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"
#include "platform/rewarded_video.h"

#include <fmt/core.h>

namespace cinnabar {
namespace {

/// How long each mask stays black: the first in real time, the others in game time.
constexpr float LOADING_HOLD = 0.4f, TRANSITION_HOLD = 0.2f, BOSS_CHANGE_HOLD = 0.6f;
constexpr int COUNTDOWN_SECONDS = 30;
constexpr float TIP_SECONDS = 1.2f;

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("fadeOutSc", &UIManager::fadeOutSc)
        .Field("adPanel", &UIManager::adPanel)
        .Field("text", &UIManager::text)
        .Field("tip", &UIManager::tip)
        .Method("ShowTip", &UIManager::ShowTip);
}

void UIManager::ShowADMask() {
    if (adPanel->ActiveSelf()) return;
    adPanel->SetActive(true);
    Time::SetScale(0);
    StartRoutine(AdEnd());
}

void UIManager::ShowTip(const std::string& content) {
    tip->GetInChildren<Text>()->text = content;
    tip->SetActive(true);
    tipRoutine.Stop();
    tipRoutine = StartRoutine(HideTip());
}

Routine UIManager::HideTip() {
    co_await RealSeconds(TIP_SECONDS);
    tip->SetActive(false);
}

void UIManager::StartUp() {
    sceneMask = FindByName("SceneMask")->Require<Image>();
    sceneMask->Owner().SetActive(false);
    events::LoadingScene.Listen(this, [this] { RaiseMask(LOADING_HOLD, true); });
    events::TransitionMaskOn.Listen(this, [this] { RaiseMask(TRANSITION_HOLD, false); });
    events::BossChangeState.Listen(this, [this] { RaiseMask(BOSS_CHANGE_HOLD, false); });
}

void UIManager::RaiseMask(float hold, bool isLoading) {
    maskRoutine.Stop();
    fadeTween.Kill();
    maskRoutine = StartRoutine(Mask(hold, isLoading));
}

Routine UIManager::Mask(float hold, bool isLoading) {
    InputManager::Instance()->SuspendPlayerInput();
    sceneMask->color = Color::Black();
    sceneMask->raycastTarget = true;
    sceneMask->Owner().SetActive(true);
    maskBlack = true;

    Until held = isLoading ? RealSeconds(hold) : Seconds(hold);
    co_await held;
    if (!isLoading) ReturnInput();
    fadeTween = Tweens::Fade(*sceneMask, 0, fadeOutSc);
    co_await Until([this] { return fadeTween.IsOver(); });
    if (isLoading) ReturnInput();
    maskBlack = false;
    sceneMask->Owner().SetActive(false);
}

void UIManager::ReturnInput() {
    InputManager::Instance()->RecoverPlayerInput();
    sceneMask->raycastTarget = false;
}

Routine UIManager::AdEnd() {
    for (int counter = COUNTDOWN_SECONDS; counter > 0; --counter) {
        text->text = fmt::format("广告加载中，倒计时{}s", counter);
        co_await RealSeconds(1);
    }
    adPanel->SetActive(false);
    if (Time::Scale() == 0) Time::SetScale(1);
    main::Instance()->GiveAward();
}

}  // namespace cinnabar
