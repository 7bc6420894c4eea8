#include "dungeon/level/dungeon_manager.h"

#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar {

void DungeonManager::Describe(Type<DungeonManager>& type) { type.Field("aimPointer", &DungeonManager::aimPointer); }

void DungeonManager::StartUp() { database.Load(); }

}  // namespace cinnabar
