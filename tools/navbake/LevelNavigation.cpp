#include "tools/navbake/LevelNavigation.h"

#include <exception>
#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/EngineComponents.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/nav/NavBakes.h"
#include "engine/nav/NavSurface.h"
#include "game/GameComponents.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"

namespace Brisklet::NavBake {

namespace {

constexpr float FrameTime = 1.0f / 60;

// The game's registry and configuration are process-wide: the survey keeps its
// progress in memory and leaves neither behind.
class ProgressInMemory {
public:
    ProgressInMemory() {
        Config::Reset();
        Registry::Open(":memory:");
    }
    ~ProgressInMemory() {
        Registry::Close();
        Config::Reset();
    }
    ProgressInMemory(const ProgressInMemory&) = delete;
    ProgressInMemory& operator=(const ProgressInMemory&) = delete;
};

// Places the level where the game's level load places it, under the surface's
// object, and runs the frame in which its start-up builds (or not) the surface.
LevelNavigation StartLevel(Engine::App& app, const Engine::Template& source,
                           Engine::NavSurface& surface, const std::string& path, bool build,
                           std::vector<std::string>& problems) {
    LevelNavigation level;
    level.Template = path;
    surface.ClearMesh();
    Engine::Object& root = Engine::Instantiate(app.GetScene(), source, surface.GetObject());
    app.Step(FrameTime);
    const Level* levelComponent = root.GetComponent<Level>();
    level.UsesNavigation = surface.Mesh() != nullptr;
    if (level.UsesNavigation) {
        level.Key = surface.MeshKey();
        if (build) level.Tile = surface.Mesh()->TileData();
    } else if (levelComponent && levelComponent->IsNavigationEnabled) {
        problems.push_back(path +
                           ".json: IsNavigationEnabled is set but its navigation mesh does "
                           "not build (the log above says why)");
    }
    app.GetScene().DestroyImmediate(root);
    return level;
}

}  // namespace

NavigationSurvey SurveyNavigation(const std::filesystem::path& contentDir,
                                  const std::vector<std::string>& templates, bool build) {
    NavigationSurvey survey;
    const std::string scene = std::string("Scenes/") + GameSceneName;
    if (!std::filesystem::exists(contentDir / (scene + ".json"))) return survey;

    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    ProgressInMemory progress;
    Engine::App app;
    Engine::Resources& resources = Engine::InstallContent(app, contentDir, registry);
    if (build) app.Install(std::make_unique<Engine::NavBakes>());
    // What is being read, for a message when it throws; after a throw the game
    // may be half way through a frame, so the survey stops there.
    std::string file = scene + ".json";
    try {
        app.LoadSceneNow(GameSceneName);
        GameManager* game = GameManager::Instance();
        Engine::NavSurface* surface = game ? game->NavigationSurface.Get() : nullptr;
        if (!surface) return survey;
        survey.HasSurface = true;
        // The game loads its stored level on its first frame; here the survey loads them.
        game->FirstUpdate = false;
        for (const std::string& path : templates) {
            file = path + ".json";
            // A template that does not load is the catalogue's to report.
            if (auto source = resources.LoadTemplate(path))
                survey.Levels.push_back(
                    StartLevel(app, *source, *surface, path, build, survey.Problems));
        }
    } catch (const Engine::ContentError& error) {
        survey.Problems.push_back(error.what());
    } catch (const std::exception& error) {
        survey.Problems.push_back(file + ": " + error.what());
    }
    return survey;
}

}  // namespace Brisklet::NavBake
