#include "app/game.h"
#include "engine/scene/template.h"

#include <benchmark/benchmark.h>

namespace cinnabar {
namespace {

struct Orbit : Component {
    void Update() override { Owner().SetPosition(Rotated(Position(), 1)); }
};

/// One frame with the given numbers of moving and of idle objects.
void Frame(benchmark::State& state) {
    World world(GameTypes(), GameContent());
    for (int i = 0; i < state.range(0); ++i) {
        const auto object = GameObject::Create("Active");
        object->SetPosition({1 + i, 0});
        object->Add<Orbit>();
    }
    for (int i = 0; i < state.range(1); ++i) GameObject::Create("Idle");
    for (auto _ : state) world.Step();
}
BENCHMARK(Frame)->ArgNames({"active", "idle"})->Args({200, 0})->Args({200, 10000})->Args({2000, 0});

}  // namespace
}  // namespace cinnabar
