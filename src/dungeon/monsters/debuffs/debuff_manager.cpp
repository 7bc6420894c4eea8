/*
 * Follows the add and remove events to keep the monsters' layer counts; the player's counts change
 * through direct calls.
 */
#include "dungeon/monsters/debuffs/debuff_manager.h"

#include "core/framework/events.h"

namespace cinnabar {
namespace {

constexpr int ALL_LAYERS = 999;

}  // namespace

void DebuffManager::Inilization() {
    monsterDebuffDic.clear();
    playerDebuffDic.clear();
}

void DebuffManager::Remove(Counts& counts, DeBuffType type, int layers) {
    const auto entry = counts.find(type);
    // Taking 2 from 3 leaves 1, while taking 3 or more erases the entry. A type without an entry
    // is left alone.
    if (entry != counts.end() && (entry->second -= layers) <= 0) counts.erase(entry);
}

void DebuffManager::StartUp() {
    events::AddDebuff.Listen(this, [this](int type) { ++monsterDebuffDic[static_cast<DeBuffType>(type)]; });
    events::RemoveDebuff.Listen(
        this, [this](int type) { RemoveDebuffToMonster(static_cast<DeBuffType>(type), ALL_LAYERS); });
}

}  // namespace cinnabar
