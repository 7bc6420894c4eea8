/*
 * Finds channels by name, creating them on first use, and calls their listeners.
 */
#include "engine/scene/event_bus.h"

namespace cinnabar {

EventBus::Channel& EventBus::operator[](std::string_view name) {
    const auto found = channels.find(name);
    // Builds a std::string only for a new name.
    return found != channels.end() ? found->second : channels[std::string(name)];
}

void EventBus::Emit(std::string_view name) {
    (*this)[name].listeners.Emit();
}

void EventBus::Emit(std::string_view name, Ref<Object> sender) {
    Channel& channel = (*this)[name];
    // Set before the listeners run, so that they can read it.
    channel.sender = sender;
    channel.listeners.Emit();
}

int EventBus::ListenerCount() const {
    int count = 0;
    for (const auto& [name, channel] : channels) count += channel.listeners.Count();
    return count;
}

}  // namespace cinnabar
