#pragma once
// Wires the game into an App: its save file, its debug commands and keys.

#include <filesystem>

namespace Engine {
class App;
class ComponentRegistry;
class InputScript;
}  // namespace Engine

namespace Brisklet {

// Opens the registry at <data dir>/save.db and registers the debug commands.
void InstallGame(Engine::App& app, Engine::InputScript& script);

// What a runner sets up before its first scene: the engine's and the game's
// component types, the content folder, the materials, the interface with its
// script actions, an input script and the game (InstallGame). Returns the script.
Engine::InputScript& InstallRunner(Engine::App& app, Engine::ComponentRegistry& registry,
                                   const std::filesystem::path& contentDir);

}  // namespace Brisklet
