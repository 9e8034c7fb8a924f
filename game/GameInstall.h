#pragma once
// Wires the game into an App: its save file, its debug commands and keys.

namespace Engine {
class App;
class InputScript;
}  // namespace Engine

namespace Brisklet {

// Opens the registry at <data dir>/save.db and registers the debug commands.
void InstallGame(Engine::App& app, Engine::InputScript& script);

}  // namespace Brisklet
