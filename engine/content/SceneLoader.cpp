/*
 * Ties the content folder to scene loading: the builder installed in the app turns a scene name
 * into a template and builds it.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"

namespace Engine {

Resources& InstallContent(App& app, std::filesystem::path contentDir,
                          const ComponentRegistry& registry) {
    Resources& resources =
        app.Install(std::make_unique<Resources>(std::move(contentDir), registry));
    app.SetSceneBuilder([&resources](App& target, const std::string& name) {
        resources.ClearCache();
        // The temporary shared pointer lives to the end of this statement, so the template
        // outlasts the build.
        BuildScene(target.GetScene(), *resources.RequireTemplate("Scenes/" + name));
    });
    return resources;
}

void SceneLoader::OnStart() {
    if (SceneName.empty()) {
        Log::Error("the SceneLoader on '{}' names no scene", GetObject().Path());
        return;
    }
    GetApp().LoadScene(SceneName);
}

}  // namespace Engine
