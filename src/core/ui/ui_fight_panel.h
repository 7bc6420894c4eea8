#pragma once

#include "core/ui/ui_base_panel.h"

namespace cinnabar {

class UIDropItemCtrl;
class UIHPCtrl;
class UIMoneyCtrl;
class UISPCtrl;

/// The root of the heads-up display.
class UIFightPanel : public UIBasePanel {
public:
    static void Describe(Type<UIFightPanel>& type);
    void Awake() override;

    /// Shows what a new run begins with.
    void InitializeFightPanel();

private:
    void OpenMap() { ShowMiniMaps(true); }
    void CloseMap() { ShowMiniMaps(false); }
    void ShowMiniMaps(bool shown);

    Ref<UIHPCtrl> hpCtrl;
    Ref<UISPCtrl> spCtrl;
    Ref<UIMoneyCtrl> moneyCtrl;
    Ref<UIDropItemCtrl> dropItemCtrl;
    std::vector<Ref<GameObject>> miniMaps;
};

}  // namespace cinnabar
