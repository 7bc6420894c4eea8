/*
 * Registers the item components under their content names, and supplies the rules by which content
 * that names items' looks and effects is checked.
 */
#include "app/modules.h"
#include "dungeon/items/special_effects.h"
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/items/ui_item_ctrl.h"
#include "dungeon/items/ui_money_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {

void RegisterItems(Registry& registry) {
    registry.Add<UIDropItemCtrl>("UIDropItemCtrl")
        .Add<UIItemCtrl>("UIItemCtrl")
        .Add<UISlot>("UISlot")
        .Add<ItemFollowPlayer>("ItemFollowPlayer")
        .Add<UIMoneyCtrl>("UIMoneyCtrl");
    // The match is exact: "OnPlayer" passes, "onPlayer" does not.
    registry.AddVocabulary("way to show an item", [](std::string_view word, auto) {
        return std::ranges::count(AFTER_PICK, word) > 0;
    });
    registry.AddVocabulary("special effect",
                           [](std::string_view name, auto) { return SpecialEffects::Exists(name); });
    // The database is looked up inside the lambda, when the check runs, so the manager need not
    // exist during registration.
    registry.AddCheck([] { SpecialEffects::Check(DungeonManager::Instance()->database.All<Items>()); });
}

}  // namespace cinnabar
