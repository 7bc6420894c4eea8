/*
 * Queues lines for the interface to take one at a time, while a second list keeps them all.
 */
#include "core/framework/notices.h"

#include <fmt/core.h>

namespace cinnabar {

void Notices::Tell(std::string_view cause, std::string text) {
    if (causes.contains(cause)) return;
    causes.emplace(cause);
    told.push_back(text);
    unshown.push_back(std::move(text));
}

std::optional<std::string> Notices::TakeNext() {
    if (unshown.empty()) return {};
    std::string next = std::move(unshown.front());
    unshown.pop_front();
    return next;
}

// The key is the whole cause, so a second call with another `what` for it adds no line.
std::function<void(const std::string&)> Notices::TellSetAside(std::string what) {
    return [what = std::move(what)](const std::string& aside) {
        Get().Tell(aside, fmt::format("{}损坏，已另存为 {}", what, aside));
    };
}

}  // namespace cinnabar
