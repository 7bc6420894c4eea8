/*
 * Fills the cards that describe a thing by its type and id, and runs the comparison between a held
 * weapon or spell and a new one. The texts come from `Details::Of`; a card only spreads them over
 * its named children and fits the icon. `UpdateInfo` must come before `Replace`, which sends off
 * the type, id and pick-up remembered there.
 */
#include "core/ui/cards.h"

#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_user.h"
#include "combat/weapons/weapon_manager.h"
#include "core/framework/events.h"
#include "core/ui/details.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace cinnabar {
namespace {

const Vec2 RIGHT_PLACE{675, 225}, LEFT_PLACE{-675, 225};
const Vec2 ITEM_ICON{96, 96}, WEAPON_ICON{320, 320}, SPELL_ICON{128, 256};
/// Weapons are drawn pointing up, and shown lying.
constexpr float WEAPON_TURN = -90;

}  // namespace

void UIDetailPanel::SetUpPanelPosition(Vec2 dir) {
    Owner().SetLocalPosition(dir.x > 0 ? RIGHT_PLACE : LEFT_PLACE);
}

void UIDetailPanel::SetUpPanelDetails(const std::string& type, int id) {
    const auto details = Details::Of(type, id);
    if (!details) return;
    const auto write = [this](const char* child, const std::string& text) {
        Owner().Require(child)->Require<Text>()->text = text;
    };
    // Every line is written, even an empty one, so nothing is left of the thing shown before.
    write("Text_Names", details->name);
    write("Text_ATK", details->atk);
    // Not always a maximum: a weapon without a `maxSP` bonus has its attack speed here, and a
    // spell its cost.
    write("Text_MaxSP", details->sp);
    write("Text_ATKSpeed", details->speed);
    write("Text_Type", details->spellType);
    write("Text_TriggerDescription", details->trigger);
    write("Text_Description", details->description);

    GameObject& icon = *Owner().Require("Image");
    icon.Require<Image>()->sprite = Assets::Get<Sprite>(details->icon);
    icon.Require<RectTransform>()->SetSize(type == "Weapon"  ? WEAPON_ICON
                                           : type == "Spell" ? SPELL_ICON
                                                             : ITEM_ICON);
    // Set to 0 for the other types too, as the same card may have shown a weapon just before.
    icon.SetLocalRotation(type == "Weapon" ? WEAPON_TURN : 0);
}

void UIPickUpContentPanel::Describe(Type<UIPickUpContentPanel>& type) {
    type.Base<UIBasePanel>()
        .Field("selfDetail", &UIPickUpContentPanel::selfDetail)
        .Field("newDetail", &UIPickUpContentPanel::newDetail)
        .Method("Replace", &UIPickUpContentPanel::Replace)
        .Method("Hide", &UIPickUpContentPanel::Hide);
}

void UIPickUpContentPanel::UpdateInfo(const std::string& type, int id, Ref<GameObject> pickUp) {
    targetType = type;
    targetID = id;
    target = pickUp;
    newDetail->SetUpPanelDetails(type, id);
    if (type == "Weapon") {
        // Spells are compared by trigger type: the new one stands against whatever the slot for
        // its own trigger holds.
        selfDetail->SetUpPanelDetails(type, WeaponManager::Instance()->currentWeapon->ID);
    } else if (const auto slot = SpellHandler::Instance()->SlotFor(RequireRow<Spells>(id).triggerType)) {
        selfDetail->SetUpPanelDetails(type, slot->CurrentSpell()->ID);
    }
}

// Swaps nothing itself. The listeners get the id together with the pick-up it came from, and any
// type but "Weapon" goes out as a spell.
void UIPickUpContentPanel::Replace() {
    (targetType == "Weapon" ? events::ChangeWeapon : events::PlayerAddOneToOwnedSpells)
        .Emit(targetID, target);
    Hide();
}

}  // namespace cinnabar
