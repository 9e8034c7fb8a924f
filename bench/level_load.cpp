// Loading a shipped level in the running game scene: the go-to sequence from the
// request to the level's start-up (template instantiation, the navigation mesh
// from its bake, agents switched on), with the template already read and the
// first time, when it is read from its file too; the same with the mesh built
// in the run, as for a level without a current bake; and one playing frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GameScene.h"
#include "engine/nav/NavSurface.h"

namespace {

using Bench::GameScene;
using Bench::Navigation;

// A level number from the argument: 1 is the smallest, 60 the most crowded, 18
// the air strike's pack and 37 the four-floor building.
void LoadLevel(benchmark::State& state, Navigation navigation) {
    GameScene scene(navigation);
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        scene.Game().GoTo(level, -1, true);
        scene.Step(2);
        if (!scene.Game().CurrentLevel) state.SkipWithError("the level did not load");
    }
    const Engine::NavSurface* surface = scene.Game().NavigationSurface.Get();
    if (navigation == Navigation::Baked && !(surface && surface->MeshFromBake()))
        state.SkipWithError("the level built its navigation mesh: its bake is stale");
}

void LevelLoad(benchmark::State& state) {
    LoadLevel(state, Navigation::Baked);
}
BENCHMARK(LevelLoad)->Arg(1)->Arg(18)->Arg(37)->Arg(60)->Unit(benchmark::kMillisecond);

void LevelLoadFirstTime(benchmark::State& state) {
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<GameScene>();
        state.ResumeTiming();
        scene->Game().GoTo(level, -1, true);
        scene->Step(2);
        state.PauseTiming();
        const bool loaded = scene->Game().CurrentLevel.Get() != nullptr;
        scene.reset();
        if (!loaded) {
            state.SkipWithError("the level did not load");
            break;
        }
        state.ResumeTiming();
    }
}
// Level 1 is already read: the game loads it behind the main menu.
BENCHMARK(LevelLoadFirstTime)->Arg(2)->Arg(60)->Unit(benchmark::kMillisecond);

void LevelLoadBuildingNavigation(benchmark::State& state) {
    LoadLevel(state, Navigation::Built);
}
BENCHMARK(LevelLoadBuildingNavigation)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

void PlayingFrame(benchmark::State& state) {
    GameScene scene;
    scene.Game().GoTo(static_cast<int32_t>(state.range(0)), -1, true);
    scene.Step(2);
    for (auto _ : state) scene.Step(1);
}
BENCHMARK(PlayingFrame)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
