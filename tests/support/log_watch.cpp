/*
 * Collects what is logged during a test and turns the errors left at its end into failures. Taking
 * an error removes it from that list, while Count still finds its line.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cinnabar {
namespace {

// Keeps a view, so the text must outlive the predicate.
auto Contains(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

LogWatch::LogWatch()
    : listener([this](Log::Level level, const std::string& line) {
          // Lines may be logged from other threads.
          const std::scoped_lock lock(mutex);
          lines.push_back(line);
          if (level == Log::Level::Error) errors.push_back(line);
      }) {}

LogWatch::~LogWatch() {
    constexpr std::size_t MOST_SHOWN = 10;
    // Only the first ten errors are reported.
    errors.resize(std::min(errors.size(), MOST_SHOWN));
    for (const std::string& error : errors) ADD_FAILURE() << "logged error: " << error;
}

int LogWatch::TakeErrors(std::string_view text) {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::erase_if(errors, Contains(text)));
}

int LogWatch::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(lines, Contains(text)));
}

}  // namespace cinnabar
