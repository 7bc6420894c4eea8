/*
 * Hands each log line to the listeners in the order in which they registered, with one mutex
 * guarding both the list and the calls.
 */
#include "engine/base/log.h"

#include <mutex>
#include <vector>

namespace cinnabar::Log {
namespace {

// Recursive, so that a callback that itself logs does not deadlock its own thread.
std::recursive_mutex mutex;
std::vector<Listener*> listeners;

}  // namespace

void Write(Level level, const std::string& message) {
    const std::scoped_lock lock(mutex);
    for (const Listener* listener : listeners) listener->callback(level, message);
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

}  // namespace cinnabar::Log
