#pragma once
// Developer shortcuts into the game flow, as script lines
//   {"frame":N,"action":"debug","command":"progress"}
// and as keys in the window. Commands: "progress", "gameover", "restart",
// "coins" (with "amount"), "goto" (with "level"), "kill-zombies", "kill-hostages",
// "vibration" (with "on": true or false, saved),
// "aim" (with "yaw" and "pitch" in degrees, kept within the level's limits),
// "select-gun" (with "gun", a gun type name; only an unlocked gun, crosshair
// closed), "report" (a WorldReport trace line of the player and the world), "damage-zombie" (with
// "zombie", "limb" and "amount": a bullet through that limb), "goto-path" (with "path": plays any
// level template, also one outside the catalogue) and "aim-at" (with "zombie",
// a zombie's name, or "object", a named object: turns the player to look at it).

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"

namespace Engine {
class InputScript;
}

namespace Brisklet {

// Registers the "debug" script action.
void RegisterDebugCommands(Engine::InputScript& script);

// Runs a validated command against the game scene's coordinator, if there is one.
void RunDebugCommand(const nlohmann::json& line);

// The same commands on keys, for the window: F5 progress, F6 game over,
// F7 restart, F8 100 coins, F9 next level, F10 kill the zombies, F11 kill the hostages.
class DebugKeys final : public Engine::Module {
public:
    void OnInput(Engine::App& app) override;
};

}  // namespace Brisklet
