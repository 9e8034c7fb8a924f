// A barricade falling in a level that plays: level 25 with each of its
// barricades knocked down at once, 1 s in. Reports the worst frame of the 4 s
// after the fall, which holds the navigation's rebuild round the fallen blocks
// (1.5 s after the fall, spread over frames), the median frame of the second
// before the fall (to compare with on a noisy machine), and when the rebuilt
// mesh came into use.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameTimes.h"
#include "bench/GameScene.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/world/props/RoadBarricade.h"

namespace {

constexpr int BarricadeLevel = 25;

void BarricadeFall(benchmark::State& state) {
    std::vector<double> worst, calm, rebuiltAfter;
    for (auto _ : state) {
        Bench::GameScene scene;
        scene.Game().GoTo(BarricadeLevel, -1, true);
        scene.Step(2);
        const Brisklet::Level* level = scene.Game().CurrentLevel.Get();
        if (!level) {
            state.SkipWithError("the level did not load");
            return;
        }
        std::vector<double> before;
        for (int frame = 0; frame < 60; ++frame) {
            const double start = Bench::ThreadMicroseconds();
            scene.Step(1);
            before.push_back(Bench::ThreadMicroseconds() - start);
        }
        const auto blocks = level->GetObject().GetComponentsInChildren<RoadBarricadeBlock>();
        if (blocks.empty()) {
            state.SkipWithError("the level has no barricade");
            return;
        }
        for (RoadBarricadeBlock* block : blocks)
            block->BulletDamage(block->GetTransform().Position() + Engine::Vec3(0, 0.5f, 0),
                                {0, 0, 1});
        const Engine::Trace& trace = scene.App().GetTrace();
        const uint64_t rebuilds = trace.Count("NavigationRebuilt");
        double frameWorst = 0;
        int rebuiltAt = -1;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            const double start = Bench::ThreadMicroseconds();
            scene.Step(1);
            frameWorst = std::max(frameWorst, Bench::ThreadMicroseconds() - start);
            if (rebuiltAt < 0 && trace.Count("NavigationRebuilt") > rebuilds) rebuiltAt = frame;
        }
        worst.push_back(frameWorst);
        calm.push_back(Bench::Quantile(before, 0.5));
        rebuiltAfter.push_back(rebuiltAt < 0 ? -1 : (rebuiltAt + 1) / 60.0);
    }
    state.counters["worst_after_fall_us"] = Bench::Quantile(worst, 1);
    state.counters["worst_after_fall_p50_us"] = Bench::Quantile(worst, 0.5);
    state.counters["calm_p50_us"] = Bench::Quantile(calm, 0.5);
    state.counters["rebuilt_after_s"] = Bench::Quantile(rebuiltAfter, 0.5);
}
BENCHMARK(BarricadeFall)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
