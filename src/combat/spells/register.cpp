/*
 * Makes the talisman components known to the registry by name, together with the words and table
 * rows that content may rely on. The vocabularies and the check are handed over as functions, so
 * nothing is tested at the moment of registration.
 */
#include "app/modules.h"
#include "combat/spells/loadout.h"
#include "combat/spells/spell_check.h"
#include "combat/spells/spell_detector.h"
#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_pick_up.h"
#include "combat/spells/spell_recognize.h"
#include "combat/spells/spell_stands.h"
#include "combat/spells/spell_used.h"
#include "combat/spells/spell_user.h"
#include "combat/spells/ui_spell_display_ctrl.h"
#include "core/data/needed_rows.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {

void RegisterSpells(Registry& registry) {
    registry.Add<SpellHandler>("SpellHandler");
    registry.Add<SpellUser>("SpellUser");
    registry.Add<SpellRecognize>("SpellRecognize");
    registry.Add<SpellDetector>("SpellDetector");
    registry.Add<SpellUsed>("SpellUsed");
    registry.Add<SpellPickUp>("SpellPickUp");
    registry.Add<SpellDisplayCtrl>("SpellDisplayCtrl");
    registry.Add<SpellCollectionRoom>("SpellCollectionRoom");
    registry.Add<UISpellContainer>("UISpellContainer");
    registry.Add<UISpellContainerCtrl>("UISpellContainerCtrl");
    registry.Add<UISpellDisplayCtrl>("UISpellDisplayCtrl");
    // This and the three vocabularies below accept a word only if it equals an entry of the list
    // exactly, capitals included. A new type has to be added to its list before content can use
    // it.
    registry.AddVocabulary("trigger type", [](std::string_view word, auto) {
        return std::ranges::count(TRIGGER_TYPES, word) > 0;
    });
    registry.AddVocabulary("release type", [](std::string_view word, auto) {
        return std::ranges::count(RELEASE_TYPES, word) > 0;
    });
    registry.AddVocabulary("expire type", [](std::string_view word, auto) {
        return std::ranges::count(EXPIRE_TYPES, word) > 0;
    });
    registry.AddVocabulary("counted deed", [](std::string_view word, auto) {
        return std::ranges::count(COUNTED_DEEDS, word) > 0;
    });
    // The database is fetched when the check runs, so DungeonManager need not exist yet while this
    // function registers it.
    registry.AddCheck([] { CheckSpells(DungeonManager::Instance()->database.All<Spells>()); });
    NeedRows<Spells>(registry, "the rest after each jump", std::array{SpellUser::FULL_MOON});
}

}  // namespace cinnabar
