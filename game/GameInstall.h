#pragma once
// Wires the game into an App: its save file, its debug commands and keys.

#include <filesystem>
#include <string_view>

namespace Engine {
class App;
class ComponentRegistry;
class InputScript;
}  // namespace Engine

namespace Brisklet {

// The tuning the game ships, in the content folder: a runner delivers it as the
// remote configuration when no other is given.
inline constexpr std::string_view DefaultRemoteConfigFile = "RemoteConfig.json";

// Opens the registry at <data dir>/save.db and registers the debug commands.
void InstallGame(Engine::App& app, Engine::InputScript& script);

// What a runner sets up before its first scene: the engine's and the game's
// component types, the content folder, the materials, the interface with its
// script actions, an input script and the game (InstallGame). Returns the script.
Engine::InputScript& InstallRunner(Engine::App& app, Engine::ComponentRegistry& registry,
                                   const std::filesystem::path& contentDir);

}  // namespace Brisklet
