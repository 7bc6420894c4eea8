#pragma once

#include "core/ui/ui_base_panel.h"
#include "engine/scene/asset.h"

namespace cinnabar {

class Image;
class RectTransform;
struct Template;
class Text;
class Toggle;

/// Every item, and every talisman and weapon that can be had, with the details of the one last tapped.
class UILibraryPanel : public UIBasePanel {
public:
    static void Describe(Type<UILibraryPanel>& type);
    /// The sprite that stands for a weapon here, which is not the row's icon.
    static std::string WeaponIcon(int id);
    /// Opens on the items.
    void Show() override;

    /// Lists "Item", "Spell" or "Weapon", and shows the details of the first.
    void SwitchPanel(const std::string& type);

private:
    void AddSlot(const std::string& type, int id, const std::string& icon);
    void SetUpDetails(const std::string& type, int id);

    /// A button with its icon as the first child.
    Asset<Template> slotPrefab;
    Ref<RectTransform> content;
    Ref<Toggle> itemTab;
    Ref<Image> detailIcon;
    Ref<Text> detailName, detailAtk, detailSP, detailDescription, weaponSpeed;
};

}  // namespace cinnabar
