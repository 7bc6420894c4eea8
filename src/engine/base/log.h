#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The log may be written from any thread.
namespace cinnabar::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it lives, one line at a time.
class Listener {
public:
    using Callback = std::function<void(Level, const std::string&)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level, const std::string&);
    Callback callback;
};

}  // namespace cinnabar::Log
