// Start-up of the headless game over the repository's content, as the runner
// wires it: from an empty process state to the main menu with level 1 loaded
// and started behind it (component registry, content, the save file, the intro,
// the game scene, the first level). The save file exists, as for a returning
// player; tearing the App down is not counted.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/Materials.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiScriptActions.h"
#include "game/GameComponents.h"
#include "game/GameInstall.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"

namespace {

constexpr float FrameTime = 1.0f / 60;
// The intro hands over to the game within a few frames; far more means it never did.
constexpr int MaxFrames = 30;

const std::filesystem::path DataDir =
    std::filesystem::temp_directory_path() / "brisklet-bench-startup";

// The game up to its main menu, with the level behind it; what the runner does before its loop.
class StartedGame {
public:
    StartedGame() {
        Engine::RegisterEngineComponents(m_Registry);
        Brisklet::RegisterGameComponents(m_Registry);
        Engine::InstallContent(*m_App, std::filesystem::path(BRISKLET_BENCH_CONTENT_DIR),
                               m_Registry);
        Engine::Materials::Of(*m_App);
        auto& script = m_App->Install(std::make_unique<Engine::InputScript>());
        Engine::Input::Of(*m_App).SetScreenSize({1080, 1920});
        Engine::Ui::Of(*m_App);
        Engine::RegisterUiScriptActions(script);
        Brisklet::InstallGame(*m_App, script);
        m_App->LoadSceneNow("Intro");
        for (int frame = 0; frame < MaxFrames && !LevelStarted(); ++frame) m_App->Step(FrameTime);
    }
    ~StartedGame() {
        m_App.reset();
        Brisklet::Registry::Close();
        Brisklet::Config::Reset();
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    static bool LevelStarted() {
        const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
        return game && game->CurrentLevel && game->NavigationSurface &&
               game->NavigationSurface->Mesh();
    }
    static bool LevelOnItsBake() {
        return LevelStarted() &&
               Brisklet::GameManager::Instance()->NavigationSurface->MeshFromBake();
    }

private:
    Engine::ComponentRegistry m_Registry;
    std::unique_ptr<Engine::App> m_App =
        std::make_unique<Engine::App>(Engine::AppOptions{1, DataDir});
};

void StartUpToTheMainMenu(benchmark::State& state) {
    std::filesystem::remove_all(DataDir);
    { StartedGame firstRun; }  // makes the save file
    for (auto _ : state) {
        auto game = std::make_unique<StartedGame>();
        state.PauseTiming();
        const char* problem = !StartedGame::LevelStarted() ? "level 1 did not start"
                              : !StartedGame::LevelOnItsBake()
                                  ? "level 1 built its navigation mesh: its bake is stale"
                                  : nullptr;
        game.reset();
        if (problem) {
            state.SkipWithError(problem);
            break;
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(DataDir);
}
BENCHMARK(StartUpToTheMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
