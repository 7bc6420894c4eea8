#pragma once

#include "core/framework/mono_singleton.h"

#include <array>
#include <optional>

namespace cinnabar {

enum class MapObjectType {
    Box,
    Stones,
    Decorations,
    DropItem,
    Item,
    ChallengeRoomSpawner,
    Light,
    Weapon,
    Spell,
    GetId
};
constexpr auto NamesOf(MapObjectType) {
    return std::array{"Box",   "Stones", "Decorations", "DropItem", "Item", "ChallengeRoomSpawner",
                      "Light", "Weapon", "Spell",       "GetId"};
}

/// Marks what an item's re-roll takes away.
class MyTag : public Component {};

/// Puts a box or an offer into a room when it starts: the row that its `LevelFields` name, or a random one.
class MapObjectSpawner : public Component {
public:
    static void Describe(Type<MapObjectSpawner>& type);
    void Start() override;

    /// One offer of any kind, unless the room's author has given the spawner fields.
    void ChallengeRoomSpawn();
    /// Another offer in place of its item, weapon or talisman; four times at most.
    void Refresh();
    int ID() const { return id; }
    /// Whether it can spawn the row that a room's author writes in its `LevelFields`.
    bool Accepts(int row) const;

private:
    void SpawnItem(std::optional<int> row);
    void SpawnWeapon(std::optional<int> row);
    void SpawnSpell(std::optional<int> row);
    /// By the range that the ID lies in; 0 stands for anything but an item.
    void SpawnById(int row);
    void SpawnRandom(MapObjectType kind);
    void RefreshItem();

    MapObjectType spawnerType = MapObjectType::Box;
    std::string quality;
    int id = 0;
    /// Spawns `mustID` whatever the `spawnerType`, if `type` is `Item` or `Weapon`.
    bool forceID = false;
    int mustID = 0;
    MapObjectType type = MapObjectType::Item;
    int isRefresh = 0;
};

/// The spawners that one award re-rolls together. Those of levels left behind stay listed, as empty `Ref`s.
class SpawnerManager : public MonoSingleton<SpawnerManager> {
public:
    using Spawners = std::vector<Ref<MapObjectSpawner>>;

    void OnInit() { SpellSpawners = WeaponSpawners = ItemSpawners = {}; }

    Spawners SpellSpawners, WeaponSpawners, ItemSpawners;
};

}  // namespace cinnabar
