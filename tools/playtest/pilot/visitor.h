#pragma once

#include "playtest/driver.h"

namespace cinnabar {

/// Gets about level ground, menus and conversations by keys and taps. Paths start at the root objects.
class Visitor {
public:
    explicit Visitor(Driver& driver) : driver(driver) {}

    static GameObject& Thing(const std::string& path);
    static float X();

    void Click(const std::string& path);
    /// Whether nothing barred the way. Returns once the camera has come to rest.
    bool WalkTo(float x);
    /// Walks up to it and interacts. Throws when the way is barred.
    void Use(const std::string& path);
    /// Takes the first choice wherever there is one.
    void HearOut();
    bool Arrives(const std::string& scene, float seconds = 4);

protected:
    Driver& driver;
};

}  // namespace cinnabar
