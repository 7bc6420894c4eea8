#pragma once

#include "core/ui/ui_base_panel.h"
#include "engine/ui/widgets.h"

namespace cinnabar {

/// The pause menu.
class UISettingPanel : public UIBasePanel {
public:
    static void Describe(Type<UISettingPanel>& type);
    void Start() override;

    /// The pause key: it closes what lies over the game, or else pauses or goes on.
    void SwitchPanelDisplay();
    /// Gives the run up; the tutorial begins again.
    void Restart();
    /// Quits at once at home, or after the platform's quit query in a dungeon level, where a run would be
    /// lost.
    void ExitGame();
};

/// Shows the page, among this object's siblings, that has the name of the tab that is on.
class ToggleGroupCtrl : public Component {
public:
    static void Describe(Type<ToggleGroupCtrl>& type);
    void Start() override;
    void ToggleSwitch();

private:
    /// False when it was shown already.
    bool ShowChosenPage();

    Ref<ToggleGroup> toggleGroup;
    std::map<std::string, Ref<UIBasePanel>> panels;
};

/// A tab that lights up under the mouse.
class ToggleCtrl : public Toggle {
public:
    static void Describe(Type<ToggleCtrl>& type);
    void OnPointerEnter() override { mouseOverDisplay->SetActive(true); }
    void OnPointerExit() override { mouseOverDisplay->SetActive(false); }

private:
    Ref<GameObject> mouseOverDisplay;
};

/// For the buttons of a plain menu.
class MainMenu : public Component {
public:
    static void Describe(Type<MainMenu>& type);
    /// Goes straight there, without the black mask.
    void StartGame();
    void ExitGame();

private:
    std::string SceneToLoad;
};

}  // namespace cinnabar
