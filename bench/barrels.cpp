// The crowded level (200 zombies walking at 20 hostages) with ten barrels set
// among the crowd going off within one second, one every six frames: the
// frames in which blasts kill groups, turn them into rag dolls and shed their
// limbs. Each repetition starts a fresh crowd and reports the worst and the
// median of the 60 frames from the first blast on (worst: of every repetition,
// and its mean over them; the rest: averages), the median of 60 frames of the same crowd just
// before (to compare with on a noisy machine), what one blast's own work costs, and how much of the
// worst frame a physics step and a navigation pass take.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "bench/GameScene.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/props/Explosive.h"

namespace {

constexpr int Barrels = 10;
constexpr int FramesBetweenBlasts = 6;
constexpr int MeasuredFrames = 60;
constexpr int32_t Unkillable = std::numeric_limits<int32_t>::max() / 2;

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Ten barrels beside zombies spread through the crowd, after it has walked 3 s.
// Before they are placed, the median frame of the same crowd without them, to
// compare with on a noisy machine.
std::vector<Engine::Handle<Explosive>> StartCrowdWithBarrels(Bench::GameScene& scene,
                                                             benchmark::State& state,
                                                             double& calmFrame) {
    scene.Game().GoToPath("Levels/Stress/Crowd");
    scene.Step(2);
    Brisklet::Level* level = scene.Game().CurrentLevel.Get();
    if (!level) {
        state.SkipWithError("the crowd level did not load");
        return {};
    }
    for (const auto& hostage : level->Hostages) {
        hostage->MaxHealth = Unkillable;
        hostage->SetCurrentHealth(Unkillable);
    }
    scene.Step(3 * 60 - MeasuredFrames);
    std::vector<double> quiet;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        scene.Step(1);
        quiet.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    std::ranges::sort(quiet);
    calmFrame = quiet[quiet.size() / 2];
    const Engine::Template& barrel =
        *scene.App().FindModule<Engine::Resources>()->LoadTemplate("Prefabs/Props/Barrel");
    std::vector<Engine::Handle<Explosive>> barrels;
    const std::size_t spacing = level->Zombies.size() / Barrels;
    for (int i = 0; i < Barrels; ++i) {
        const Zombie* zombie = level->Zombies.at(static_cast<std::size_t>(i) * spacing).Get();
        if (!zombie) continue;
        const Engine::Vec3 at = zombie->GetTransform().Position() + Engine::Vec3(0.6f, 0, 0);
        Engine::Object& object = Engine::Instantiate(scene.App().GetScene(), barrel, at,
                                                     Engine::IdentityRotation, &level->GetObject());
        barrels.emplace_back(object.GetComponent<Explosive>());
    }
    scene.Step(1);
    return barrels;
}

void CrowdWithTenBarrels(benchmark::State& state) {
    std::vector<double> worst, median, worstPhysics, worstNavigation, blasts, calm;
    int killed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench::GameScene scene;
        double calmFrame = 0;
        auto barrels = StartCrowdWithBarrels(scene, state, calmFrame);
        calm.push_back(calmFrame);
        if (barrels.empty()) return;
        Engine::App& app = scene.App();
        Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(app);
        Engine::Navigation& navigation = Engine::Navigation::Of(app);
        const uint64_t deathsBefore = app.GetTrace().Count("ZombieDied");
        state.ResumeTiming();

        std::vector<double> frames;
        double slowest = -1, slowestPhysics = 0, slowestNavigation = 0;
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const std::size_t index = static_cast<std::size_t>(frame / FramesBetweenBlasts);
            if (frame % FramesBetweenBlasts == 0 && index < barrels.size())
                if (Explosive* next = barrels[index].Get()) {
                    next->Explode();
                    blasts.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
                }
            scene.Step(1);
            frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            if (frames.back() <= slowest) continue;
            slowest = frames.back();
            // The same frame's physics step and navigation pass, once more on their own.
            state.PauseTiming();
            const auto again = std::chrono::steady_clock::now();
            physics.OnPhysicsStep(app);
            const auto stepped = std::chrono::steady_clock::now();
            navigation.OnAnimate(app);
            slowestPhysics = Milliseconds(stepped - again);
            slowestNavigation = Milliseconds(std::chrono::steady_clock::now() - stepped);
            state.ResumeTiming();
        }
        state.PauseTiming();
        std::ranges::sort(frames);
        worst.push_back(frames.back());
        median.push_back(frames[frames.size() / 2]);
        worstPhysics.push_back(slowestPhysics);
        worstNavigation.push_back(slowestNavigation);
        killed = static_cast<int>(app.GetTrace().Count("ZombieDied") - deathsBefore);
        state.ResumeTiming();
    }
    const auto average = [](const std::vector<double>& values) {
        double sum = 0;
        for (double v : values) sum += v;
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    };
    state.counters["worst_frame_ms"] = worst.empty() ? 0 : std::ranges::max(worst);
    state.counters["worst_frame_mean_ms"] = average(worst);
    state.counters["blast_ms"] = average(blasts);
    state.counters["median_frame_without_blasts_ms"] = average(calm);
    state.counters["median_frame_ms"] = average(median);
    state.counters["worst_physics_step_ms"] = average(worstPhysics);
    state.counters["worst_navigation_pass_ms"] = average(worstNavigation);
    state.counters["zombies_killed"] = killed;
}
BENCHMARK(CrowdWithTenBarrels)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
