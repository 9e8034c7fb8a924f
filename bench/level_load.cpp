// Loading a shipped level in the running game scene: the go-to sequence from the
// request to the level's start-up (template instantiation, the navigation
// rebuild, agents switched on), and one playing frame of that level.

#include <benchmark/benchmark.h>

#include "bench/GameScene.h"

namespace {

using Bench::GameScene;

// A level number from the argument: 1 is the smallest, 60 the most crowded.
void LevelLoad(benchmark::State& state) {
    GameScene scene;
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        scene.Game().GoTo(level, -1, true);
        scene.Step(2);
        if (!scene.Game().CurrentLevel) state.SkipWithError("the level did not load");
    }
}
BENCHMARK(LevelLoad)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

void PlayingFrame(benchmark::State& state) {
    GameScene scene;
    scene.Game().GoTo(static_cast<int32_t>(state.range(0)), -1, true);
    scene.Step(2);
    for (auto _ : state) scene.Step(1);
}
BENCHMARK(PlayingFrame)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
