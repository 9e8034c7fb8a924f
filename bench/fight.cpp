// The whole fight at the crowded level: the bot with the minigun for 90 s,
// while the dead pile up and after the shooting stops, reported per 5-second
// window: the median and the worst frame's CPU time without the bot's own
// seeing and planning (what a player's frame costs) and with it, and the shots
// fired. Run
// under callgrind (`--instr-atstart=no`) it dumps the instruction counts of
// each window on its own, and of each crowd size's timed frames.
//
// And the walking crowd at 50 to 800 zombies: the 200 of the level, fewer of
// them, or copies of them between and behind, each after 3 s of walking.

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <cstdio>
#include <string>
#include <vector>

#include "bench/CrowdScene.h"
#include "bench/FrameTimes.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/Zombie.h"

namespace {

constexpr int WindowFrames = 5 * 60;
// The crowd is shot dead in 50 to 70 s.
constexpr int FightWindows = 18;

std::string WindowName(int window) {
    char name[16];
    std::snprintf(name, sizeof name, "s%02d", (window + 1) * WindowFrames / 60);
    return name;
}

void CrowdFightWindows(benchmark::State& state) {
    Bench::GameScene scene;
    Bench::TimedBot* bot = Bench::StartMinigunBot(scene, state);
    if (!bot) return;
    const Engine::Trace& trace = scene.App().GetTrace();
    std::vector<double> frames, withBot;
    std::vector<uint64_t> shotsBy;  // shots fired up to the end of each frame
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        const uint64_t before = trace.Count("ShotFired");
        for (int frame = 0; frame < FightWindows * WindowFrames; ++frame) {
            const double start = Bench::ThreadMicroseconds();
            scene.Step(1);
            withBot.push_back(Bench::ThreadMicroseconds() - start);
            frames.push_back(withBot.back() - bot->TakeSpent());
            shotsBy.push_back(trace.Count("ShotFired") - before);
            if ((frame + 1) % WindowFrames == 0)
                CALLGRIND_DUMP_STATS_AT(WindowName(frame / WindowFrames).c_str());
        }
    }
    for (int window = 0; window < FightWindows; ++window) {
        const std::string name = WindowName(window);
        for (const auto& [runs, suffix] : {std::pair{&frames, ""}, std::pair{&withBot, "_bot"}}) {
            const auto first = runs->begin() + window * WindowFrames;
            const std::vector<double> slice(first, first + WindowFrames);
            state.counters[name + suffix + "_p50_us"] = Bench::Quantile(slice, 0.5);
            state.counters[name + suffix + "_max_us"] = Bench::Quantile(slice, 1);
        }
        const uint64_t shotsBefore = window ? shotsBy[window * WindowFrames - 1] : 0;
        state.counters[name + "_shots"] =
            static_cast<double>(shotsBy[(window + 1) * WindowFrames - 1] - shotsBefore);
    }
    // The bodies still awake at the end, of all the enabled ones.
    double bodies = 0, awake = 0;
    for (const Engine::Object* root : scene.App().GetScene().Roots())
        for (const Engine::Rigidbody* body : root->GetComponentsInChildren<Engine::Rigidbody>()) {
            if (!body->IsActiveAndEnabled()) continue;
            ++bodies;
            awake += body->IsSleeping() ? 0 : 1;
        }
    state.counters["bodies"] = bodies;
    state.counters["awake_bodies"] = awake;
    // The frames after the last shot, once a second has passed without one.
    std::size_t lastShot = 0;
    for (std::size_t i = 1; i < shotsBy.size(); ++i)
        if (shotsBy[i] != shotsBy[i - 1]) lastShot = i;
    const std::size_t quiet = lastShot + 60;
    if (quiet < frames.size()) {
        state.counters["quiet_from_s"] = static_cast<double>(quiet) / 60;
        for (const auto& [runs, suffix] : {std::pair{&frames, ""}, std::pair{&withBot, "_bot"}}) {
            const std::vector<double> after(runs->begin() + static_cast<std::ptrdiff_t>(quiet),
                                            runs->end());
            state.counters[std::string("quiet") + suffix + "_p50_us"] = Bench::Quantile(after, 0.5);
            state.counters[std::string("quiet") + suffix + "_max_us"] = Bench::Quantile(after, 1);
        }
    }
}
BENCHMARK(CrowdFightWindows)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

// Leaves `count` of the level's zombies: the first ones, or all of them and
// copies of them, each a quarter of the way to the next row and column along.
void SetCrowdSize(Brisklet::Level& level, int count) {
    const int authored = static_cast<int>(level.Zombies.size());
    for (int i = count; i < authored; ++i)
        if (Zombie* zombie = level.Zombies[static_cast<std::size_t>(i)].Get())
            zombie->GetScene().Destroy(zombie->GetObject());
    for (int i = authored; i < count; ++i) {
        const Zombie* original = level.Zombies[static_cast<std::size_t>(i % authored)].Get();
        if (!original) continue;
        const Engine::Transform& at = original->GetTransform();
        const float step = static_cast<float>(i / authored);
        Engine::Instantiate(original->GetObject(), at.Position() + Engine::Vec3(0.27f, 0, 0.5f) * step,
                            at.Rotation(), original->GetObject().Parent());
    }
}

void CrowdSize(benchmark::State& state) {
    Bench::GameScene scene;
    if (!Bench::StartCrowd(scene, 0, state)) return;
    const int count = static_cast<int>(state.range(0));
    SetCrowdSize(*scene.Game().CurrentLevel, count);
    scene.Step(3 * 60);
    double total = 0;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        const double start = Bench::ThreadMicroseconds();
        scene.Step(1);
        total += Bench::ThreadMicroseconds() - start;
    }
    CALLGRIND_DUMP_STATS_AT(("crowd" + std::to_string(count)).c_str());
    state.counters["zombies"] = count;
    state.counters["us_per_zombie"] = total / static_cast<double>(state.iterations()) / count;
}
BENCHMARK(CrowdSize)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

}  // namespace
