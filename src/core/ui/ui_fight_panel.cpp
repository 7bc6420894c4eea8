/*
 * Gathers the gauges of the heads-up display and sets them up for a new run. Awake finds them by
 * their paths below this object, so it must run before InitializeFightPanel, and renaming those
 * children in content breaks the lookup. The map events switch all the listed minimaps together.
 */
#include "core/ui/ui_fight_panel.h"

#include "core/framework/events.h"
#include "core/ui/hud.h"
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/items/ui_money_ctrl.h"
#include "engine/scene/type.h"

namespace cinnabar {

void UIFightPanel::Describe(Type<UIFightPanel>& type) {
    type.Base<UIBasePanel>().Field("miniMaps", &UIFightPanel::miniMaps);
}

void UIFightPanel::Awake() {
    hpCtrl = Owner().Require("Hearts")->Require<UIHPCtrl>();
    spCtrl = Owner().Require("SPSlider")->Require<UISPCtrl>();
    moneyCtrl = Owner().Require("SPSlider/Money")->Require<UIMoneyCtrl>();
    dropItemCtrl = Owner().Require("DropItems")->Require<UIDropItemCtrl>();
    events::OpenMiniMap.Listen(this, &UIFightPanel::OpenMap);
    events::CloseMiniMap.Listen(this, &UIFightPanel::CloseMap);
}

void UIFightPanel::InitializeFightPanel() {
    hpCtrl->InitializeUIHP();
    spCtrl->InitializeUISP();
    moneyCtrl->UpdateUIMoney();
    dropItemCtrl->InitializeUIDropItem();
}

void UIFightPanel::ShowMiniMaps(bool shown) {
    for (const auto& miniMap : miniMaps) miniMap->SetActive(shown);
}

}  // namespace cinnabar
