#include "app/modules.h"
#include "dungeon/objects/drop_item_pick_up.h"
#include "dungeon/objects/float_effect.h"
#include "dungeon/objects/interaction_hint.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterObjects(Registry& registry) {
    registry.Add<DropItemPickUp>("DropItemPickUp")
        .Add<FloatEffect>("FloatEffect")
        .Add<InteractionHint>("InteractionHint")
        .Add<KeyReceiver>("KeyReceiver");
}

}  // namespace cinnabar
