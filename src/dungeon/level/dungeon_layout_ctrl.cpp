/*
 * Checks each generated layout and has it made again when it is no good. ResetRooms starts a
 * generation, whose outcome returns through OnStatusChanged, which accepts it, retries or gives
 * up.
 */
#include "dungeon/level/dungeon_layout_ctrl.h"

#include "core/framework/events.h"
#include "core/framework/scene_handler.h"
#include "dungeon/level/room_manager.h"
#include "engine/base/log.h"
#include "engine/level/runtime_dungeon.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace cinnabar {

void DungeonLayoutCtrl::Awake() {
    runtimeDungeon = Require<RuntimeDungeon>();
    runtimeDungeon->statusChanged.Add(this, &DungeonLayoutCtrl::OnStatusChanged);
}

void DungeonLayoutCtrl::ResetRooms() {
    Log::Info("reset rooms");
    events::ResetRooms.Emit();
    // Found by tag, wherever they hang: FragileBrick::Start may have moved them to another parent.
    for (const auto& brick : FindAllByTag("FragileBrick")) Destroy(brick);
    runtimeDungeon->Generate();
}

void DungeonLayoutCtrl::OnStatusChanged(GenerationStatus status) {
    if (status == GenerationStatus::Complete && !HasOverlap()) {
        failedAttempts = 0;
    } else if (++failedAttempts < MOST_ATTEMPTS) {
        ResetRooms();
    } else {
        Log::Error("the rooms of '{}' did not fit together in {} attempts; going home",
                   Scenes::Get().Active(), failedAttempts);
        SceneHandler::Instance()->GoHome();
    }
}

bool DungeonLayoutCtrl::HasOverlap() const {
    const auto& tiles = runtimeDungeon->AllTiles();
    // Starts at the second tile, so there must be at least one.
    return std::any_of(tiles.begin() + 1, tiles.end(), [](const Ref<GameObject>& tile) {
        return tile->Require("RoomManager")->Require<RoomManager>()->IfOverlapped();
    });
}

}  // namespace cinnabar
