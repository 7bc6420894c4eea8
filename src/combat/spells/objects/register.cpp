/*
 * Adds the spell component types to the registry, SpellCtrl directly and the others through one
 * function per family, so a new family needs its call here to be registered.
 */
#include "app/modules.h"
#include "combat/spells/objects/families.h"
#include "combat/spells/objects/spell_ctrl.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterSpellObjects(Registry& registry) {
    registry.Add<SpellCtrl>("SpellCtrl");
    RegisterSpellAppearances(registry);
    RegisterSpellTicks(registry);
    RegisterSpellMovers(registry);
    RegisterSpellEmitters(registry);
    RegisterSpellCues(registry);
    RegisterSpellAuras(registry);
    RegisterSpellEchoes(registry);
    RegisterWhirlpool(registry);
    RegisterSummons(registry);
}

}  // namespace cinnabar
