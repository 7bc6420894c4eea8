/*
 * Keeps one plant and its phase, and shows both through two sprites. `plant` is null exactly when
 * `state` is EMPTY; planting, growth and clearing keep the two in step by going through SetState
 * or ResetSlot.
 */
#include "dungeon/home/plant_slot.h"

#include "core/framework/events.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

#include <fmt/core.h>
#include <algorithm>

namespace cinnabar {

void PlantSlot::Describe(Type<PlantSlot>& type) {
    type.Field("sr", &PlantSlot::sr)
        .Field("plantSr", &PlantSlot::plantSr)
        .Field("dryLand", &PlantSlot::dryLand)
        .Field("wetLand", &PlantSlot::wetLand);
}

void PlantSlot::OnEnable() {
    if (plant) SetState(state + 1);
}

void PlantSlot::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) events::HidePlayerInventory.Emit();
}

bool PlantSlot::PlantSeed(const DropItems& seed) {
    const auto& plants = DungeonManager::Instance()->database.All<Plants>();
    const auto found = std::ranges::find(plants, seed.ID, &Plants::InventoryID);
    if (plant) return false;
    if (found == plants.end()) return false;
    // Points into the database's own rows, so they must stay in place while the plant stands. Set
    // before SetState, which clears a plot without a plant.
    plant = &*found;
    SetState(0);
    return true;
}

void PlantSlot::Watering() {
    sr->sprite = wetLand;
}

void PlantSlot::SetState(int phase) {
    // Tested before the clamp, which would turn -1 into phase 0.
    if (phase == EMPTY) return ResetSlot();
    if (!plant) return ResetSlot();
    // With 4 phases, a request for 7 gives 3. ID 12 in phase 3 then asks for the sprite 12[12_3].
    state = std::clamp(phase, 0, plant->phases - 1);
    plantSr->sprite = Assets::Get<Sprite>(fmt::format("{0}[{0}_{1}]", plant->ID, state));
}

void PlantSlot::ResetSlot() {
    sr->sprite = dryLand;
    plantSr->sprite = nullptr;
    plant = nullptr;
    state = EMPTY;
}

}  // namespace cinnabar
