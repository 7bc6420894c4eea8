/*
 * Drives the frame and owns the objects and systems. Enlist puts components into the start and
 * update lists, which Step works through between the phases of the systems. Destroyed objects and
 * components are collected during the frame and freed near its end, when no update list is being
 * walked. The destructor and a failed constructor both tear down through ShutDown.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/library.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/threads.h"

#include <algorithm>

namespace cinnabar {
namespace {

World* current = nullptr;

}  // namespace

HostSettings& Host() {
    return World::Current().settings;
}

World::World(const Registry& types, const Library& content, HostSettings hostSettings)
    : types(types), content(content), settings(std::move(hostSettings)), stage(new GameObject) {
    if (current) throw std::logic_error("there is already a world");
    // Set before the systems are created, so that their constructors can already reach the world.
    current = this;
    Time::Reset();
    Random() = RandomSource(settings.seed);
    stage->name = "the world";
    stage->active = true;
    for (const std::string& problem : content.Problems()) Log::Error("{}", problem);
    try {
        for (const auto create : types.systems) systems.emplace_back(create());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the systems made so far are torn
        // down here.
        ShutDown();
        throw;
    }
}

World::~World() {
    ShutDown();
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::Step() {
    Time::Advance();
    RunSystems(Phase::Input);
    RunSystems(Phase::Handover);
    RunStarts();
    // At scale 0 the delta is 0, which skips fixed updates and physics; the other updates and
    // phases still run.
    if (Time::Delta() > 0) {
        RunUpdates(fixedUpdates);
        for (const Phase phase : {Phase::Fixed, Phase::Physics, Phase::Contacts}) RunSystems(phase);
    }
    RunUpdates(updates);
    for (const Phase phase : {Phase::Routines, Phase::Trees, Phase::Tweens, Phase::Animators})
        RunSystems(phase);
    RunUpdates(lateUpdates);
    RunSystems(Phase::Late);
    DestroyDue();
    FreeDestroyed();
    Guarded(*stage, [] { Scenes::Get().ChangeIfAsked(); });
}

Component* World::FindComponent(const TypeInfo& type) const {
    // Root by root: what is asked for is mostly a manager, and those come first.
    for (const auto& root : stage->children) {
        for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
            if (component->awake && type.isInstance(*component)) return component.Get();
        }
    }
    return nullptr;
}

int World::ObjectCount() const {
    // Starts at -1 because the visit counts the stage too: three objects make four visits and give
    // 3.
    int count = -1;
    stage->Visit([&](GameObject&) { ++count; });
    return count;
}

void World::Enlist(Component& component) {
    if (!component.started) starting.emplace_back(component);
    for (UpdateList* list : {&fixedUpdates, &updates, &lateUpdates}) {
        // With `updates` 3 and `listed` 1, the fixed list gives 3 & 1 & ~1 = 0 and the update list
        // 3 & 2 & ~1 = 2, so only the latter is joined. This keeps a component that is disabled
        // and enabled again from being listed twice.
        if (component.description->updates & list->bit & ~component.listed)
            list->components.emplace_back(component);
    }
    component.listed = component.description->updates;
}

void World::DestroySceneObjects() {
    // An object may create others as it goes.
    for (bool destroyedAny = true; destroyedAny;) {
        // If destroying A creates B, the second pass destroys B and a third finds nothing and ends
        // the loop.
        destroyedAny = false;
        for (const auto& root : stage->Children()) {
            if (!root || root->persistent || root->Parent()) continue;
            Destroy(root);
            destroyedAny = true;
        }
    }
}

void World::RunSystems(Phase phase) {
    for (const auto& system : systems) Guarded(*system, [&] { system->Run(phase); });
}

void World::RunStarts() {
    // What a `Start` creates starts in the same frame.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // One that is not running is dropped here, and Enlist adds it again later because it has
        // not started.
        if (!component || !component->running || component->started) continue;
        // Set before the call, so that a second entry for the same component cannot start it
        // twice.
        component->started = true;
        Guarded(*component, [&] { component->Start(); });
    }
    starting.clear();
}

void World::RunUpdates(UpdateList& list) {
    bool hasIdle = false;
    // The count is taken up front, so components that join during the pass wait for the next one.
    // Indices stay valid when the list grows.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (!component || !component->running) {
            hasIdle = true;
        } else if (component->started) {
            Guarded(*component, [&] { (component->*list.hook)(); });
        }
    }
    if (!hasIdle) return;
    std::erase_if(list.components, [&](const Ref<Component>& component) {
        // Clearing the bit lets Enlist add the component again, then at the end of the list.
        if (component && !component->running) component->listed &= ~list.bit;
        return !component || !component->running;
    });
}

void World::DestroyDue() {
    // Destroying can add new entries, so the loop goes by index and reads the size afresh each
    // time.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].when.Passed()) Destroy(doomed[i].object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void World::FreeDestroyed() {
    Scheduler::Get().Sweep();
    // The list is moved out first, so that a destructor that adds to it does not disturb the loop.
    const std::vector<Component*> dead = std::move(deadComponents);
    deadComponents.clear();
    for (Component* component : dead) {
        std::erase(component->owner->components, component);
        delete component;
    }
    // Objects go after the components, because the loop above still reaches into each component's
    // owner.
    deadObjects.clear();
}

void World::ShutDown() {
    // Jobs are waited for while the objects and systems still exist. A service may be absent if
    // the constructor failed early, hence the checks.
    if (Threads::Exists()) Threads::Get().Join();
    if (Scheduler::Exists()) Scheduler::Get().Clear();
    // Destructors must not find one another half gone.
    stage->Visit([](GameObject& object) {
        for (Component* component : object.components) component->MarkDestroyed();
        object.MarkDestroyed();
    });
    deadObjects.clear();
    stage->children.clear();
    while (!systems.empty()) systems.pop_back();
    // Cleared after the systems, which go in reverse order of creation, so their destructors can
    // still call Current. From here on a new world may be made.
    current = nullptr;
}

}  // namespace cinnabar
