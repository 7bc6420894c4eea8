/*
 * Times whole frames of a crowded fight and reports median and 99th percentile as extra counters.
 * The monsters are placed once, while every step refills the ended shots and then advances the
 * game by a frame. Warm-up steps run the same path before timing starts.
 */
#include "core/player/player_manager.h"
#include "engine/base/random.h"
#include "engine/character/character_actor.h"
#include "engine/scene/template.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace cinnabar {
namespace {

constexpr int FRAMES = 1200;
/// All of the common monsters but the exploder, which would not last.
constexpr int FIRST_MONSTER = 70001, KINDS = 7;

/// One frame of a fight in the training hall. Shots that have ended are replaced within the timed frame.
void Fight(benchmark::State& state) {
    Driver game;
    game.Scene("Test0");
    PlayerManager::Instance()->absInvinvible = true;
    PlayerManager::Instance()->playerActor->Teleport({20, 3});
    // The remainder cycles through the kinds: i = 0 to 6 gives 70001 to 70007, and i = 7 starts
    // again at 70001.
    for (int i = 0; i < state.range(0); ++i)
        Instantiate(std::to_string(FIRST_MONSTER + i % KINDS), {.position = Vec2(Random().Range(4, 38), 3)});

    std::vector<Ref<GameObject>> shots(state.range(1));
    const auto step = [&] {
        for (auto& shot : shots) {
            if (!shot)
                shot = Instantiate("LanternFlame", {Vec2(Random().Range(4, 60), Random().Range(7, 14)),
                                                    Random().Range(0, 360)});
        }
        game.Frames(1);
    };
    // The references start empty, so the first step creates every shot at once; these untimed
    // steps keep that burst out of the samples.
    for (int i = 0; i < 2 * Time::FRAMES_PER_SECOND; ++i) step();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    // Indexing relies on the sort above. With 1200 samples this reads index 1188, and the median
    // index 600.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(Fight)
    ->ArgNames({"monsters", "shots"})
    ->Args({30, 200})
    ->Args({75, 500})
    ->Args({150, 1000})
    ->Args({300, 2000})
    ->Iterations(FRAMES);

}  // namespace
}  // namespace cinnabar
