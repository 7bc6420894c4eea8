#include "core/framework/events.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>

namespace cinnabar {
namespace {

/// All that happens behind the black mask: the old level goes, and a new one is laid out, built and started.
void LoadLevel(benchmark::State& state) {
    Driver game;
    game.Scene("Test0");
    for (auto _ : state) {
        events::LoadingScene.Emit();
        Assets::FreeUnused();
        Scenes::Get().Load("Level" + std::to_string(state.range(0)));
        game.Frames(3);
    }
}
BENCHMARK(LoadLevel)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

/// One frame in the start room, with all the other rooms around it.
void FrameInLevel(benchmark::State& state) {
    Driver game;
    game.Scene("Test0");
    game.Scene("Level" + std::to_string(state.range(0)));
    for (auto _ : state) game.Frames(1);
}
BENCHMARK(FrameInLevel)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinnabar
