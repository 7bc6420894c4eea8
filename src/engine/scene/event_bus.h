#pragma once

#include "engine/scene/signal.h"
#include "engine/scene/system.h"

#include <any>
#include <map>
#include <string_view>

namespace cinnabar {

/// Events by name. Each has listeners, a data slot and a sender; the last two stay set after an emit.
class EventBus : public Service<EventBus> {
public:
    struct Channel {
        Signal<> listeners;
        std::vector<std::any> data;
        Ref<Object> sender;

        /// A `T{}` when nothing of that type is there; ints and floats convert.
        template <class T>
        T Datum(std::size_t index) const {
            if (index >= data.size()) return T{};
            if constexpr (std::is_arithmetic_v<T>) {
                if (const auto* whole = std::any_cast<int>(&data[index])) return static_cast<T>(*whole);
                if (const auto* real = std::any_cast<float>(&data[index])) return static_cast<T>(*real);
            }
            const T* exact = std::any_cast<T>(&data[index]);
            return exact ? *exact : T{};
        }
    };

    Channel& operator[](std::string_view name);
    /// Calls the listeners within the call, in the order in which they registered.
    void Emit(std::string_view name);
    void Emit(std::string_view name, Ref<Object> sender);
    int ListenerCount() const;

private:
    std::map<std::string, Channel, std::less<>> channels;
};

/// A name on the bus together with the types of its data, so that code on both sides agrees.
template <class... Data>
struct Event {
    std::string_view name;

    void Emit(const Data&... data) const {
        Set(data...);
        EventBus::Get().Emit(name);
    }
    void EmitFrom(Ref<Object> sender, const Data&... data) const {
        Set(data...);
        EventBus::Get().Emit(name, sender);
    }
    /// Fills the data slot without emitting.
    void Set(const Data&... data) const {
        if constexpr (sizeof...(Data) > 0) Channel().data = {std::any(data)...};
    }
    std::tuple<Data...> LastData() const {
        return [this]<std::size_t... Index>(std::index_sequence<Index...>) {
            return std::tuple<Data...>(Channel().template Datum<Data>(Index)...);
        }
        (std::index_sequence_for<Data...>());
    }
    /// The sender of the last emit that named one; empty when it is gone or not a `T`.
    template <class T>
    Ref<T> Sender() const {
        return Channel().sender.template As<T>();
    }

    /// `handler` is a method of `owner` or a lambda, and takes either the data or nothing.
    template <class Owner, class Handler>
    void Listen(Owner* owner, Handler handler) const {
        Channel().listeners.AddAs(owner, detail::IdOf(handler), [event = *this, owner, handler]() mutable {
            std::apply([&](const Data&... data) { detail::CallHandler(owner, handler, data...); },
                       event.LastData());
        });
    }
    template <class Method>
    void StopListening(const Object* owner, Method method) const {
        Channel().listeners.Remove(owner, method);
    }
    void StopListening(const Object* owner) const { Channel().listeners.RemoveAll(owner); }

private:
    EventBus::Channel& Channel() const { return EventBus::Get()[name]; }
};

}  // namespace cinnabar
