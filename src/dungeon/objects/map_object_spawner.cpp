/*
 * Fills a spot in a level with a box, item, weapon, spell or drop. Start first honours a forced
 * id, then reads the row from LevelFields and branches on spawnerType. Items, weapons and spells
 * go by the row if there is one, else by quality, else by chance. Some spawners also enter
 * themselves in SpawnerManager's lists. Refresh later swaps the offer for a random one, a limited
 * number of times.
 */
#include "dungeon/objects/map_object_spawner.h"

#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_manager.h"
#include "core/framework/extensions.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/base/log.h"
#include "engine/level/level_fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

using enum MapObjectType;

constexpr int MOST_REFRESHES = 4;
constexpr float REFRESH_RADIUS = 3;
// Shorter than REFRESH_RADIUS, so that the next refresh can find the item where this one placed
// it.
constexpr Vec2 TO_REFRESHED_ITEM{0, 2};
constexpr int REFRESHED_ITEM_LEVEL = 2;
constexpr int HIGHEST_ITEM_LEVEL = 4;

int RandomItemLevel() {
    constexpr std::array ABOVE_LEVEL{0.5f, 0.75f, 0.9f};
    // The level is one more than the number of bounds at or below the roll: 0.6 passes only 0.5
    // and gives level 2. Levels 1 to 4 come up in 50, 25, 15 and 10 percent of rolls.
    return 1 + static_cast<int>(std::ranges::upper_bound(ABOVE_LEVEL, Random().Range(0, 1)) -
                                ABOVE_LEVEL.begin());
}

/// 0 for a word that is no item's quality.
int ItemLevelOf(std::string_view quality) {
    // The position in QUALITIES gives the level, so their order matters. A word not found counts
    // as one past the last, which turns into 0 only while there are at least 4 qualities.
    const int level = 1 + static_cast<int>(std::ranges::find(QUALITIES, quality) - QUALITIES.begin());
    return level <= HIGHEST_ITEM_LEVEL ? level : 0;
}

}  // namespace

void MapObjectSpawner::Describe(Type<MapObjectSpawner>& type) {
    type.Field("spawnerType", &MapObjectSpawner::spawnerType)
        .Field("quality", &MapObjectSpawner::quality, "quality")
        .Field("id", &MapObjectSpawner::id, "ID of its kind")
        .Field("forceID", &MapObjectSpawner::forceID)
        .Field("mustID", &MapObjectSpawner::mustID, "ID of its kind")
        .Field("type", &MapObjectSpawner::type);
}

void MapObjectSpawner::Start() {
    DungeonManager& dungeon = *DungeonManager::Instance();
    // A forced id goes by type, not by spawnerType, and skips LevelFields. With a type other than
    // Item or Weapon, forceID changes nothing.
    if (forceID && type == Item) return dungeon.InstantiateItem(Position(), mustID, Owner());
    if (forceID && type == Weapon) return SpawnWeapon(mustID);

    const std::optional<int> row = LevelFields::IntegerOf(Owner());
    switch (spawnerType) {
        case Box:
            // Hung under the parent, because the spawner is destroyed next and would take a child
            // with it.
            Instantiate(PickRandom(dungeon.boxes), {Position(), 0.f, Owner().Parent()});
            return Destroy(Owner());
        case DropItem:
            if (row) return dungeon.InstantiateDropItem(Position(), *row, Owner().Parent());
            return dungeon.InstantiateRandomDropItem(Position(), Owner().Parent());
        case Item: return SpawnItem(row);
        case Weapon: return SpawnWeapon(row);
        case Spell: return SpawnSpell(row);
        case GetId:
            // Kept, so that the practice room reads the talisman that its stand shows.
            if (row) id = *row;
            return SpawnById(id);
        case Stones:
        case Decorations:
        case ChallengeRoomSpawner:
        case Light: return;
    }
}

// Tells whether row exists in the table that Start would use for this spawnerType. Kinds that
// ignore the number accept any; GetId also accepts 0, which SpawnById takes as a random choice.
bool MapObjectSpawner::Accepts(int row) const {
    const Database& tables = DungeonManager::Instance()->database;
    switch (spawnerType) {
        case DropItem: return tables.Get<DropItems>(row) != nullptr;
        case Item: return tables.Get<Items>(row) != nullptr;
        case Weapon: return tables.Get<Weapons>(row) != nullptr;
        case Spell: return tables.Get<Spells>(row) != nullptr;
        case GetId: return row == 0 || tables.HasIdOfItsKind(row);
        case Box:
        case Stones:
        case Decorations:
        case ChallengeRoomSpawner:
        case Light: return true;
    }
    return true;
}

