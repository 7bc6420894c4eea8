/*
 * Builds a small world for a test and moves it on by whole frames.
 */
#include "support/world_test.h"

namespace cinnabar {

void WorldTest::Begin(const std::string& documents) {
    if (!documents.empty()) library.AddText("test.yaml", documents);
    world.emplace(registry, library, host);
}

Ref<GameObject> WorldTest::Make(const std::string& text) {
    if (!world) Begin();
    // Only the first document of the text is used.
    return Instantiate(Assets::From<Template>(ParseYaml(text, "made.yaml").front()));
}

void WorldTest::Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step();
}

void WorldTest::Wait(float seconds) {
    // Rounded, so that a time like 0.1f does not lose a frame.
    Frames(static_cast<int>(std::lround(seconds * Time::FRAMES_PER_SECOND)));
}

}  // namespace cinnabar
