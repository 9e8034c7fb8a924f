/*
 * Sets up an App for play in a fixed order. InstallRunner fills the component registry, installs
 * content, materials, the input script and the interface, then ends with InstallGame, which opens
 * the save and adds the debug commands and keys.
 */
#include "game/GameInstall.h"

#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Materials.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiScriptActions.h"
#include "game/GameComponents.h"
#include "game/config/Registry.h"
#include "game/core/DebugCommands.h"

namespace Brisklet {

void InstallGame(Engine::App& app, Engine::InputScript& script) {
    Registry::Open(app.DataDir() / "save.db", &app.GetTrace());
    RegisterDebugCommands(script);
    // After Input, so that the keys of this frame are seen.
    Engine::Input::Of(app);
    app.Install(std::make_unique<DebugKeys>());
}

Engine::InputScript& InstallRunner(Engine::App& app, Engine::ComponentRegistry& registry,
                                   const std::filesystem::path& contentDir) {
    Engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    // Both sets of component types are in the registry by the time the content setup receives it.
    Engine::InstallContent(app, contentDir, registry);
    Engine::Materials::Of(app);
    // The App takes ownership of the script; the reference is what the later steps add handlers to
    // and what the caller gets back.
    auto& script = app.Install(std::make_unique<Engine::InputScript>());
    Engine::Ui::Of(app);
    Engine::RegisterUiScriptActions(script);
    InstallGame(app, script);
    return script;
}

}  // namespace Brisklet
