#pragma once

#include "engine/scene/library.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace cinnabar {

/// A world with only the modules that a test registers, and content written in the test.
class WorldTest : public testing::Test {
protected:
    WorldTest() { RegisterScene(registry); }

    /// Starts the world with these documents, as if they stood in "test.yaml".
    void Begin(const std::string& documents = "");
    /// Creates an object from a template's text, starting the world if need be.
    Ref<GameObject> Make(const std::string& text);
    void Frames(int count);
    void Wait(float seconds);

    LogWatch log;
    Registry registry;
    Library library;
    HostSettings host;
    std::optional<World> world;
};

}  // namespace cinnabar
