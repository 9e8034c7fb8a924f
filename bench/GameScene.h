/*
 * Builds the app over the benchmark content, opens a save in a temporary folder and loads the
 * "Game" scene, which a benchmark then steps frame by frame. The folder is named after the
 * process, so benchmarks running side by side keep apart. Two scenes in one process would share
 * that folder and the open save, so one must be destroyed before the next is made.
 */
#pragma once
// The game scene over the repository's content, with a save file of its own,
// for benchmarks that play levels.

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/nav/NavBakes.h"
#include "game/GameComponents.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"

namespace Bench {

inline constexpr float FrameTime = 1.0f / 60;

enum class Navigation { Baked, Built };

class GameScene {
public:
    explicit GameScene(Navigation navigation = Navigation::Baked) {
        Engine::RegisterEngineComponents(m_Registry);
        Brisklet::RegisterGameComponents(m_Registry);
        // Clears what a process with the same id may have left behind.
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
    Engine::App& App() { return m_App; }

private:
    // Must stay above m_App, whose initializer reads it: members are initialized in the order of
    // declaration.
    std::filesystem::path m_Data =
        std::filesystem::temp_directory_path() / ("brisklet-bench-" + std::to_string(::getpid()));
    Engine::ComponentRegistry m_Registry;
    Engine::App m_App{{1, m_Data}};
};

}  // namespace Bench
