#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace cinnabar {

class Collider;
struct Collision;

/// A piece of behaviour on a game object. It runs while it is enabled and its object is active.
/// What content may set and call is named in a static `Describe` (see type.h).
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// All fields of the template are set, and nothing in it is awake yet; the object may be inactive, or
    /// built only to be checked. For preparing the component itself, never for touching the world.
    virtual void OnLoaded() {}
    /// Only when content is being checked: throws a `ContentError` for what fields alone cannot show.
    virtual void Check() {}
    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Within the call to `Destroy`, after `OnDisable`, if the component was awake. Quitting runs neither.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// For engine components that mirror their object elsewhere; only called while running.
    virtual void OnMoved() {}
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnFieldsChanged() {}

    GameObject& Owner() const { return *owner; }
    Vec2 Position() const { return owner->Position(); }
    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }
    template <class T>
    Ref<T> Require() const {
        return owner->Require<T>();
    }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsRunning() const { return running; }
    /// To be called after writing described fields from outside, as a clip does.
    void FieldsChanged();

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, and does
    /// not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    /// Leaves the calls scheduled by name alone.
    void StopAllRoutines();
    /// Calls the described method of that name after `delay` seconds of game time, never in this frame.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    /// Cancels the scheduled calls of one method, or all of them.
    void CancelInvoke(std::string_view method = {});

    const TypeInfo& Description() const { return *description; }
    std::string Path() const override;

private:
    friend class GameObject;
    friend class World;
    friend void Destroy(Ref<Component> component);

    void Wake();
    /// Calls `OnEnable` or `OnDisable` if one is due.
    void SyncRunning();
    void EndRoutines();
    void Finish();
    RoutineHandle Launch(Routine routine, std::string_view scheduledCall);

    GameObject* owner = nullptr;
    const TypeInfo* description = nullptr;
    std::vector<std::weak_ptr<RunningRoutine>> routines;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    /// One bit for each of the world's update lists that holds this component.
    unsigned listed = 0;
};

}  // namespace cinnabar
