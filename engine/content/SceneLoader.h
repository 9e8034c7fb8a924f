#pragma once
// Scenes from the content folder: "Scenes/<name>" files, built by App::LoadScene.

#include <filesystem>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/App.h"

namespace Engine {

// Installs Resources and a scene builder that clears the resource cache and
// builds "Scenes/<name>"; a missing or bad scene throws ContentError out of the
// load. The registry must outlive the app.
Resources& InstallContent(App& app, std::filesystem::path contentDir,
                          const ComponentRegistry& registry);

// Moves on to another scene on its first frame, e.g. from the intro to the game.
class SceneLoader final : public Component {
public:
    std::string SceneName;

    static void Describe(ComponentType<SceneLoader>& type) {
        type.Field("Scene", &SceneLoader::SceneName);
    }

private:
    void OnStart() override;
};

}  // namespace Engine
