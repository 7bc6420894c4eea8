#include "app/modules.h"
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/items/ui_money_ctrl.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterItems(Registry& registry) {
    registry.Add<UIDropItemCtrl>("UIDropItemCtrl").Add<UIMoneyCtrl>("UIMoneyCtrl");
}

}  // namespace cinnabar
