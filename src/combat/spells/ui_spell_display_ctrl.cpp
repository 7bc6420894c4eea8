/*
 * Keeps the panel of owned talismans: a row of image cells and a detail view for one of them.
 * Events add and remove talismans, and a click fills the detail view. A cell's sprite doubles as
 * its state, null meaning free, and its object's name carries the talisman's ID from adding to
 * clicking.
 */
#include "combat/spells/ui_spell_display_ctrl.h"

#include "core/framework/events.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// An image without a sprite would be a plain box, so it is made clear.
void ShowIcon(Image& image, Asset<Sprite> icon) {
    // The colour has to be chosen first, as the move below empties the icon.
    image.color = icon ? Color::White() : Color::Clear();
    image.sprite = std::move(icon);
}

}  // namespace

void UISpellDisplayCtrl::Describe(Type<UISpellDisplayCtrl>& type) {
    type.Base<UIBasePanel>()
        .Field("spells", &UISpellDisplayCtrl::spells)
        .Field("title", &UISpellDisplayCtrl::title)
        .Field("description", &UISpellDisplayCtrl::description)
        .Field("detailAtk", &UISpellDisplayCtrl::detailAtk)
        .Field("detailSP", &UISpellDisplayCtrl::detailSP)
        .Field("spellImage", &UISpellDisplayCtrl::spellImage)
        .Method("PlayerClickSpell", &UISpellDisplayCtrl::PlayerClickSpell);
}

void UISpellDisplayCtrl::Start() {
    events::AddOneSpellToSpellDisplay.Listen(this, &UISpellDisplayCtrl::AddOneSpellToSpellDisplay);
    events::RemoveOneSpellFromSpellDisplay.Listen(this, &UISpellDisplayCtrl::RemoveOneSpellFromSpellDisplay);
}

void UISpellDisplayCtrl::PlayerClickSpell(Ref<Image> target) {
    // A cell that was never filled need not have a number for a name, and std::stoi would throw on
    // it.
    if (!target->sprite) return;
    const Spells& spell = RequireRow<Spells>(std::stoi(target->Owner().Name()));
    ShowIcon(*spellImage, target->sprite);
    title->text = spell.showName;
    detailAtk->text = "攻击力：" + std::to_string(spell.atk);
    detailSP->text = "消耗灵力：" + std::to_string(spell.consumeSP);
    description->text = spell.describe;
}

void UISpellDisplayCtrl::AddOneSpellToSpellDisplay(int id) {
    const auto cell = CellShowing(nullptr);
    // With every cell taken, the talisman is not shown.
    if (!cell) return;
    cell->Owner().SetName(std::to_string(id));
    ShowIcon(*cell, Assets::Get<Sprite>(RequireRow<Spells>(id).icon));
    // Comes after the naming, because the click reads the ID from the cell's name.
    if (!spellImage->sprite) PlayerClickSpell(cell);
}

void UISpellDisplayCtrl::RemoveOneSpellFromSpellDisplay(const Asset<Sprite>& icon) {
    if (const auto cell = CellShowing(icon)) ShowIcon(*cell, nullptr);
    // The details go only if they show the removed talisman. They then stay blank until a click or
    // the next talisman added.
    if (spellImage->sprite != icon) return;
    ShowIcon(*spellImage, nullptr);
    for (const auto& label : {title, description, detailAtk, detailSP}) label->text.clear();
}

Ref<Image> UISpellDisplayCtrl::CellShowing(const Asset<Sprite>& icon) const {
    const auto found = std::ranges::find(spells, icon, &Image::sprite);
    return found != spells.end() ? *found : nullptr;
}

}  // namespace cinnabar
