#pragma once

#include "engine/base/log.h"

#include <mutex>
#include <vector>

namespace cinnabar {

/// Fails the test, when it ends, on every logged error that the test has not taken.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Takes the errors that contain `text`, and says how many there were.
    int TakeErrors(std::string_view text);
    /// How many lines of any level contain `text`.
    int Count(std::string_view text) const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Log::Listener listener;
};

}  // namespace cinnabar
