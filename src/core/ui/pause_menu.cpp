/*
 * Runs the pause menu, its tabbed pages and the buttons of a plain menu. The pause key and the
 * menu's own button method share `SwitchPanelDisplay`, which deals with whatever else is open
 * before it touches the menu. Opening the menu stops the clock by a time scale of 0, and closing
 * it there sets the scale back to 1. The pages are found by name, each tab leading to the panel
 * called the same.
 */
#include "core/ui/pause_menu.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_manager.h"
#include "core/ui/button_layout.h"
#include "core/ui/ui_fail_panel.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_map_panel.h"
#include "dungeon/home/ui_player_inventory.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "platform/platform_dialog.h"
#include "platform/sdk_manager.h"

namespace cinnabar {

void UISettingPanel::Describe(Type<UISettingPanel>& type) {
    type.Base<UIBasePanel>()
        .Method("SwitchPanelDisplay", &UISettingPanel::SwitchPanelDisplay)
        .Method("Restart", &UISettingPanel::Restart)
        .Method("ExitGame", &UISettingPanel::ExitGame);
}

void UISettingPanel::Start() {
    InputManager::Instance()->UIPanel->performed.Add(this, &UISettingPanel::SwitchPanelDisplay);
}

// One press does one thing. The order of the tests matters: the inventory is closed whatever the
// scene, the next tests swallow the press, and the layout editor and the map are dealt with before
// the menu itself is toggled.
void UISettingPanel::SwitchPanelDisplay() {
    const auto ui = UIManager::Instance();
    if (ui->playerInventory->IsVisible()) return events::HidePlayerInventory.Emit();
    // The menu would open unseen beneath these, and closing it would start the clock.
    const std::string& scene = Scenes::Get().Active();
    if (scene == scenes::INTRO) return;
    if (scene == scenes::TITLE) return;
    if (ui->IsCountingDown()) return;
    if (ui->failUI->IsVisible()) return;
    // The question stands over the menu, and the clock stays stopped until it is answered.
    if (PlatformDialog::IsAsking()) return;
    if (ui->adjustButtonPanel->IsVisible()) return ui->CloseAdjustButtonPanel();
    if (ui->mapUI->IsVisible()) return ui->mapUI->SwitchMapFormat();

    PlaySound(sounds::UI_CLICK);
    if (IsVisible()) {
        Hide();
        Time::SetScale(1);
    } else {
        Time::SetScale(0);
        // Sent before the menu shows, so that the player's figures are asked for anew at each
        // opening.
        events::UpdateUIPlayerInfo.Emit();
        Show();
    }
}

// Does not reload the level: outside the tutorial, it leads home.
void UISettingPanel::Restart() {
    const auto handler = SceneHandler::Instance();
    if (Scenes::Get().Active() == scenes::TUTORIAL) {
        handler->LoadScene(scenes::TUTORIAL);
    } else {
        handler->GoHome();
    }
    Hide();
}

void UISettingPanel::ExitGame() {
    const std::string& scene = Scenes::Get().Active();
    // The tutorial is not in this list, so quitting from there is immediate, as it is at home.
    const bool inARun = scene == scenes::LEVEL_1 || scene == scenes::LEVEL_2 || scene == scenes::LEVEL_3 ||
                        scene == scenes::THRONE;
    if (inARun) {
        SDKManager::Instance()->ExitAPP();
    } else {
        Host().quitRequested = true;
    }
}

void ToggleGroupCtrl::Describe(Type<ToggleGroupCtrl>& type) {
    type.Field("toggleGroup", &ToggleGroupCtrl::toggleGroup)
        .Method("ToggleSwitch", &ToggleGroupCtrl::ToggleSwitch);
}

// Each tab needs a sibling panel of exactly its own name. Tab names must also differ, since a
// second tab of the same name would take over the first one's entry.
void ToggleGroupCtrl::Start() {
    for (const auto& tab : toggleGroup->Owner().GetAllInChildren<Toggle>()) {
        const std::string& name = tab->Owner().Name();
        panels[name] = Owner().Parent()->Require(name)->Require<UIBasePanel>();
    }
    ShowChosenPage();
}

void ToggleGroupCtrl::ToggleSwitch() {
    // Silent when the page was already showing, so a repeated choice makes no click.
    if (ShowChosenPage()) PlaySound(sounds::UI_CLICK);
}

bool ToggleGroupCtrl::ShowChosenPage() {
    // At least one tab must be on, and it must have been there at `Start`; `at` throws for a name
    // that was not collected then.
    UIBasePanel& chosen = *panels.at(toggleGroup->FirstActive()->Owner().Name());
    if (chosen.IsVisible()) return false;
    // Hides every page without asking which one was open, which also clears up any that content
    // left visible at the start.
    for (const auto& [name, panel] : panels) panel->Hide();
    chosen.Show();
    return true;
}

void ToggleCtrl::Describe(Type<ToggleCtrl>& type) {
    type.Base<Toggle>().Field("mouseOverDisplay", &ToggleCtrl::mouseOverDisplay);
}

void MainMenu::Describe(Type<MainMenu>& type) {
    type.Field("SceneToLoad", &MainMenu::SceneToLoad, "scene")
        .Method("StartGame", &MainMenu::StartGame)
        .Method("ExitGame", &MainMenu::ExitGame);
}

void MainMenu::StartGame() {
    Scenes::Get().Load(SceneToLoad);
}

// Quits without the `SDKManager` step that the pause menu takes during a run.
void MainMenu::ExitGame() {
    Host().quitRequested = true;
}

}  // namespace cinnabar
