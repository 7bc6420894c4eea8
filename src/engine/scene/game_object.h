#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/ref.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace cinnabar {

class Component;
class GameObject;
struct TypeInfo;
template <class T>
class Type;

/// Disables the object and all below it within the call, takes it from its parent, and frees it at the end
/// of the frame. An empty `Ref` is fine.
void Destroy(Ref<GameObject> object);
/// The same after `delay` seconds of game time, whether or not the object is active by then.
void Destroy(Ref<GameObject> object, float delay);
/// Removes one component from its object.
void Destroy(Ref<Component> component);

/// Which pose stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a tag, a layer, a pose relative to its parent, components and children.
class GameObject final : public Object {
public:
    static void Describe(Type<GameObject>& type);
    /// A new, active, empty object.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view other) const { return tag == other; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    std::string Path() const override;

    /// Whether this object and all above it are switched on.
    bool IsActive() const { return active; }
    bool ActiveSelf() const { return activeSelf; }
    void SetActive(bool on);
    /// Spares this object and its children from scene changes for as long as it has no parent.
    void SurviveSceneLoads() { persistent = true; }

    const Pose& WorldPose() const { return world; }
    const Pose& LocalPose() const { return local; }
    Vec2 Position() const { return world.position; }
    float Rotation() const { return world.rotation; }
    Vec2 Scale() const { return world.scale; }
    /// Where the object's x axis points by its rotation alone; mirroring does not turn it round.
    Vec2 Right() const { return DirectionOf(world.rotation); }
    Vec2 LocalPosition() const { return local.position; }
    float LocalRotation() const { return local.rotation; }
    Vec2 LocalScale() const { return local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetLocalPosition(Vec2 position) { SetLocalPose({position, local.rotation, local.scale}); }
    void SetLocalRotation(float degrees) { SetLocalPose({local.position, degrees, local.scale}); }
    void SetLocalScale(Vec2 scale) { SetLocalPose({local.position, local.rotation, scale}); }

    /// Empty for a root object.
    Ref<GameObject> Parent() const;
    Ref<GameObject> Root();
    void SetParent(Ref<GameObject> newParent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const GameObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Empty when there is no such child.
    Ref<GameObject> Child(int index) const;
    /// A copy of the list, so children may come and go while it is walked.
    std::vector<Ref<GameObject>> Children() const;
    void DestroyChildren();
    int SiblingIndex() const;
    /// Indices past the end mean the last place.
    void SetSiblingIndex(int index);
    /// Follows a path such as "Arm/Hand", "../Sibling", "." or "/Root/Child"; empty when it leads nowhere.
    Ref<GameObject> Find(std::string_view path);
    /// The same, but throws when the path leads nowhere.
    Ref<GameObject> Require(std::string_view path);

    /// Adds a component, which wakes within the call if the object is active. Needs type.h.
    template <class T>
    Ref<T> Add();
    /// The first component that is a `T` (a class or an interface), or empty.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : components) {
            if (Ref<T> found = dynamic_cast<T*>(component)) return found;
        }
        return {};
    }
    /// The same, but throws when there is none.
    template <class T>
    Ref<T> Require() const {
        const Ref<T> found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return found;
    }
    /// Looks on this object, then above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Looks on this object, then below it, inactive objects too.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() {
        std::vector<Ref<T>> all;
        Visit([&](GameObject& object) {
            for (Component* component : object.components) {
                if (Ref<T> found = dynamic_cast<T*>(component)) all.push_back(found);
            }
        });
        return all;
    }
    /// May include components destroyed in this frame.
    std::span<Component* const> Components() const { return components; }
    /// Calls `callback`, guarded, for each running component.
    void Notify(const std::function<void(Component&)>& callback);
    /// Calls `visit` for this object and all below it, parents first. It must not change the hierarchy.
    void Visit(const std::function<void(GameObject&)>& visit);

private:
    friend class World;
    friend class Builder;
    friend void Destroy(Ref<GameObject> object);

    GameObject() = default;
    /// An object that stays asleep, with all below it, until `Release`.
    static GameObject& CreateDormant(std::string name, GameObject& parent);
    /// Wakes objects together: every `Awake` runs before the first `OnEnable`.
    static void Release(std::span<GameObject* const> objects);
    static void Announce(const std::vector<Component*>& changed);
    Component& Attach(const TypeInfo& type);
    Component& AddAwake(const TypeInfo& type);
    std::unique_ptr<GameObject> TakeFromParent();
    void RefreshActivity(std::vector<Component*>& changed);
    void RefreshWorldPose();
    void Finish();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    std::string tag;
    int layer = 0;
    Pose local;
    Pose world;
    /// Root objects hang under the world's stage, the only object without a parent.
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<Component*> components;  ///< owned
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;
    bool dying = false;
    bool persistent = false;
};

/// The parent of all root objects, for searching the whole world: `Stage().GetInChildren<Camera>()`.
GameObject& Stage();
/// These search every active object, so they belong in start-up code, not in updates.
Ref<GameObject> FindByName(std::string_view name);
Ref<GameObject> FindByTag(std::string_view tag);
std::vector<Ref<GameObject>> FindAllByTag(std::string_view tag);

}  // namespace cinnabar
