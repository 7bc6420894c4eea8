#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace cinnabar {

void Scenes::Load(std::string name) {
    if (!Has(name)) return Log::Error("there is no scene '{}'", name);
    next = std::move(name);
}

void Scenes::Add(std::string_view name) {
    Builder builder;
    builder.AddRoots(Assets::Get<Scene>(name)->body);
    builder.Wake();
}

void Scenes::ChangeIfAsked() {
    if (!next) return;
    const std::string name = *next;
    next.reset();
    // Read first: a broken scene must leave the old one standing.
    const Asset<Scene> scene = Assets::Get<Scene>(name);

    // Nothing that the old scene asked for, up to its last breath, may turn up in the new one.
    AssetStore::Get().FinishLoads();
    unloading = true;
    World::Current().DestroySceneObjects();
    unloading = false;
    AssetStore::Get().DropLoads();

    const std::string previous = active;
    active = name;
    Add(name);
    changed.Emit(previous, name);
}

}  // namespace cinnabar
