/*
 * Measures how long the search takes to match one fixed two-arched stroke against a small set of
 * patterns built in memory.
 */
#include "combat/recognizer/pattern_search.h"

#include <benchmark/benchmark.h>

namespace cinnabar {
namespace {

/// One stroke against four patterns, of which the given number are loops. It must stay under 0.5 ms.
void RecognizeStroke(benchmark::State& state) {
    const std::vector<Vec2> shapes[] = {
        {{0.5, 1}, {0, 0}, {1, 0}},
        {{0, 1}, {1, 1}, {0, 0}, {1, 0}},
        {{0, 0}, {0.25, 1}, {0.5, 0}, {0.75, 1}, {1, 0}},
        {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
    };
    PatternSearch search;
    for (const auto& shape : shapes) {
        const auto pattern = std::make_shared<GesturePattern>();
        // The size is read before the push, so an argument of 1 makes only the first shape a loop
        // and 4 makes all of them loops.
        pattern->gesture.lines.push_back({shape, std::ssize(search.patterns) < state.range(0)});
        search.patterns.push_back(pattern);
    }
    GestureData wave{{GestureLine()}};
    // 120 points: the height peaks at 100 for x = 30 and x = 90.
    for (float x = 0; x < 120; ++x)
        wave.LastLine().points.emplace_back(x, 100 * std::abs(std::sin(x * PI / 60)));

    for (auto _ : state) benchmark::DoNotOptimize(search.Recognize(wave, true));
}
BENCHMARK(RecognizeStroke)->ArgName("loops")->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cinnabar
