/*
 * Lets a spell of the right element set off an object once. The PlayerActivateOneSpell event
 * reaches OnSpellCast, which filters by state, distance and element before it calls the virtual
 * TakeEffect; NewBehaviourScript extends that with a random weapon.
 */
#include "dungeon/objects/five_elements.h"

#include "combat/weapons/weapon_manager.h"
#include "core/framework/events.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace cinnabar {

void FiveElementsIntercation::Describe(Type<FiveElementsIntercation>& type) {
    type.Field("TargetElement", &FiveElementsIntercation::TargetElement)
        .Field("distance", &FiveElementsIntercation::distance)
        .Field("onEffect", &FiveElementsIntercation::onEffect);
}

void FiveElementsIntercation::Start() {
    events::PlayerActivateOneSpell.Listen(this, &FiveElementsIntercation::OnSpellCast);
}

void FiveElementsIntercation::GetHitEffect() const {
    Log::Info("Hit");
}

void FiveElementsIntercation::OnSpellCast(int id) {
    if (isEffect) return;
    if (Distance(Position(), PlayerManager::Instance()->PlayerPosition()) > distance) return;
    const Spells* spell = FindRow<Spells>(id);
    if (spell && ElementOf(spell->property) == TargetElement) TakeEffect();
}

void FiveElementsIntercation::TakeEffect() {
    // Set before onEffect runs, so that a cast which the effect itself sets off is turned away.
    isEffect = true;
    onEffect.Invoke();
}

void NewBehaviourScript::Describe(Type<NewBehaviourScript>& type) {
    type.Base<FiveElementsIntercation>();
}

void NewBehaviourScript::TakeEffect() {
    // The base call sets isEffect; without it every matching cast nearby would yield another
    // weapon.
    FiveElementsIntercation::TakeEffect();
    WeaponManager::Instance()->InstantiateRandomWeapon(Position());
}

}  // namespace cinnabar
