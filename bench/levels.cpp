// The bot over every shipped level, as `tools/balance` plays them: each level
// from a fresh save, with the guns a new player has on reaching it, until it
// ends or 90 s have passed. Reports the CPU time per frame over all of them
// (median, 99th percentile, worst) and, per level, its worst frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/GameScene.h"
#include "game/bot/Bot.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"

namespace {

constexpr int MaxFrames = 90 * 60;

// CPU time of every frame the bot played `level` for.
std::vector<double> PlayLevel(int level) {
    Bench::GameScene scene;
    scene.App().Install(std::make_unique<Brisklet::Bot>());
    scene.Game().GoTo(level, -1, true);
    std::vector<double> frames;
    for (int frame = 0; frame < MaxFrames; ++frame) {
        const double start = Bench::ThreadMicroseconds();
        scene.Step(1);
        frames.push_back(Bench::ThreadMicroseconds() - start);
        const Brisklet::GameState now = scene.Game().GameState();
        if (now == Brisklet::GameState::LevelPassed || now == Brisklet::GameState::GameOver) break;
    }
    return frames;
}

void LevelsBotPlay(benchmark::State& state) {
    std::vector<double> all;
    for (auto _ : state) {
        for (int level = 1; level <= static_cast<int>(state.range(0)); ++level) {
            const std::vector<double> frames = PlayLevel(level);
            state.counters["max_us_" + std::to_string(level)] = Bench::Quantile(frames, 1);
            all.insert(all.end(), frames.begin(), frames.end());
        }
    }
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["p50_us"] = Bench::Quantile(all, 0.5);
    state.counters["p99_us"] = Bench::Quantile(all, 0.99);
    state.counters["max_us"] = Bench::Quantile(all, 1);
    double over = 0;
    for (double frame : all) over += frame > 1000 ? 1 : 0;
    state.counters["over_1ms_share"] = over / static_cast<double>(all.size());
}
BENCHMARK(LevelsBotPlay)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
