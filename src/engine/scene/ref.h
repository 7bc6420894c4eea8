#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

namespace cinnabar {

class Object;

namespace detail {

struct Slot {
    std::uint32_t generation;
    bool destroyed;
};

/// Names an object by its slot; the slot's generation moves on when the object is freed.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

extern Slot* slots;
[[noreturn]] void ThrowDeadRef(bool wasSet);
void ReportFailure(const Object& culprit, const std::exception& error);

}  // namespace detail

/// Anything a `Ref` can point to: game objects, components, systems. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// What error messages call this object.
    virtual std::string Path() const;

protected:
    void MarkDestroyed() { detail::slots[handle.index].destroyed = true; }

private:
    template <class>
    friend class Ref;
    detail::Handle handle;
};

/// The way to keep an object beyond one call. It is false from the moment the object is destroyed. Code
/// that is already using it may go on until the end of that frame; after that, using it throws.
/// `T` may also be an interface that an `Object` implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) : pointer(object) {
        if (object) handle = dynamic_cast<const Object&>(*object).handle;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : pointer(other.IsAllocated() ? other.pointer : nullptr), handle(other.handle) {}

    explicit operator bool() const { return IsAllocated() && !detail::slots[handle.index].destroyed; }
    /// Null when unset or destroyed.
    T* Get() const { return *this ? pointer : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!IsAllocated()) detail::ThrowDeadRef(handle.generation != 0);
        return *pointer;
    }
    /// The same object as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle == b.handle; }
    /// A destroyed object is not null; test a `Ref` as a bool instead.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class>
    friend class Ref;
    bool IsAllocated() const {
        return pointer && detail::slots[handle.index].generation == handle.generation;
    }

    T* pointer = nullptr;
    detail::Handle handle;
};

/// Runs one of `culprit`'s callbacks. What it throws is logged with the object's path, and the frame goes on.
template <class Callback>
void Guarded(const Object& culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        detail::ReportFailure(culprit, error);
    }
}

}  // namespace cinnabar
