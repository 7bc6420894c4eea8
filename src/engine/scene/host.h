#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <string>

namespace cinnabar {

/// What a world is told about the machine it runs on.
struct HostSettings {
    /// Where saves go; it need not exist yet.
    std::string dataFolder{};
    std::uint64_t seed = 0;
    /// In pixels; the window keeps it up to date.
    Vec2 screenSize{1280, 720};
    /// No window, no sound device, no browser.
    bool headless = true;
    /// Worker threads finish between frames, so their speed cannot change a run.
    bool lockstep = true;
    bool handheld = false;
    /// Set by whoever wants the program to end after this frame.
    bool quitRequested = false;
};

/// The current world's settings.
HostSettings& Host();

}  // namespace cinnabar
