#pragma once

#include "core/data/database.h"
#include "core/framework/mono_singleton.h"
#include "engine/scene/pool.h"
#include "engine/scene/signal.h"

namespace cinnabar {

class InteractionHint;
struct MiniMapIcons;
class RoomManager;
class SecretDoor;
struct Sprite;

/// Ties the dungeon together: the tables, the current room and its monsters, the effects of every hit, and
/// the pick-ups that things leave behind.
class DungeonManager : public MonoSingleton<DungeonManager> {
public:
    static void Describe(Type<DungeonManager>& type);
    void Start() override;

    /// The room that the camera is in; empty from a scene load until it enters one.
    Ref<RoomManager> CurrentRoomManager() const { return currentRoomManager; }
    void RegisterCurrentRoom(RoomManager& room);

    Ref<InteractionHint> CurrentInteractionHint() const { return currentInteractionHint; }
    /// Hides the hint that was shown before.
    void SetCurrentInteractionHint(Ref<InteractionHint> hint);

    const DropItems* GetDropItem(int id) const { return database.Get<DropItems>(id); }
    /// Chosen by the rows' `probability`.
    const DropItems* GetRandomDropItem() const;

    // The row is chosen at once, and the pick-up is there a frame later. Without a row there is a warning.
    void InstantiateDropItem(Vec2 targetPos, int id, Ref<GameObject> parent = {});
    void InstantiateRandomDropItem(Vec2 targetPos, Ref<GameObject> parent = {});
    void InstantiateItem(Vec2 targetPos, int id, Ref<GameObject> parent = {});
    void InstantiateRandomItem(Vec2 targetPos, Ref<GameObject> parent = {});
    void InstantiateRandomItemWith(Vec2 targetPos, Ref<GameObject> parent, int quality);

    /// Builds a secret room far from everything else, and returns its door.
    Ref<SecretDoor> CreateSecretRoom();

    Database database;
    Asset<MiniMapIcons> miniMapIcons;
    /// The mark on the player's target.
    Asset<Template> aimPointer;
    /// What a box spawner picks from.
    std::vector<Asset<Template>> boxes;
    /// The living monsters that started while a room was current.
    std::vector<Ref<GameObject>> Monsters;
    Ref<RoomManager> previousRoomManager;

    Signal<> EnterARoom;
    /// These three lose their listeners with every new game.
    Signal<> EnterANewRoom, KillMonster, openChestEvent;

private:
    void StartUp() override;
    void NewGame();
    void LoadingScene();
    /// The room whose fight a monster belongs to.
    Ref<RoomManager> RoomOf(Ref<GameObject> monster) const;
    void RegisterMonster();
    void RemoveMonster();
    void ShowDamageNumber(float damage, bool isCrit);
    void ShowHitEffect(const std::string& attackType, Ref<GameObject> attack);

    /// Hands the template's first child to `prepare`, named after the ID and showing the icon.
    void SpawnPickUp(const std::string& key, const Placement& placement, int id, const std::string& icon,
                     std::function<void(GameObject&)> prepare);
    void SpawnDropItem(const DropItems* row, const Placement& placement, bool fliesToBar);
    void SpawnItemAmong(const std::vector<const Items*>& rows, const Placement& placement);

    /// Damage numbers and hit sparks.
    Asset<Pool> pooler;
    std::vector<Asset<Template>> secretRooms;
    /// One screen each, with the pivot at the lower left.
    std::vector<Asset<Sprite>> secretRoomBackgrounds;
    Vec2 newSecretRoomPos{};

    /// The rooms that have been current in this run.
    std::vector<Ref<RoomManager>> roomManagers;
    Ref<RoomManager> currentRoomManager;
    Ref<InteractionHint> currentInteractionHint;
};

/// The row with that key, or null.
template <class Row, class Key>
const Row* FindRow(const Key& id) {
    return DungeonManager::Instance()->database.Get<Row>(id);
}

/// The same, but throws when there is none.
template <class Row>
const Row& RequireRow(int id) {
    const Row* row = FindRow<Row>(id);
    if (!row)
        throw ContentError("the table " + std::string(Row::TABLE) + " has no row " + std::to_string(id));
    return *row;
}

}  // namespace cinnabar
