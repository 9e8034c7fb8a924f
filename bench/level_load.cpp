// Loading a shipped level in the running game scene: the go-to sequence from the
// request to the level's start-up (template instantiation, the navigation mesh
// from its bake, agents switched on), with the template already read and the
// first time, when it is read from its file too; the same with the mesh built
// in the run, as for a level without a current bake; and one playing frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/nav/NavBakes.h"
#include "engine/nav/NavSurface.h"
#include "game/GameComponents.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"

namespace {

constexpr float FrameTime = 1.0f / 60;

enum class Navigation { Baked, Built };

// The game scene over the repository's content, with a save file of its own.
class GameScene {
public:
    explicit GameScene(Navigation navigation = Navigation::Baked) {
        Engine::RegisterEngineComponents(m_Registry);
        Brisklet::RegisterGameComponents(m_Registry);
        std::filesystem::remove_all(m_Data);
        Engine::InstallContent(m_App, std::filesystem::path(BRISKLET_BENCH_CONTENT_DIR),
                               m_Registry);
        // Without bakes every surface builds its mesh.
        if (navigation == Navigation::Built) m_App.Install(std::make_unique<Engine::NavBakes>());
        Brisklet::Registry::Open(m_Data / "save.db");
        m_App.LoadSceneNow("Game");
        Step(3);
    }
    ~GameScene() {
        Brisklet::Registry::Close();
        Brisklet::Config::Reset();
        std::filesystem::remove_all(m_Data);
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_App.Step(FrameTime);
    }
    Brisklet::GameManager& Game() { return *Brisklet::GameManager::Instance(); }

private:
    std::filesystem::path m_Data =
        std::filesystem::temp_directory_path() / "brisklet-bench-level-load";
    Engine::ComponentRegistry m_Registry;
    Engine::App m_App{{1, m_Data}};
};

// A level number from the argument: 1 is the smallest, 60 the most crowded.
void LoadLevel(benchmark::State& state, Navigation navigation) {
    GameScene scene(navigation);
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        scene.Game().GoTo(level, -1, true);
        scene.Step(2);
        if (!scene.Game().CurrentLevel) state.SkipWithError("the level did not load");
    }
    const Engine::NavSurface* surface = scene.Game().NavigationSurface.Get();
    if (navigation == Navigation::Baked && !(surface && surface->MeshFromBake()))
        state.SkipWithError("the level built its navigation mesh: its bake is stale");
}

void LevelLoad(benchmark::State& state) {
    LoadLevel(state, Navigation::Baked);
}
BENCHMARK(LevelLoad)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

void LevelLoadFirstTime(benchmark::State& state) {
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<GameScene>();
        state.ResumeTiming();
        scene->Game().GoTo(level, -1, true);
        scene->Step(2);
        state.PauseTiming();
        const bool loaded = scene->Game().CurrentLevel.Get() != nullptr;
        scene.reset();
        if (!loaded) {
            state.SkipWithError("the level did not load");
            break;
        }
        state.ResumeTiming();
    }
}
// Level 1 is already read: the game loads it behind the main menu.
BENCHMARK(LevelLoadFirstTime)->Arg(2)->Arg(60)->Unit(benchmark::kMillisecond);

void LevelLoadBuildingNavigation(benchmark::State& state) {
    LoadLevel(state, Navigation::Built);
}
BENCHMARK(LevelLoadBuildingNavigation)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

void PlayingFrame(benchmark::State& state) {
    GameScene scene;
    scene.Game().GoTo(static_cast<int32_t>(state.range(0)), -1, true);
    scene.Step(2);
    for (auto _ : state) scene.Step(1);
}
BENCHMARK(PlayingFrame)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
