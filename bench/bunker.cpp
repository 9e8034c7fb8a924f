// A bunker level with five trucks: level 46 played from its start, the trucks
// driving with their riders for 5 s, then every truck's front tyres shot to the
// rim and off one shot at a time (a wheel a quarter second), so each one
// crashes, throws its riders and stops, up to the end of play. Reports the median and the worst of
// the frames by the thread's own processor clock (a wall clock would also
// count the time other processes hold the core on a shared machine).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "bench/GameScene.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/world/trucks/Truck.h"
#include "game/world/trucks/TruckWheel.h"

namespace {

constexpr int DrivingFrames = 300;
constexpr int ShotGapFrames = 15;
constexpr int SettleFrames = 180;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A shot from the bunker's side straight at the tyre.
void ShootTyre(Truck& truck, const TruckWheel& wheel) {
    const Engine::Vec3 at = wheel.GetTransform().Position();
    truck.Hit(at + Engine::Vec3(0, 0, 20), {0, 0, -1});
}

void BunkerFiveTrucks(benchmark::State& state) {
    std::vector<double> medians, worsts;
    int crashed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench::GameScene scene;
        scene.Game().GoToPath("Levels/Level046");
        scene.Step(2);
        Brisklet::Level* level = scene.Game().CurrentLevel.Get();
        const std::vector<Truck*> trucks =
            level ? level->GetObject().GetComponentsInChildren<Truck>() : std::vector<Truck*>{};
        if (trucks.size() != 5) {
            state.SkipWithError("level 46 has not five trucks");
            return;
        }
        // Two shots for each front tyre of every truck, in turn.
        std::vector<std::pair<Truck*, const TruckWheel*>> shots;
        for (Truck* truck : trucks)
            for (const auto& wheel : truck->Wheels())
                if (wheel && wheel->GetObject().Name().starts_with("TyreFront"))
                    for (int hit = 0; hit < 2; ++hit) shots.emplace_back(truck, wheel.Get());
        state.ResumeTiming();

        std::vector<double> frames;
        const int total = DrivingFrames + static_cast<int>(shots.size()) * ShotGapFrames +
                          SettleFrames;
        for (int frame = 0; frame < total; ++frame) {
            const double start = ThreadMilliseconds();
            const int shot = (frame - DrivingFrames) / ShotGapFrames;
            if (frame >= DrivingFrames && (frame - DrivingFrames) % ShotGapFrames == 0 &&
                shot < static_cast<int>(shots.size()))
                ShootTyre(*shots[shot].first, *shots[shot].second);
            scene.Step(1);
            // The level ends a second after the last rider dies: the level-passed
            // screen that follows is no part of the fight.
            if (scene.Game().GameState() != Brisklet::GameState::Playing) break;
            frames.push_back(ThreadMilliseconds() - start);
        }
        state.PauseTiming();
        crashed = static_cast<int>(std::ranges::count_if(trucks, &Truck::IsCrashed));
        std::ranges::sort(frames);
        medians.push_back(frames[frames.size() / 2]);
        worsts.push_back(frames.back());
        state.ResumeTiming();
    }
    std::ranges::sort(medians);
    state.counters["median_ms"] = medians[medians.size() / 2];
    state.counters["worst_ms"] = *std::ranges::max_element(worsts);
    state.counters["trucks_crashed"] = crashed;
}

BENCHMARK(BunkerFiveTrucks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
