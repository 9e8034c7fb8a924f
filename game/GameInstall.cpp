#include "game/GameInstall.h"

#include <memory>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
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

}  // namespace Brisklet
