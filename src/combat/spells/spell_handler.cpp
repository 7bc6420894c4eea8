#include "combat/spells/spell_handler.h"

#include "combat/spells/spell_recognize.h"
#include "combat/spells/spell_user.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/type.h"

namespace cinnabar {

void SpellHandler::Describe(Type<SpellHandler>& type) {
    type.Field("dashSpell", &SpellHandler::dashSpell)
        .Field("jumpSpell", &SpellHandler::jumpSpell)
        .Field("attackSpell", &SpellHandler::attackSpell)
        .Field("skillSpell", &SpellHandler::skillSpell);
}

void SpellHandler::Initialization() {
    // A buff of the last run would be taken back from the new player's fresh stats, and a raised level would
    // carry over to a talisman that was never drawn.
    EndBuffs();
    SpellRecognize::Instance()->Initialization();
    for (const auto& slot : {dashSpell, jumpSpell, attackSpell, skillSpell}) {
        slot->ResetSpellUser();
        slot->ResetStrength();
    }
    instantiatedSpells.clear();
    currentSpell.clear();
}

void SpellHandler::EquipSpell(const Spells& spell) {
    SpellRecognize::Instance()->RemoveSpellPattern(spell.ID);
    if (const auto slot = SlotFor(spell.triggerType)) slot->InitSpellUser(spell);
}

bool SpellHandler::CheckHaveSpell(int id) const {
    const auto slot = SlotFor(RequireRow<Spells>(id).triggerType);
    return slot && !slot->IsNull();
}

Ref<SpellUser> SpellHandler::SlotFor(std::string_view triggerType) const {
    for (const auto& slot : {dashSpell, jumpSpell, attackSpell, skillSpell}) {
        if (slot->spellType == triggerType) return slot;
    }
    return {};
}

}  // namespace cinnabar
