/*
 * Lists the items, spells and weapons of the game's tables and shows the details of the one
 * picked. Switching tabs empties the list and builds a slot for each row; the first slot fills the
 * detail area at once, and the others do so when clicked. The type string chosen by the tab
 * travels through each step, deciding the table, the icon's size and the layout of the
 * description.
 */
#include "core/ui/ui_library_panel.h"

#include "core/ui/details.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/widgets.h"

#include <fmt/core.h>

namespace cinnabar {
namespace {

const Vec2 SQUARE_ICON{24, 24}, SPELL_ICON{32, 64};
constexpr int WEAPON_ID_BASE = 40000;

}  // namespace

std::string UILibraryPanel::WeaponIcon(int id) {
    // Weapon ids start from the base, so 40012 gives WeaponIcon_12.
    return fmt::format("Assets/Arts/ICON/WeaponIcon[WeaponIcon_{0}]", id - WEAPON_ID_BASE);
}

void UILibraryPanel::Describe(Type<UILibraryPanel>& type) {
    type.Base<UIBasePanel>()
        .Field("slotPrefab", &UILibraryPanel::slotPrefab)
        .Field("content", &UILibraryPanel::content)
        .Field("itemTab", &UILibraryPanel::itemTab)
        .Field("detailIcon", &UILibraryPanel::detailIcon)
        .Field("detailName", &UILibraryPanel::detailName)
        .Field("detailAtk", &UILibraryPanel::detailAtk)
        .Field("detailSP", &UILibraryPanel::detailSP)
        .Field("detailDescription", &UILibraryPanel::detailDescription)
        .Field("weaponSpeed", &UILibraryPanel::weaponSpeed)
        .Method("SwitchPanel", &UILibraryPanel::SwitchPanel);
}

void UILibraryPanel::Show() {
    UIBasePanel::Show();
    itemTab->SetOn(true);
    // Called outright, so the list is rebuilt even if the item tab was already on.
    SwitchPanel("Item");
}

void UILibraryPanel::SwitchPanel(const std::string& type) {
    content->Owner().DestroyChildren();
    // Back to the start of the list, as the last tab may have been left scrolled.
    content->SetAnchoredPosition({});
    const Database& tables = DungeonManager::Instance()->database;
    if (type == "Item") {
        for (const Items& row : tables.All<Items>()) AddSlot(type, row.ID, row.icon);
    } else if (type == "Spell") {
        // Spells and weapons are listed if canGet holds, while items are listed without a
        // condition.
        for (const Spells* row : tables.Where<Spells>(std::mem_fn(&Spells::canGet)))
            AddSlot(type, row->ID, row->icon);
    } else if (type == "Weapon") {
        for (const Weapons* row : tables.Where<Weapons>(std::mem_fn(&Weapons::canGet)))
            AddSlot(type, row->ID, WeaponIcon(row->ID));
    }
    // With no slot nothing has filled the details, so they are hidden instead of showing an entry
    // of the previous tab.
    detailIcon->Owner().Parent()->SetActive(content->Owner().ChildCount() > 0);
}

void UILibraryPanel::AddSlot(const std::string& type, int id, const std::string& icon) {
    const auto slot = Instantiate(slotPrefab, {.parent = content->Owner()});
    slot->Child(0)->Require<Image>()->sprite = Assets::Get<Sprite>(icon);
    if (type == "Spell") slot->Child(0)->Require<RectTransform>()->SetSize(SPELL_ICON);
    // The type is captured by value, since the click comes long after the caller's string may be
    // gone.
    slot->Require<Button>()->clicked.Add(this, [this, type, id] { SetUpDetails(type, id); });
    // Index 0 marks the first slot, which relies on SwitchPanel having emptied the list.
    if (slot->SiblingIndex() == 0) SetUpDetails(type, id);
}

void UILibraryPanel::SetUpDetails(const std::string& type, int id) {
    const Details details = Details::Of(type, id).value();
    const bool isSpell = type == "Spell";
    detailIcon->sprite = Assets::Get<Sprite>(details.icon);
    // Unlike a new slot, this icon is reused, so the square size must be restored after a spell.
    detailIcon->Require<RectTransform>()->SetSize(isSpell ? SPELL_ICON : SQUARE_ICON);
    detailName->text = details.name;
    detailAtk->text = details.atk;
    detailSP->text = details.sp;
    weaponSpeed->text = details.speed;
    detailDescription->text = isSpell ? details.spellType + "\n" + details.description : details.description;
}

}  // namespace cinnabar
