#pragma once

#include "engine/scene/read.h"

namespace cinnabar {

/// A described operation bound to its target. Content writes `Type.Method` for a component of the same
/// object, `../Door/Animator.Play(Open)` for one elsewhere, `GameObject.SetActive(false)` for the object
/// itself, and `@UIManager.ShowTip(text)` for whichever such component is in the world when it is called.
class Call {
public:
    Call() = default;
    /// A method without arguments; throws when the component describes none of that name.
    Call(Component& component, std::string_view method);
    void ReadFrom(const Value& value, const ReadContext& context);

    /// Does nothing when the target is gone.
    void operator()() const;

private:
    Ref<Object> target;
    const TypeInfo* anyOfType = nullptr;
    std::function<void(Object&)> invoke;
};

/// The calls that content binds to something that happens: one, or a list.
class EventList {
public:
    void ReadFrom(const Value& value, const ReadContext& context);

    bool Empty() const { return calls.empty(); }
    void Invoke() const;

private:
    std::vector<Call> calls;
};

}  // namespace cinnabar
