// A 60 Hz frame of the crowded level: 200 zombies of every kind walking the
// street and biting 20 hostages, who do not die so that the crowd keeps at it.

#include <benchmark/benchmark.h>

#include <limits>

#include "bench/GameScene.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"

namespace {

constexpr int32_t Unkillable = std::numeric_limits<int32_t>::max() / 2;

void CrowdFrame(benchmark::State& state) {
    Bench::GameScene scene;
    scene.Game().GoToPath("Levels/Stress/Crowd");
    scene.Step(2);
    Brisklet::Level* level = scene.Game().CurrentLevel.Get();
    if (!level) {
        state.SkipWithError("the crowd level did not load");
        return;
    }
    for (const auto& hostage : level->Hostages) {
        hostage->MaxHealth = Unkillable;
        hostage->SetCurrentHealth(Unkillable);
    }
    // Seconds of walking: the front of the crowd reaches the hostages and bites.
    scene.Step(static_cast<int>(state.range(0)) * 60);
    for (auto _ : state) scene.Step(1);
    state.counters["zombies"] = static_cast<double>(level->Zombies.size());
}
// After 3 s the crowd is walking; after 20 s most of it stands biting.
BENCHMARK(CrowdFrame)->Arg(3)->Arg(20)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
