#pragma once

#include "engine/scene/ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace cinnabar {
namespace detail {

/// The bytes of a member pointer, by which a listener is found again.
using MethodId = std::array<char, sizeof(void (Object::*)())>;

template <class Handler>
MethodId IdOf([[maybe_unused]] const Handler& handler) {
    MethodId id{};
    if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(id.data(), &handler, id.size());
    return id;
}

/// Calls a method of `owner` or a lambda, with the arguments if it takes them.
template <class Owner, class Handler, class... Args>
void CallHandler([[maybe_unused]] Owner* owner, Handler& handler, [[maybe_unused]] Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler&>) {
            handler();
        } else {
            handler(args...);
        }
    } else if constexpr (std::is_invocable_v<Handler, Owner*>) {
        (owner->*handler)();
    } else {
        (owner->*handler)(args...);
    }
}

class SignalBase {
public:
    /// Removes every listener of `owner`, lambdas too.
    void RemoveAll(const Object* owner) { RemoveMatching(owner, nullptr); }
    void Clear();
    /// The listeners whose owners are alive.
    int Count() const;
    /// The listeners kept by every signal of the process, silenced ones included until they are dropped.
    static int KeptEverywhere();

protected:
    /// Takes the address of the signal's own argument pack.
    using Callback = std::function<void(const void*)>;

    void Append(const Object* owner, MethodId id, Callback callback);
    void RemoveMatching(const Object* owner, const MethodId* id);
    void Dispatch(const void* arguments) const;

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace detail

/// A list of callbacks, called at once in the order in which they were added. Each belongs to an object and
/// falls silent when that is destroyed. Listeners may be added or removed during an emit: the added ones
/// wait for the next, the removed ones are not called.
template <class... Args>
class Signal : public detail::SignalBase {
public:
    /// `handler` is a method of `owner` or a lambda, and takes either all of the arguments or none.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        AddAs(owner, detail::IdOf(handler), handler);
    }
    /// For a wrapper that is to be removed under the identity of the method it wraps.
    template <class Owner, class Handler>
    void AddAs(Owner* owner, detail::MethodId id, Handler handler) {
        Append(owner, id, [owner, handler](const void* arguments) mutable {
            std::apply([&](const Args&... args) { detail::CallHandler(owner, handler, args...); },
                       *static_cast<const Pack*>(arguments));
        });
    }
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* owner, Method method) {
        const detail::MethodId id = detail::IdOf(method);
        RemoveMatching(owner, &id);
    }
    void Emit(const Args&... args) const {
        const Pack arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Pack = std::tuple<const Args&...>;
};

}  // namespace cinnabar
