// Navigation costs on a 60 m x 60 m level with 48 box obstacles: building its
// mesh from the colliders, whole or a tile at a time (the worst tile and all of
// them: what a rebuild over frames adds to one frame, and in all), and one
// frame of 200 agents wandering over it.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/FrameTimes.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavTiledBuild.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"

namespace {

using Engine::Vec3;

constexpr float LevelHalfSize = 30.0f;

void AddBox(Engine::Object& parent, Vec3 center, Vec3 size) {
    Engine::Object& box = parent.GetScene().CreateObject("box", &parent);
    box.GetTransform().SetPosition(center);
    box.AddComponent<Engine::BoxCollider>().SetSize(size);
}

// Ground, then crates, walls and pillars scattered over a grid of 8 x 6 cells.
Engine::NavSurface& BuildLevel(Engine::App& app) {
    Engine::Object& level = app.GetScene().CreateObject("Level");
    auto& surface = level.AddComponent<Engine::NavSurface>();
    surface.BuildOnStart = false;
    AddBox(level, {0, -0.5f, 0}, {2 * LevelHalfSize, 1, 2 * LevelHalfSize});
    Engine::Random& random = app.GetRandom();
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 6; ++row) {
            const Vec3 cell(-26.25f + 7.5f * static_cast<float>(column), 0,
                            -25.0f + 10.0f * static_cast<float>(row));
            const Vec3 size(random.Range(1.0f, 4.0f), random.Range(0.8f, 3.0f),
                            random.Range(1.0f, 4.0f));
            AddBox(level,
                   cell + Vec3(random.Range(-1.5f, 1.5f), size.y / 2, random.Range(-2.0f, 2.0f)),
                   size);
        }
    }
    return surface;
}

void NavMeshBuild60m(benchmark::State& state) {
    Engine::App app;
    Engine::NavSurface& surface = BuildLevel(app);
    for (auto _ : state) {
        if (!surface.Build()) state.SkipWithError("the level did not build");
    }
}

void NavMeshTiledBuild60m(benchmark::State& state) {
    Engine::App app;
    const Engine::NavSurface& surface = BuildLevel(app);
    const Engine::NavGeometry geometry = surface.CollectGeometry();
    double worst = 0;
    int tiles = 0;
    for (auto _ : state) {
        Engine::NavTiledBuild build(surface.Settings(), geometry);
        while (!build.Done()) {
            const double start = Bench::ThreadMicroseconds();
            build.Step();
            worst = std::max(worst, Bench::ThreadMicroseconds() - start);
        }
        if (!build.TakeMesh()) state.SkipWithError("the level did not build");
        tiles = build.TileCount();
    }
    state.counters["tiles"] = tiles;
    state.counters["worst_tile_us"] = worst;
}

// Walks to random points of the level, a new one whenever it arrives.
struct Wanderer : Engine::Component {
    void OnFrame() override {
        auto* agent = GetObject().GetComponent<Engine::NavAgent>();
        if (agent->HasPath()) return;
        Engine::Random& random = GetApp().GetRandom();
        agent->SetDestination({random.Range(-28.0f, 28.0f), 0, random.Range(-28.0f, 28.0f)});
    }
};

void CrowdFrame(benchmark::State& state) {
    Engine::App app;
    if (!BuildLevel(app).Build()) state.SkipWithError("the level did not build");
    const auto count = static_cast<int>(state.range(0));
    Engine::Random& random = app.GetRandom();
    for (int placed = 0; placed < count;) {
        Vec3 spot;
        if (!Engine::Navigation::Of(app).SamplePosition(
                {random.Range(-28.0f, 28.0f), 0, random.Range(-28.0f, 28.0f)}, 0.5f, spot))
            continue;
        Engine::Object& zombie = app.GetScene().CreateObject("zombie");
        zombie.GetTransform().SetPosition(spot);
        zombie.AddComponent<Engine::NavAgent>();
        zombie.AddComponent<Wanderer>();
        ++placed;
    }
    // Let them spread out and get going before measuring.
    for (int frame = 0; frame < 120; ++frame) app.Step(1.0f / 60);
    for (auto _ : state) app.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(NavMeshBuild60m)->Unit(benchmark::kMillisecond);
BENCHMARK(NavMeshTiledBuild60m)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFrame)->Arg(200)->Unit(benchmark::kMicrosecond);
