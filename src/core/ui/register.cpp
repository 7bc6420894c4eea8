/*
 * Enters the interface's components in the registry, each under a string equal to its class name,
 * and states which table rows the stats page depends on. The groups follow the screens: shared
 * pieces, the heads-up display, touch controls, detail and end-of-run panels, the pause menu, then
 * the intro and title. A renamed class needs its string considered separately, since nothing here
 * ties the two together.
 */
#include "app/modules.h"
#include "core/data/needed_rows.h"
#include "core/ui/button_layout.h"
#include "core/ui/cards.h"
#include "core/ui/hud.h"
#include "core/ui/pause_menu.h"
#include "core/ui/player_pages.h"
#include "core/ui/title.h"
#include "core/ui/touch_controls.h"
#include "core/ui/ui_anger_ctrl.h"
#include "core/ui/ui_click_sound.h"
#include "core/ui/ui_draw_area.h"
#include "core/ui/ui_fail_panel.h"
#include "core/ui/ui_fight_panel.h"
#include "core/ui/ui_library_panel.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_map_panel.h"
#include "core/ui/ui_notices.h"
#include "core/ui/ui_reward_record.h"
#include "core/ui/ui_simple_flash.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterInterface(Registry& registry) {
    // The attack speed is not among STATS but is explained by a row of the same table, so it is
    // appended: 17 stats and 1 more make 18 names. DisplayPropertyDetails throws for a stat
    // without its row.
    std::vector<std::string> explained(UIPlayerInfo::STATS.begin(), UIPlayerInfo::STATS.end());
    explained.emplace_back(UIPlayerInfo::ATTACK_SPEED);
    NeedRows<PlayerProperties>(registry, "the stats page", explained);
    registry.Add<UIManager>("UIManager").Add<UIBasePanel>("UIBasePanel").Add<UISimpleFlash>("UISimpleFlash");
    registry.Add<UIClickSound>("UIClickSound").Add<UINotices>("UINotices");

    registry.Add<UIFightPanel>("UIFightPanel")
        .Add<UIHPCtrl>("UIHPCtrl")
        .Add<HeartContainer>("HeartContainer")
        .Add<UISPCtrl>("UISPCtrl")
        .Add<UIDashCtrl>("UIDashCtrl")
        .Add<UIAngerCtrl>("UIAngerCtrl")
        .Add<UIKeyCtrl>("UIKeyCtrl")
        .Add<UIBossHPCtrl>("UIBossHPCtrl")
        .Add<UIPortrait>("UIPortrait")
        .Add<UIMiniMap>("UIMiniMap")
        .Add<UIMapPanel>("UIMapPanel");

    registry.Add<UIInputPanel>("UIInputPanel")
        .Add<UIDrawArea>("UIDrawArea")
        .Add<InputArea>("InputArea")
        .Add<UIMainButtonCtrl>("UIMainButtonCtrl")
        .Add<UIAdjustButtonPanel>("UIAdjustButtonPanel")
        .Add<UIPositionInfo>("UIPositionInfo")
        .Add<UIButtonInfo>("UIButtonInfo");

    registry.Add<UIDetailPanel>("UIDetailPanel")
        .Add<UIPickUpContentPanel>("UIPickUpContentPanel")
        .Add<UIFailPanel>("UIFailPanel");

    // DetailBox, the base of both player pages, has no entry of its own here; UIBasePanel, by
    // contrast, is registered above as a component in its own right.
    registry.Add<UISettingPanel>("UISettingPanel")
        .Add<ToggleGroupCtrl>("ToggleGroupCtrl")
        .Add<ToggleCtrl>("ToggleCtrl")
        .Add<UIPlayerInfo>("UIPlayerInfo")
        .Add<UIWeaponDetails>("UIWeaponDetails")
        .Add<UILibraryPanel>("UILibraryPanel")
        .Add<MainMenu>("MainMenu");
    registry.Add<IntroCtrl>("IntroCtrl")
        .Add<UIStartCanvas>("UIStartCanvas")
        .Add<TextLink>("TextLink")
        .Add<UiRewardRecord>("UiRewardRecord")
        .Add<UIRewardCommand>("UIRewardCommand");
}

}  // namespace cinnabar
