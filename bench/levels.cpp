// The bot over every shipped level, as `tools/balance` plays them: each level
// from a fresh save, with the guns a new player has on reaching it, until it
// ends or 90 s have passed. Reports the CPU time per frame over all of them
// (median, 99th percentile, worst) without the bot's own seeing and planning
// (what a player's frame costs) and with it, and per level its worst frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/FrameTimes.h"
#include "bench/GameScene.h"
#include "bench/TimedBot.h"
#include "game/core/GameManager.h"
#include "game/core/GameTypes.h"

namespace {

constexpr int MaxFrames = 90 * 60;

struct Frames {
    std::vector<double> Game;     // without the bot
    std::vector<double> WithBot;
};

// CPU time of every frame the bot played `level` for, added to `frames`.
void PlayLevel(int level, Frames& frames) {
    Bench::GameScene scene;
    Bench::TimedBot& bot = scene.App().Install(std::make_unique<Bench::TimedBot>());
    scene.Game().GoTo(level, -1, true);
    bot.TakeSpent();
    for (int frame = 0; frame < MaxFrames; ++frame) {
        const double start = Bench::ThreadMicroseconds();
        scene.Step(1);
        frames.WithBot.push_back(Bench::ThreadMicroseconds() - start);
        frames.Game.push_back(frames.WithBot.back() - bot.TakeSpent());
        const Brisklet::GameState now = scene.Game().GameState();
        if (now == Brisklet::GameState::LevelPassed || now == Brisklet::GameState::GameOver) break;
    }
}

void LevelsBotPlay(benchmark::State& state) {
    Frames all;
    for (auto _ : state) {
        for (int level = 1; level <= static_cast<int>(state.range(0)); ++level) {
            const std::size_t first = all.Game.size();
            PlayLevel(level, all);
            const std::vector<double> own(all.Game.begin() + static_cast<std::ptrdiff_t>(first),
                                          all.Game.end());
            state.counters["max_us_" + std::to_string(level)] = Bench::Quantile(own, 1);
        }
    }
    state.counters["frames"] = static_cast<double>(all.Game.size());
    for (const auto& [frames, suffix] : {std::pair{&all.Game, ""}, std::pair{&all.WithBot, "_bot"}}) {
        const std::string with = suffix;
        state.counters["p50" + with + "_us"] = Bench::Quantile(*frames, 0.5);
        state.counters["p99" + with + "_us"] = Bench::Quantile(*frames, 0.99);
        state.counters["max" + with + "_us"] = Bench::Quantile(*frames, 1);
        double over = 0;
        for (double frame : *frames) over += frame > 1000 ? 1 : 0;
        state.counters["over_1ms" + with + "_share"] = over / static_cast<double>(frames->size());
    }
}
BENCHMARK(LevelsBotPlay)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
