#include "app/modules.h"
#include "combat/spells/objects/spell_ctrl.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterSpellObjects(Registry& registry) {
    registry.Add<SpellCtrl>("SpellCtrl");
}

}  // namespace cinnabar
