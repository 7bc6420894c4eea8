#pragma once

#include "engine/scene/system.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cinnabar {

/// Failures that the player must see: a save set aside, a save that could not be written, a cloud copy that
/// could not be read. Each cause is told once a process, as a short line in Chinese that the interface shows;
/// the log line stays the teller's.
class Notices : public Service<Notices> {
public:
    /// Keeps `text` to be shown, unless something was told for `cause` before.
    void Tell(std::string_view cause, std::string text);
    /// The oldest line not shown yet, taken from the queue.
    std::optional<std::string> TakeNext();
    /// Every line told, in order, shown or not.
    const std::vector<std::string>& Told() const { return told; }
    /// Tells that `what` was damaged and is kept under the key it is given, once for that key.
    static std::function<void(const std::string& aside)> TellSetAside(std::string what);

private:
    std::set<std::string, std::less<>> causes;
    std::deque<std::string> unshown;
    std::vector<std::string> told;
};

}  // namespace cinnabar
