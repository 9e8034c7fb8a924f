// A 60 Hz frame of the crowded level: 200 zombies of every kind walking the
// street and biting 20 hostages, who do not die so that the crowd keeps at it.
// The Split forms also time, each iteration, one extra physics step and one
// extra navigation pass on their own, beside the frame: what a step and a pass
// of this crowd cost (a frame holds 5/6 of a step on average).

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/CrowdScene.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using Bench::StartCrowd;
using Bench::StartMinigunBot;

void CrowdFrame(benchmark::State& state) {
    Bench::GameScene scene;
    if (!StartCrowd(scene, static_cast<int>(state.range(0)), state)) return;
    for (auto _ : state) scene.Step(1);
}
// After 3 s the crowd is walking; after 20 s most of it stands biting.
BENCHMARK(CrowdFrame)->Arg(3)->Arg(20)->Unit(benchmark::kMicrosecond)->Iterations(600);

double Microseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Times, each iteration, one extra physics step and one extra navigation pass
// on their own, then the frame.
void TimeSplit(Bench::GameScene& scene, benchmark::State& state) {
    Engine::App& app = scene.App();
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(app);
    Engine::Navigation& navigation = Engine::Navigation::Of(app);
    double physicsTime = 0, navigationTime = 0, frameTime = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        physics.OnPhysicsStep(app);
        const auto stepped = std::chrono::steady_clock::now();
        navigation.OnAnimate(app);
        const auto navigated = std::chrono::steady_clock::now();
        scene.Step(1);
        const auto done = std::chrono::steady_clock::now();
        physicsTime += Microseconds(stepped - start);
        navigationTime += Microseconds(navigated - stepped);
        frameTime += Microseconds(done - navigated);
    }
    const auto perIteration = [&](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["frame_us"] = perIteration(frameTime);
    state.counters["physics_step_us"] = perIteration(physicsTime);
    state.counters["navigation_pass_us"] = perIteration(navigationTime);
}

void CrowdFrameSplit(benchmark::State& state) {
    Bench::GameScene scene;
    if (!StartCrowd(scene, static_cast<int>(state.range(0)), state)) return;
    TimeSplit(scene, state);
}
BENCHMARK(CrowdFrameSplit)->Arg(3)->Arg(20)->Unit(benchmark::kMicrosecond)->Iterations(600);

void CrowdFrameWithMinigunBot(benchmark::State& state) {
    Bench::GameScene scene;
    if (!StartMinigunBot(scene, state)) return;
    const uint64_t before = scene.App().GetTrace().Count("ShotFired");
    for (auto _ : state) scene.Step(1);
    state.counters["shotsPerFrame"] =
        static_cast<double>(scene.App().GetTrace().Count("ShotFired") - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(CrowdFrameWithMinigunBot)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same, with a physics step and a navigation pass timed on their own
// beside each frame (the extra steps let the dead pile up a little sooner).
void CrowdFrameWithMinigunBotSplit(benchmark::State& state) {
    Bench::GameScene scene;
    if (!StartMinigunBot(scene, state)) return;
    TimeSplit(scene, state);
}
BENCHMARK(CrowdFrameWithMinigunBotSplit)->Arg(3)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
