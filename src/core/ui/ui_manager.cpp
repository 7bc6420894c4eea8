/*
 * Answers game events by opening and closing panels, and runs three timed jobs: the black mask,
 * the tip and the countdown before an award. StartUp finds the mask and attaches the listeners, so
 * events reach nothing here before it has run. The three mask events lead through RaiseMask to the
 * Mask routine, while ShowFailUI leads to DropMask. The routine, its fade and `maskBlack` describe
 * one shared mask, so whatever cuts a mask short stops both the routine and the tween first. The
 * countdown and the loading hold run in real time, the other holds and the tip in game time.
 */
#include "core/ui/ui_manager.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "core/ui/button_layout.h"
#include "core/ui/cards.h"
#include "core/ui/pause_menu.h"
#include "core/ui/touch_controls.h"
#include "core/ui/ui_fail_panel.h"
#include "core/ui/ui_fight_panel.h"
#include "core/ui/ui_map_panel.h"
#include "dungeon/home/ui_player_inventory.h"
#include "engine/render/graphics.h"
#include "engine/scene/host.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "platform/rewarded_video.h"

#include <fmt/core.h>

namespace cinnabar {
namespace {

/// How long each mask stays black: the first in real time, the others in game time.
constexpr float LOADING_HOLD = 0.4f, TRANSITION_HOLD = 0.2f, BOSS_CHANGE_HOLD = 0.6f;
constexpr int COUNTDOWN_SECONDS = 30;
constexpr float TIP_SECONDS = 1.2f;
constexpr float FINGER_DRAG_THRESHOLD = 10, MOUSE_DRAG_THRESHOLD = 50;
constexpr float REFERENCE_ASPECT = 16.f / 9;

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("fightUI", &UIManager::fightUI)
        .Field("inputPanel", &UIManager::inputPanel)
        .Field("settingUI", &UIManager::settingUI)
        .Field("mapUI", &UIManager::mapUI)
        .Field("detailPanel", &UIManager::detailPanel)
        .Field("upContentPanel", &UIManager::upContentPanel)
        .Field("adjustButtonPanel", &UIManager::adjustButtonPanel)
        .Field("failUI", &UIManager::failUI)
        .Field("failInLesson", &UIManager::failInLesson)
        .Field("playerInventory", &UIManager::playerInventory)
        .Field("toggle", &UIManager::toggle)
        .Field("adPanel", &UIManager::adPanel)
        .Field("text", &UIManager::text)
        .Field("tips", &UIManager::tips)
        .Field("tipText", &UIManager::tipText)
        .Field("fadeOutSc", &UIManager::fadeOutSc)
        .Method("ShowTip", &UIManager::ShowTip)
        .Method("WatchAdRecover", &UIManager::WatchAdRecover)
        .Method("JumpToStart", &UIManager::JumpToStart)
        .Method("OpenAdjustButtonPanel", &UIManager::OpenAdjustButtonPanel)
        .Method("CloseAdjustButtonPanel", &UIManager::CloseAdjustButtonPanel);
}

void UIManager::ShowADMask() {
    // A second countdown would grant the award twice.
    if (IsCountingDown()) return;
    // The active panel is itself the flag that IsCountingDown reads, so it goes up before the
    // routine starts.
    adPanel->SetActive(true);
    // AdEnd waits in real seconds, so it still counts down while the game stands at scale 0.
    Time::SetScale(0);
    StartRoutine(AdEnd());
}

void UIManager::WatchAdRecover() {
    GameHandler::Instance()->WatchAdRecover();
}

void UIManager::ShowTip(const std::string& content) {
    tipText->text = content;
    tips->SetActive(true);
    // The wait of an earlier tip must not hide this one: with tips at 0 s and 1 s, the first wait
    // would end at 1.2 s and leave the second only 0.2 s on screen.
    tipCor.Stop();
    tipCor = StartRoutine(WaitDisappear());
}

void UIManager::ShowPickUpContent(const std::string& type, int id, Ref<GameObject> sender) {
    if (upContentPanel->IsOffering(sender)) return upContentPanel->Replace();
    // Its new half says all that the detail card said.
    detailPanel->Hide();
    upContentPanel->UpdateInfo(type, id, sender);
    upContentPanel->Show();
}

void UIManager::JumpToStart(bool confine) {
    failInLesson->SetActive(false);
    if (confine) {
        SceneHandler::Instance()->LoadScene(scenes::TUTORIAL);
    } else {
        SceneHandler::Instance()->BackToStart();
    }
}

// The input panel is hidden while the buttons are adjusted. Closing brings it back but leaves the
// settings hidden.
void UIManager::OpenAdjustButtonPanel() {
    settingUI->Hide();
    inputPanel->Hide();
    adjustButtonPanel->Show();
}

void UIManager::CloseAdjustButtonPanel() {
    inputPanel->Show();
    adjustButtonPanel->Hide();
}

void UIManager::StartUp() {
    // Found by name and not described as a field, so the object must keep the name SceneMask and
    // carry an Image.
    sceneMask = Owner().Require("SceneMask")->Require<Image>();
    sceneMask->Owner().SetActive(false);
    events::RefreshUI.Listen(this, &UIManager::RefreshUI);
    events::ShowDetails.Listen(this, &UIManager::ShowDetails);
    events::HideDetails.Listen(this, &UIManager::HideDetails);
    events::LoadingScene.Listen(this, [this] { RaiseMask(LOADING_HOLD, true); });
    events::TransitionMaskOn.Listen(this, [this] { RaiseMask(TRANSITION_HOLD, false); });
    events::BossChangeState.Listen(this, [this] { RaiseMask(BOSS_CHANGE_HOLD, false); });
    // A death stops the clock, which would hold a mask in game time up over the panels that follow.
    events::ShowFailUI.Listen(this, &UIManager::DropMask);
    toggle->valueChanged.Add(this, &UIManager::ChangeStick);
    SetUpScreen();
}

void UIManager::SetUpScreen() {
    Owner().Require("EventSystem")->Require<EventSystem>()->dragThreshold =
        Host().handheld ? FINGER_DRAG_THRESHOLD : MOUSE_DRAG_THRESHOLD;
    Graphics::Get().fullScreen = true;
    // The listener serves later changes of size; the direct call after it fits the canvas to the
    // present one.
    Require<Canvas>()->resized.Add(this, &UIManager::FitCanvas);
    FitCanvas();
}

void UIManager::FitCanvas() {
    const Vec2 screen = Host().screenSize;
    Require<Canvas>()->SetMatch(screen.x / screen.y >= REFERENCE_ASPECT ? 1 : 0);
}

void UIManager::RefreshUI() {
    fightUI->InitializeFightPanel();
    fightUI->Show();
}

// The event must carry a GameObject as its sender, since the position is read from it. The panel
// is given the offset from the player: a thing at (5, 2) with the player at (3, 1) gives (2, 1).
void UIManager::ShowDetails(const std::string& type, int id) {
    const Vec2 place = events::ShowDetails.Sender<GameObject>()->Position();
    detailPanel->SetUpPanelPosition(place - PlayerManager::Instance()->PlayerPosition());
    detailPanel->SetUpPanelDetails(type, id);
    detailPanel->Show();
}

// The compare card goes with it: once the player has walked away, its choice would take a thing from afar.
void UIManager::HideDetails() {
    detailPanel->Hide();
    upContentPanel->Hide();
}

// The newest request wins. Were the earlier routine left running, it would switch the mask off in
// the middle of the new one.
void UIManager::RaiseMask(float hold, bool isLoading) {
    maskRoutine.Stop();
    fadeTween.Kill();
    maskRoutine = StartRoutine(Mask(hold, isLoading));
}

Routine UIManager::Mask(float hold, bool isLoading) {
    InputManager::Instance()->SuspendPlayerInput();
    // An earlier fade may have left the colour transparent, and ReturnInput lets the pointer
    // through, so both are set anew for each mask.
    sceneMask->color = Color::Black();
    sceneMask->raycastTarget = true;
    sceneMask->Owner().SetActive(true);
    maskBlack = true;
    Until held = isLoading ? RealSeconds(hold) : Seconds(hold);
    co_await held;

    // Input comes back as soon as the hold ends, so the player can act while the picture clears:
    // after 0.2 s for a transition, 0.6 s for a boss change. A loading mask keeps it until the
    // fade is over.
    if (!isLoading) ReturnInput();
    fadeTween = Tweens::Fade(*sceneMask, 0, fadeOutSc);
    co_await Until([this] { return fadeTween.IsOver(); });

    if (isLoading) ReturnInput();
    maskBlack = false;
    sceneMask->Owner().SetActive(false);
}

// Does nothing when no mask is up. The killed fade leaves the colour wherever it had got to; Mask
// sets it to black again the next time it runs.
void UIManager::DropMask() {
    if (!maskBlack) return;
    maskRoutine.Stop();
    fadeTween.Kill();
    sceneMask->raycastTarget = false;
    maskBlack = false;
    sceneMask->Owner().SetActive(false);
}

// Lifts two blocks together: the suspended player input and the mask's hold on the pointer.
void UIManager::ReturnInput() {
    InputManager::Instance()->RecoverPlayerInput();
    sceneMask->raycastTarget = false;
}

// Shows 30 down to 1, each for one real second, so the award comes after about 30 s.
Routine UIManager::AdEnd() {
    for (int counter = COUNTDOWN_SECONDS; counter > 0; --counter) {
        text->text = fmt::format("广告加载中，倒计时{}s", counter);
        co_await RealSeconds(1);
    }
    adPanel->SetActive(false);
    // Lifts the pause only if it still stands; another scale set during the countdown is kept.
    if (Time::Scale() == 0) Time::SetScale(1);
    main::Instance()->GiveAward();
}

// Counts in game time, so a tip stays up for as long as the game is paused.
Routine UIManager::WaitDisappear() {
    co_await Seconds(TIP_SECONDS);
    tips->SetActive(false);
}

}  // namespace cinnabar
