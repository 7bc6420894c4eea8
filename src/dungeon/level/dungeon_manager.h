#pragma once

#include "core/data/database.h"
#include "core/framework/mono_singleton.h"
#include "engine/scene/signal.h"

namespace cinnabar {

struct Template;

/// Ties the dungeon together: the tables, the live monsters and the current room.
class DungeonManager : public MonoSingleton<DungeonManager> {
public:
    static void Describe(Type<DungeonManager>& type);

    Database database;
    std::vector<Ref<GameObject>> Monsters;
    /// Marks the monster that the player aims at.
    Asset<Template> aimPointer;
    /// On every change of the current room.
    Signal<> EnterARoom;

private:
    void StartUp() override;
};

/// The row with that key, or null.
template <class Row, class Key>
const Row* FindRow(const Key& id) {
    return DungeonManager::Instance()->database.Get<Row>(id);
}

}  // namespace cinnabar
