#pragma once

#include "engine/level/dungeon_flow.h"
#include "engine/scene/signal.h"

namespace cinnabar {

enum class GenerationStatus { Complete, Failed };

/// Builds a level from a flow when it starts, with the tiles as its children.
class RuntimeDungeon : public Component {
public:
    static void Describe(Type<RuntimeDungeon>& type);
    void Start() override { Generate(); }

    /// Replaces the tiles by those of a new layout, within the call.
    void Generate();
    /// In the order of placing: the main path from the start on, then the branches.
    const std::vector<Ref<GameObject>>& AllTiles() const { return tiles; }

    Signal<GenerationStatus> statusChanged;

private:
    void Join(GameObject& tile, const PlacedTile& placed) const;

    Asset<DungeonFlow> flow;
    std::vector<Ref<GameObject>> tiles;
};

}  // namespace cinnabar
