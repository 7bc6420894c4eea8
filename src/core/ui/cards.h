#pragma once

#include "core/ui/ui_base_panel.h"

namespace cinnabar {

/// The card that describes an item, a drop item, a weapon or a talisman.
class UIDetailPanel : public UIBasePanel {
public:
    /// Moves to the side of the screen to which `dir` points; straight up counts as left.
    void SetUpPanelPosition(Vec2 dir);
    /// An unknown type changes nothing.
    void SetUpPanelDetails(const std::string& type, int id);
};

/// The compare card: the weapon or talisman that is held, beside the one that would take its place.
class UIPickUpContentPanel : public UIBasePanel {
public:
    static void Describe(Type<UIPickUpContentPanel>& type);

    /// The slot that the new thing would take must hold something.
    void UpdateInfo(const std::string& type, int id, Ref<GameObject> pickUp);
    bool IsOffering(Ref<GameObject> pickUp) const { return IsVisible() && target == pickUp; }
    void Replace();

private:
    Ref<UIDetailPanel> selfDetail, newDetail;
    std::string targetType;
    int targetID = 0;
    Ref<GameObject> target;
};

}  // namespace cinnabar
