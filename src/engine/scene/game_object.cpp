/*
 * Keeps the tree of scene objects: each parent owns its children, and an object's world pose and
 * activity derive from its parent's and are passed down when they change. Activity changes take
 * two steps: `RefreshActivity` settles the flags of a subtree and gathers the affected components,
 * then `Announce` tells them, so none is woken while flags below it are unsettled. Root objects
 * have the stage as parent, so many methods read `parent` unchecked and must not be called on the
 * stage itself.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/component.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>

namespace cinnabar {

void GameObject::Describe(Type<GameObject>& type) {
    type.Method("SetActive", &GameObject::SetActive)
        .Method(
            "Destroy", +[](GameObject& object) { cinnabar::Destroy(object); })
        .Method(
            "Emit", +[](GameObject& object, std::string event) { EventBus::Get().Emit(event, object); },
            "event");
}

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    GameObject* object = &CreateDormant(std::move(name), parent ? *parent : Stage());
    Release({&object, 1});
    return object;
}

// Children go before the object's own components. The list is emptied before the first delete, so
// a destructor that looks through its owner's components finds none rather than a freed one.
GameObject::~GameObject() {
    children.clear();
    const std::vector<Component*> owned = std::move(components);
    components.clear();
    for (Component* component : owned) delete component;
}

void GameObject::SetLayer(int newLayer) {
    if (layer != newLayer) {
        layer = newLayer;
        Notify(&Component::OnLayerChanged);
    }
}

// The second test leaves the stage out: "Hand" below the root "Arm" gives "Arm/Hand".
std::string GameObject::Path() const {
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

// Below an inactive parent only `activeSelf` changes: `RefreshActivity` finds nothing to do and no
// component hears of it.
void GameObject::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    std::vector<Component*> changed;
    RefreshActivity(changed);
    Announce(changed);
}

void GameObject::SetLocalPose(const Pose& pose) {
    if (pose == local) return;
    local = pose;
    RefreshWorldPose();
}

void GameObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent->world.ToLocal(position));
}

void GameObject::SetRotation(float degrees) {
    SetLocalRotation(parent->world.ToLocal(Pose{.rotation = degrees}).rotation);
}

Ref<GameObject> GameObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

Ref<GameObject> GameObject::Root() {
    return parent && parent->parent ? parent->Root() : this;
}

// An empty `newParent` means the stage. The present parent is turned away early, so the object
// keeps its place among its siblings.
void GameObject::SetParent(Ref<GameObject> newParent, Keep keep) {
    GameObject& adopter = newParent ? *newParent : Stage();
    if (dying) return;
    if (&adopter == parent) return;
    if (adopter.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // `TakeFromParent` relies on the old `parent`, so the pointer may change only afterwards.
    adopter.children.push_back(TakeFromParent());
    parent = &adopter;
    // `world` still holds the pose from before the move; it is re-expressed relative to the new
    // parent. With `Keep::LocalPose`, `local` stays and the next line moves the object instead.
    if (keep == Keep::WorldPose) local = parent->world.ToLocal(world);
    RefreshWorldPose();
    Visit([](GameObject& object) { object.Notify(&Component::OnParentChanged); });

    std::vector<Component*> changed;
    RefreshActivity(changed);
    Announce(changed);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<GameObject> GameObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(*child);
    return list;
}

// `Destroy` takes each child out of `children`, so the loop has to walk a copy.
void GameObject::DestroyChildren() {
    for (const auto& child : Children()) Destroy(child);
}

int GameObject::SiblingIndex() const {
    // Short-lived objects stand at the end.
    int index = parent->ChildCount() - 1;
    while (index >= 0 && parent->children[index].get() != this) --index;
    // This is -1 once `Destroy` has taken the object out, because `parent` stays set.
    // `TakeFromParent` cannot work with that, hence the `dying` checks before it is called.
    return index;
}

// The index counts places after the object has been taken out: with A, B, C, moving A to 2 gives
// B, C, A, and 99 is clamped to the same.
void GameObject::SetSiblingIndex(int index) {
    if (dying) return;
    auto self = TakeFromParent();
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
}

// Consumes one step per round. In "/Root/Child" the step before the first slash is empty and
// skipped, and the walk starts at the stage. ".." from a root object reaches the stage, and
// another one ends the search empty.
Ref<GameObject> GameObject::Find(std::string_view path) {
    GameObject* at = path.starts_with('/') ? &Stage() : this;
    while (at && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            at = at->parent;
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(at->children, step, &GameObject::name);
            at = child != at->children.end() ? child->get() : nullptr;
        }
    }
    return at;
}

Ref<GameObject> GameObject::Require(std::string_view path) {
    const Ref<GameObject> found = Find(path);
    if (!found) throw ContentError(fmt::format("expected an object at '{}' from {}", path, Path()));
    return found;
}

// The count is fixed beforehand, so components added by a callback are not called in this round,
// and indexing survives the list's reallocation. `running` is read just before each call, so one
// stopped by an earlier callback is skipped.
void GameObject::Notify(const std::function<void(Component&)>& callback) {
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running) Guarded(component, [&] { callback(component); });
    }
}

void GameObject::Visit(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->Visit(visit);
}

GameObject& GameObject::CreateDormant(std::string name, GameObject& parent) {
    GameObject& object = *parent.children.emplace_back(new GameObject);
    object.name = std::move(name);
    object.parent = &parent;
    object.world = parent.world;
    object.dormant = true;
    return object;
}

// The order of `objects` does not matter: a child released before its parent stays inactive until
// the parent's refresh reaches it.
void GameObject::Release(std::span<GameObject* const> objects) {
    std::vector<Component*> changed;
    for (GameObject* object : objects) {
        object->dormant = false;
        object->RefreshActivity(changed);
    }
    Announce(changed);
}

void GameObject::Announce(const std::vector<Component*>& changed) {
    for (Component* component : changed) component->Wake();
    for (Component* component : changed) component->SyncRunning();
}

// Only links the component; waking it is up to the caller. `owner` is set after construction, so a
// component's constructor cannot use it.
Component& GameObject::Attach(const TypeInfo& type) {
    Component& component = *components.emplace_back(static_cast<Component*>(type.create()));
    component.owner = this;
    component.description = &type;
    return component;
}

Component& GameObject::AddAwake(const TypeInfo& type) {
    Component& component = Attach(type);
    component.OnLoaded();
    Announce({&component});
    return component;
}

// Hands ownership to the caller; dropping the result frees the object. `parent` is left as it was.
std::unique_ptr<GameObject> GameObject::TakeFromParent() {
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

// Stops at an object whose state stays the same, since those below depend on it alone. `active`
// must be set before the recursion, because children read it from their parent.
void GameObject::RefreshActivity(std::vector<Component*>& changed) {
    const bool shouldBeActive = activeSelf && !dormant && !dying && parent->active;
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (Component* component : components) {
        if (!active) component->EndRoutines();
        changed.push_back(component);
    }
    for (const auto& child : children) child->RefreshActivity(changed);
}

// `OnMoved` runs before the children are updated, so it still sees their old world poses.
void GameObject::RefreshWorldPose() {
    world = parent->world.ToWorld(local);
    for (Component* component : components) {
        if (component->running) component->OnMoved();
    }
    for (const auto& child : children) child->RefreshWorldPose();
}

// Sizes are read anew each round, so components or children added meanwhile are finished too.
void GameObject::Finish() {
    dying = true;
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Finish();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Finish();
    MarkDestroyed();
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence `std::free`; it is null on failure, and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw ContentError(fmt::format("expected a {} on {}", readable ? readable.get() : type.name(), Path()));
}

void Destroy(Ref<GameObject> object) {
    if (!object) return;
    if (object->dying) return;
    GameObject& top = *object;
    // Every part is marked before any component is told, so destroying a part again from a
    // callback does nothing.
    top.Visit([](GameObject& part) { part.dying = true; });

    std::vector<Component*> changed;
    top.RefreshActivity(changed);
    GameObject::Announce(changed);
    // The world now owns the object and frees it later, so `top` is still valid for `Finish`.
    World::Current().FreeLater(top.TakeFromParent());
    top.Finish();
}

void Destroy(Ref<GameObject> object, float delay) {
    if (object) World::Current().DestroyAfter(*object, delay);
}

GameObject& Stage() {
    return World::Current().Stage();
}

namespace {

// Walks depth first, so `First` prefers a parent to its children and an earlier sibling to a later
// one.
template <class Predicate>
std::vector<Ref<GameObject>> FindActive(Predicate matches) {
    std::vector<Ref<GameObject>> found;
    Stage().Visit([&](GameObject& object) {
        if (object.IsActive() && matches(object)) found.emplace_back(object);
    });
    return found;
}

Ref<GameObject> First(const std::vector<Ref<GameObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

Ref<GameObject> FindByName(std::string_view name) {
    return First(FindActive([&](const GameObject& object) { return object.Name() == name; }));
}

Ref<GameObject> FindByTag(std::string_view tag) {
    return First(FindAllByTag(tag));
}

std::vector<Ref<GameObject>> FindAllByTag(std::string_view tag) {
    return FindActive([&](const GameObject& object) { return object.HasTag(tag); });
}

}  // namespace cinnabar