void MapObjectSpawner::SpawnItem(std::optional<int> row) {
    DungeonManager& dungeon = *DungeonManager::Instance();
    const Vec2 display = Owner().ChildCount() > 0 ? Owner().Child(0)->Position() : Position();
    if (row) {
        dungeon.InstantiateItem(display, *row, Owner().Parent());
        SpawnerManager::Instance()->ItemSpawners.emplace_back(this);
    } else if (!quality.empty()) {
        dungeon.InstantiateRandomItemWith(Position(), Owner(), ItemLevelOf(quality));
    } else {
        dungeon.InstantiateRandomItemWith(display, Owner().Parent(), RandomItemLevel());
    }
}

void MapObjectSpawner::SpawnWeapon(std::optional<int> row) {
    if (row) return WeaponManager::Instance()->InstantiateWeapon(Position(), *row, Owner());
    if (quality.empty()) return SpawnRandom(Weapon);
    WeaponManager::Instance()->InstantiateRandomSpellWithQuality(Position(), Owner(), quality);
    SpawnerManager::Instance()->WeaponSpawners.emplace_back(this);
}

void MapObjectSpawner::SpawnSpell(std::optional<int> row) {
    if (row) return SpellHandler::Instance()->InstantiateSpell(Position(), *row, Owner());
    // Only a spell without a row is listed; a numbered one has returned already.
    SpawnerManager::Instance()->SpellSpawners.emplace_back(this);
    if (quality.empty()) return SpawnRandom(Spell);
    SpellHandler::Instance()->InstantiateRandomSpellWithQuality(Position(), Owner(), quality);
}

void MapObjectSpawner::SpawnById(int row) {
    if (row == 0) return SpawnRandom(PickRandom(std::array{DropItem, Weapon, Spell}));
    switch (KindOf(row)) {
        case IdKind::DropItem:
            return DungeonManager::Instance()->InstantiateDropItem(Position(), row, Owner());
        case IdKind::Item: return DungeonManager::Instance()->InstantiateItem(Position(), row, Owner());
        case IdKind::Spell: return SpawnSpell(row);
        case IdKind::Weapon: return SpawnWeapon(row);
        case IdKind::None: return;
    }
}

void MapObjectSpawner::SpawnRandom(MapObjectType kind) {
    if (kind == DropItem) DungeonManager::Instance()->InstantiateRandomDropItem(Position(), Owner());
    if (kind == Item) DungeonManager::Instance()->InstantiateRandomItem(Position(), Owner());
    if (kind == Weapon) WeaponManager::Instance()->InstantiateRandomWeapon(Position(), Owner());
    if (kind == Spell) SpellHandler::Instance()->InstantiateRandomSpell(Position(), Owner());
}

void MapObjectSpawner::ChallengeRoomSpawn() {
    if (!Get<LevelFields>()) SpawnRandom(PickRandom(std::array{Item, Spell, Weapon}));
}

void MapObjectSpawner::Refresh() {
    // Four refreshes are allowed, and the fifth call only logs. The count rises even for a
    // spawnerType that has nothing to swap.
    if (isRefresh >= MOST_REFRESHES) return Log::Info("次数满");
    if (spawnerType == Item) {
        RefreshItem();
    } else if (spawnerType == Weapon || spawnerType == Spell) {
        // Expects the old offer as the first child, and removes it before SpawnRandom brings the
        // new one. The quality field plays no part in the replacement.
        Destroy(Owner().Child(0));
        SpawnRandom(spawnerType);
    }
    ++isRefresh;
}

void MapObjectSpawner::RefreshItem() {
    // Searched by place rather than among the children, because SpawnItem may hang an item under
    // the parent. Whatever carries a MyTag within 3 units goes, even if another spawner made it.
    for (const auto& nearby : Physics::OverlapCircle(Position(), REFRESH_RADIUS)) {
        if (nearby && nearby->Get<MyTag>()) Destroy(nearby->Owner());
    }
    DungeonManager::Instance()->InstantiateRandomItemWith(Position() + TO_REFRESHED_ITEM, {},
                                                          REFRESHED_ITEM_LEVEL);
}

}  // namespace cinnabar
