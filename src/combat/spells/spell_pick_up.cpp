/*
 * Turns a generic pick-up into one particular talisman by filling in its first child: name, hint,
 * frame and icon. A drop gets its ID through Offer from SpellHandler, while a laid-out one calls
 * Offer itself on Start.
 */
#include "combat/spells/spell_pick_up.h"

#include "combat/spells/spell_recognize.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/interaction_hint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {

void SpellPickUp::Describe(Type<SpellPickUp>& type) {
    type.Field("id", &SpellPickUp::id, "Spells");
}

void SpellPickUp::Start() {
    // Zero means that the scene named no talisman, as with a drop.
    if (id != 0) Offer(id);
}

void SpellPickUp::Offer(int spellID) {
    const Spells& spell = RequireRow<Spells>(spellID);
    GameObject& offer = *Owner().Child(0);
    offer.SetName(std::to_string(spellID));
    offer.Require<InteractionHint>()->id = spellID;
    offer.Require<SpriteRenderer>()->sprite = SpellRecognize::Instance()->FitSpellBackground(spell);
    offer.Require("SpellPattern")->Require<SpriteRenderer>()->sprite = Assets::Get<Sprite>(spell.icon);
}

}  // namespace cinnabar
