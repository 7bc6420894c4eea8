/*
 * Gives the registry a text name for eight component types, so that content can refer to them by
 * that name; renaming a C++ class therefore must not change the string that content already uses.
 */
#include "app/modules.h"
#include "dungeon/home/person_room.h"
#include "dungeon/home/plant_slot.h"
#include "dungeon/home/practice_room.h"
#include "dungeon/home/ui_player_inventory.h"
#include "dungeon/home/well.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterHome(Registry& registry) {
    registry.Add<MouseDetection>("MouseDetection");
    registry.Add<Well>("Well");
    registry.Add<PlantWater>("PlantWater");
    registry.Add<PlantSlot>("PlantSlot");
    registry.Add<UIPlayerInventory>("UIPlayerInventory");
    registry.Add<UIInventorySlot>("UIInventorySlot");
    registry.Add<PracticeRoom>("PracticeRoom");
    registry.Add<PersonRoom>("PersonRoom");
}

}  // namespace cinnabar
