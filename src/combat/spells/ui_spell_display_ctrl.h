#pragma once

#include "core/ui/ui_base_panel.h"
#include "engine/scene/asset.h"

namespace cinnabar {

class Image;
struct Sprite;
class Text;

/// The pause menu's page of the talismans that the player has, with the details of the one last clicked.
class UISpellDisplayCtrl : public UIBasePanel {
public:
    static void Describe(Type<UISpellDisplayCtrl>& type);
    void Start() override;
    void PlayerClickSpell(Ref<Image> target);

private:
    void AddOneSpellToSpellDisplay(int id);
    void RemoveOneSpellFromSpellDisplay(const Asset<Sprite>& icon);
    /// Null for the first free cell; empty when there is none.
    Ref<Image> CellShowing(const Asset<Sprite>& icon) const;

    std::vector<Ref<Image>> spells;
    Ref<Text> title, description, detailAtk, detailSP;
    Ref<Image> spellImage;
};

}  // namespace cinnabar
