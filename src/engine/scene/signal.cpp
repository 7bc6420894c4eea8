/*
 * Holds the listeners of a signal and calls them through type-erased callbacks. Listeners are
 * shared between the list and the copy made by a running Dispatch, so clearing an owner takes
 * effect in both.
 */
#include "engine/scene/signal.h"

#include <algorithm>
#include <atomic>

namespace cinnabar::detail {
namespace {

std::atomic<int> kept = 0;

}  // namespace

struct SignalBase::Listener {
    Listener(const Object* owner, MethodId id, Callback callback)
        : owner(owner), id(id), callback(std::move(callback)) {
        ++kept;
    }
    Listener(const Listener&) = delete;
    ~Listener() { --kept; }

    Ref<const Object> owner;
    MethodId id;
    Callback callback;
};

void SignalBase::Append(const Object* owner, MethodId id, Callback callback) {
    // Adding is also when listeners of destroyed owners are dropped, since nothing removes them at
    // the moment of destruction.
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    listeners.push_back(std::make_shared<Listener>(owner, id, std::move(callback)));
}

void SignalBase::RemoveMatching(const Object* owner, const MethodId* id) {
    // Clearing the owner also silences the copy that a running emit holds.
    for (const auto& listener : listeners) {
        // A null id matches every listener of the owner.
        if (listener->owner.Get() == owner && (!id || listener->id == *id)) listener->owner = nullptr;
    }
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
}

void SignalBase::Clear() {
    for (const auto& listener : listeners) listener->owner = nullptr;
    listeners.clear();
}

int SignalBase::Count() const {
    return static_cast<int>(
        std::ranges::count_if(listeners, [](const auto& listener) { return !!listener->owner; }));
}

int SignalBase::KeptEverywhere() {
    return kept;
}

void SignalBase::Dispatch(const void* arguments) const {
    // The copy keeps the iteration valid while callbacks change the list, and leaves out listeners
    // added meanwhile.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        // The owner is looked up just before each call, because an earlier callback may have
        // destroyed or removed it.
        if (const Object* owner = listener->owner.Get())
            Guarded(*owner, [&] { listener->callback(arguments); });
    }
}

}  // namespace cinnabar::detail
