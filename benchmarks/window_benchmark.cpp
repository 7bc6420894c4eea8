#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "engine/base/random.h"
#include "engine/character/character_actor.h"
#include "engine/input/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>

// These open a real window, and so need a display. Without one they are skipped.

namespace cinnabar {
namespace {

using Clock = std::chrono::steady_clock;
const Vec2 SCREEN{1280, 720};

std::optional<Window> OpenWindow(benchmark::State& state) {
    // A picture must be timed as it is drawn, not as the screen waits for its next refresh.
    setenv("SDL_RENDER_VSYNC", "0", 0);
    try {
        return std::optional<Window>(std::in_place, "朱砂行 Cinnabar", SCREEN);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return std::nullopt;
    }
}

/// What the game does from its start to its first picture, as `main` does it. Only the first start of a
/// process reads the content, so there is one iteration: run it alone.
void StartToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto content = std::async(std::launch::async, GameContent);
        auto window = OpenWindow(state);
        if (!window) return;
        const TemporaryFolder saves;
        World world(
            GameTypes(), content.get(),
            {.dataFolder = saves.path, .screenSize = window->Size(), .headless = false, .lockstep = false});
        StartGame();
        Scenes::Get().Load(scenes::INTRO);
        window->PollEvents();
        world.Step();
        window->Draw();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(StartToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

/// Puts a crowd and shots into the training hall, as the fight benchmark does, and keeps the shots coming.
std::function<void()> Crowd(int monsters, int shots) {
    constexpr int FIRST_MONSTER = 70001, KINDS = 7;
    PlayerManager::Instance()->playerActor->Teleport({20, 3});
    for (int i = 0; i < monsters; ++i)
        Instantiate(std::to_string(FIRST_MONSTER + i % KINDS), {.position = Vec2(Random().Range(4, 38), 3)});
    return [flames = std::vector<Ref<GameObject>>(shots)]() mutable {
        for (auto& flame : flames) {
            if (!flame)
                flame = Instantiate("LanternFlame", {Vec2(Random().Range(4, 60), Random().Range(7, 14)),
                                                     Random().Range(0, 360)});
        }
    };
}

/// One picture of a fight at 1280 x 720, shown in the window: the king's with no arguments, otherwise the
/// training hall with that many monsters and shots. Only the drawing is timed; the world steps in between.
void DrawFight(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    Driver game({.screenSize = window->Size()});
    std::function<void()> renew = [] {};
    if (state.range(0) == 0) {
        game.Scene(scenes::THRONE);
    } else {
        game.Scene("Test0");
        renew = Crowd(state.range(0), state.range(1));
    }
    PlayerManager::Instance()->absInvinvible = true;
    // The king has raised his hands and begun to strike.
    for (int i = 0; i < 4 * Time::FRAMES_PER_SECOND; ++i) {
        renew();
        game.Frames(1);
    }

    std::vector<double> milliseconds;
    for (auto _ : state) {
        renew();
        game.Frames(1);
        window->PollEvents();
        const auto start = Clock::now();
        window->Draw();
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000);
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(DrawFight)
    ->ArgNames({"monsters", "shots"})
    ->Args({0, 0})
    ->Args({30, 200})
    ->Args({75, 500})
    ->Iterations(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinnabar
