/*
 * Registers the vocabularies that words in content are checked against, along with a check of the
 * tables themselves. Most of the vocabularies ask whether a word is the key of an existing row.
 */
#include "app/modules.h"
#include "core/data/database.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {
namespace {

// For tables with numeric IDs. PlayerProperties is keyed by name and so has a lambda of its own
// below.
template <class Row>
bool IsRowId(std::string_view id, Ref<GameObject>) {
    return FindRow<Row>(std::atoi(std::string(id).c_str())) != nullptr;
}

/// 0 stands for none, or for a random draw.
bool IsIdOfItsKind(std::string_view word, Ref<GameObject>) {
    const int id = std::atoi(std::string(word).c_str());
    if (id == 0) return true;
    return DungeonManager::Instance()->database.HasIdOfItsKind(id);
}

}  // namespace

void RegisterData(Registry& registry) {
    registry.AddVocabulary("Spells", IsRowId<Spells>);
    registry.AddVocabulary("Weapons", IsRowId<Weapons>);
    registry.AddVocabulary("Items", IsRowId<Items>);
    registry.AddVocabulary("DropItems", IsRowId<DropItems>);
    registry.AddVocabulary("Monsters", IsRowId<Monsters>);
    registry.AddVocabulary("ID of its kind", IsIdOfItsKind);
    registry.AddVocabulary("PlayerProperties", [](std::string_view name, auto) {
        return FindRow<PlayerProperties>(name) != nullptr;
    });
    registry.AddVocabulary(
        "quality", [](std::string_view word, auto) { return std::ranges::count(QUALITIES, word) > 0; });
    registry.AddVocabulary("pool", [](std::string_view key, auto) { return Assets::Exists<Pool>(key); });
    // Loads into a temporary that is dropped at once; the point is the errors that loading logs.
    registry.AddCheck([] { Database().Load(); });
}

}  // namespace cinnabar
