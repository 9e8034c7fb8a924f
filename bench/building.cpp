// A building coming down: the four-floor block of level 37 with its zombies up
// on the floors, the lowest floor's joints broken at once so every floor
// collapses in the same frame and its slabs, columns and zombies fall. Each
// repetition loads the level afresh, lets it play 1 s, and reports the worst
// and the median of the 90 frames from the collapse on (worst: of every
// repetition, and its mean and median over them), the median of the 60 frames before (to
// compare with on a noisy machine) and the collapse call's own cost. Frames
// are timed by the thread's own processor clock: on a shared machine a wall
// clock also counts the time other processes hold the core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "bench/GameScene.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/Floor.h"
#include "game/world/props/DestructibleObject.h"

namespace {

constexpr int MeasuredFrames = 90;
constexpr int CalmFrames = 60;

// Milliseconds of processor time this thread has used.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Average(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

void BuildingCollapse(benchmark::State& state) {
    std::vector<double> worst, median, calm, collapse;
    int floors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench::GameScene scene;
        scene.Game().GoToPath("Levels/Level037");
        scene.Step(2);
        Brisklet::Level* level = scene.Game().CurrentLevel.Get();
        Building* building =
            level ? level->GetObject().GetComponentInChildren<Building>() : nullptr;
        if (!building || building->Floors().empty()) {
            state.SkipWithError("level 37 has no building");
            return;
        }
        std::vector<double> quiet;
        for (int frame = 0; frame < CalmFrames; ++frame) {
            const double start = ThreadMilliseconds();
            scene.Step(1);
            quiet.push_back(ThreadMilliseconds() - start);
        }
        std::ranges::sort(quiet);
        calm.push_back(quiet[quiet.size() / 2]);
        const uint64_t before = scene.App().GetTrace().Count("FloorCollapsed");
        state.ResumeTiming();

        std::vector<double> frames;
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            const double start = ThreadMilliseconds();
            if (frame == 0) {
                Floor& lowest = *building->Floors().front();
                for (const auto& joint : lowest.Joints())
                    if (joint) joint->Break(joint->GetTransform().Position(), Engine::Vec3(0));
                collapse.push_back(ThreadMilliseconds() - start);
            }
            scene.Step(1);
            frames.push_back(ThreadMilliseconds() - start);
        }
        state.PauseTiming();
        floors = static_cast<int>(scene.App().GetTrace().Count("FloorCollapsed") - before);
        std::ranges::sort(frames);
        worst.push_back(frames.back());
        median.push_back(frames[frames.size() / 2]);
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst.empty() ? 0 : std::ranges::max(worst);
    state.counters["worst_frame_mean_ms"] = Average(worst);
    // Robust to the odd repetition a busy machine slows down.
    std::ranges::sort(worst);
    state.counters["worst_frame_median_ms"] = worst.empty() ? 0 : worst[worst.size() / 2];
    state.counters["median_frame_ms"] = Average(median);
    state.counters["median_frame_before_ms"] = Average(calm);
    state.counters["collapse_call_ms"] = Average(collapse);
    state.counters["floors_collapsed"] = floors;
}
BENCHMARK(BuildingCollapse)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
