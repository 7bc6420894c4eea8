#pragma once

#include "engine/scene/host.h"
#include "engine/scene/registry.h"

namespace cinnabar {

class Library;

/// The objects, the systems and the frame that drives them. One world exists at a time.
class World {
public:
    /// `types` and `content` must outlive the world.
    World(const Registry& types, const Library& content, HostSettings settings = {});
    World(const World&) = delete;
    /// Frees everything without running any callback.
    ~World();
    static World& Current();

    /// Simulates one frame; drawing is up to the caller.
    void Step();

    const Registry& Types() const { return types; }
    const Library& Content() const { return content; }
    GameObject& Stage() const { return *stage; }
    /// The first awake component of a type, or null.
    Component* FindComponent(const TypeInfo& type) const;
    int ObjectCount() const;

private:
    friend class Component;
    friend class Scenes;
    friend HostSettings& Host();
    friend void Destroy(Ref<GameObject> object);
    friend void Destroy(Ref<GameObject> object, float delay);
    friend void Destroy(Ref<Component> component);

    /// The running components that have one kind of update, in the order in which they were enabled.
    struct UpdateList {
        unsigned bit;
        void (Component::*hook)();
        std::vector<Ref<Component>> components{};
    };
    struct Doomed {
        Ref<GameObject> object;
        Time::Deadline when;
    };

    void Enlist(Component& component);
    void FreeLater(std::unique_ptr<GameObject> object) { deadObjects.push_back(std::move(object)); }
    void FreeLater(Component& component) { deadComponents.push_back(&component); }
    void DestroyAfter(GameObject& object, float delay) { doomed.push_back({object, Time::Deadline(delay)}); }
    void DestroySceneObjects();

    void RunSystems(Phase phase);
    void RunStarts();
    void RunUpdates(UpdateList& list);
    void DestroyDue();
    void FreeDestroyed();
    void ShutDown();

    const Registry& types;
    const Library& content;
    HostSettings settings;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<GameObject> stage;
    std::vector<Ref<Component>> starting;
    UpdateList fixedUpdates{TypeInfo::FIXED_UPDATE, &Component::FixedUpdate};
    UpdateList updates{TypeInfo::UPDATE, &Component::Update};
    UpdateList lateUpdates{TypeInfo::LATE_UPDATE, &Component::LateUpdate};
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<Component*> deadComponents;
};

}  // namespace cinnabar
