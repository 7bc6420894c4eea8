#include "app/game.h"
#include "core/framework/scene_handler.h"
#include "engine/base/log.h"
#include "engine/input/window.h"
#include "engine/scene/scenes.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace cinnabar;
using Clock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / cinnabar::Time::FRAMES_PER_SECOND;
/// After a longer stall the game goes on from where it was, instead of racing to catch up.
constexpr int MOST_STEPS_PER_PICTURE = 4;

void Play(Window& window, World& world) {
    auto due = Clock::now();
    while (!Host().quitRequested) {
        window.PollEvents();
        due = std::max(due, Clock::now() - (MOST_STEPS_PER_PICTURE - 1) * FRAME);
        // A picture that is a little late must not be answered with two steps, or motion would stutter.
        do {
            world.Step();
            due += FRAME;
        } while (due + FRAME / 2 < Clock::now());
        window.Draw();
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main() try {
    const Log::Listener terminal([](Log::Level level, const std::string& message) {
        if (level != Log::Level::Info)
            fmt::print(stderr, "{}: {}\n", level == Log::Level::Error ? "error" : "warning", message);
    });
    // The content is read while the display's driver opens the window, which takes it a while.
    auto content = std::async(std::launch::async, GameContent);
    Window window("朱砂行 Cinnabar", {1280, 720});
    World world(
        GameTypes(), content.get(),
        {.dataFolder = Window::DataFolder("cinnabar"),
         .seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
         .screenSize = window.Size(),
         .headless = false,
         .lockstep = false});
    StartGame();
    Scenes::Get().Load(scenes::INTRO);
    Play(window, world);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "cinnabar: {}\n", error.what());
    return 1;
}
