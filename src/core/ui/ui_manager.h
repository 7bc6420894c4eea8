#pragma once

#include "core/framework/mono_singleton.h"
#include "engine/animation/tween.h"

namespace cinnabar {

class Image;
class Text;
class Toggle;
class UIAdjustButtonPanel;
class UIDetailPanel;
class UIFailPanel;
class UIFightPanel;
class UIInputPanel;
class UIPickUpContentPanel;
class UIMapPanel;
class UIPlayerInventory;
class UISettingPanel;

/// The root of the interface: it holds the panels, and the black mask behind which the world changes.
class UIManager : public MonoSingleton<UIManager> {
public:
    static void Describe(Type<UIManager>& type);

    /// Pauses the game for the countdown that stands in for a rewarded video, then grants the award.
    void ShowADMask();
    bool IsCountingDown() const { return adPanel->ActiveSelf(); }
    void WatchAdRecover();
    /// Shows a line of text for a moment, in place of the one before.
    void ShowTip(const std::string& content);

    /// Compares the "Weapon" or "Spell" that `sender` offers with the one held. Asked again while it shows
    /// that offer, it takes it, so that a key or a pad can answer.
    void ShowPickUpContent(const std::string& type, int id, Ref<GameObject> sender);

    void ShowFailInLessonUI() { failInLesson->SetActive(true); }
    /// After a death in the tutorial: once more, or else back to the title.
    void JumpToStart(bool confine);

    void OpenAdjustButtonPanel();
    void CloseAdjustButtonPanel();

    /// True from within the request for a mask until it has faded.
    bool maskBlack = false;
    /// Whether the stick stays in its corner instead of coming to the finger.
    bool lockStick = false;
    Ref<UIFailPanel> failUI;
    Ref<UIMapPanel> mapUI;
    Ref<UIAdjustButtonPanel> adjustButtonPanel;
    Ref<UIPlayerInventory> playerInventory;

private:
    void StartUp() override;
    void SetUpScreen();
    void FitCanvas();
    void ChangeStick(bool locked) { lockStick = locked; }
    void RefreshUI();
    void ShowDetails(const std::string& type, int id);
    void HideDetails();
    void RaiseMask(float hold, bool isLoading);
    Routine Mask(float hold, bool isLoading);
    /// At once, leaving the player's input as it is.
    void DropMask();
    void ReturnInput();
    Routine AdEnd();
    Routine WaitDisappear();

    Ref<UIFightPanel> fightUI;
    Ref<UIInputPanel> inputPanel;
    Ref<UISettingPanel> settingUI;
    Ref<UIDetailPanel> detailPanel;
    Ref<UIPickUpContentPanel> upContentPanel;
    Ref<GameObject> failInLesson;
    Ref<Toggle> toggle;

    Ref<GameObject> adPanel;
    Ref<Text> text;

    Ref<GameObject> tips;
    Ref<Text> tipText;
    RoutineHandle tipCor;

    float fadeOutSc = 1.5f;
    Ref<Image> sceneMask;
    RoutineHandle maskRoutine;
    Tween fadeTween;
};

}  // namespace cinnabar
