/*
 * Shows collected talismans on the stands of a room. The room loads the collection once and hands
 * it to every stand below it, and each stand looks itself up by the number in its object's name.
 * Until a stand is filled, it stays silent when the player walks up to it.
 */
#include "combat/spells/spell_stands.h"

#include "combat/spells/spell_recognize.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/storage/json.h"

#include <algorithm>

namespace cinnabar {

void from_json(const Json& record, SpellCollection& collection) {
    // {"spells": [{"ID": 7}, {"ID": 9}]} becomes 7, 9.
    for (const Json& row : record.at("spells")) collection.spells.push_back(row.at("ID").get<int>());
}

SpellCollection SpellCollection::Load() {
    return LoadValue<SpellCollection>("SpellCollection")
        .value_or(SpellCollection{GameHandler::Instance()->saveData.collections});
}

void SpellDisplayCtrl::Describe(Type<SpellDisplayCtrl>& type) {
    type.Field("sprite", &SpellDisplayCtrl::sprite).Field("spellBg", &SpellDisplayCtrl::spellBg);
}

void SpellDisplayCtrl::OnTriggerEnter(Collider& other) {
    if (isCollected && other.HasTag("Player")) events::ShowDetails.EmitFrom(Owner(), Owner().Tag(), id);
}

void SpellDisplayCtrl::OnTriggerExit(Collider& other) {
    if (isCollected && other.HasTag("Player")) events::HideDetails.Emit();
}

void SpellDisplayCtrl::UpdateSpellDisplay(const SpellCollection& collection) {
    // A name that does not start with a number gives 0.
    id = std::atoi(Owner().Name().c_str());
    const Spells* spell = FindRow<Spells>(id);
    // Filling is one way: a later update with a smaller collection leaves the stand as it is.
    if (isCollected) return;
    if (!spell) return;
    if (std::ranges::count(collection.spells, id) == 0) return;
    isCollected = true;
    sprite->sprite = Assets::Get<Sprite>(spell->icon);
    spellBg->sprite = SpellRecognize::Instance()->FitSpellBackground(*spell);
}

void SpellCollectionRoom::UpdateCollections() {
    const SpellCollection collection = SpellCollection::Load();
    for (const auto& stand : Owner().GetAllInChildren<SpellDisplayCtrl>())
        stand->UpdateSpellDisplay(collection);
}

}  // namespace cinnabar
