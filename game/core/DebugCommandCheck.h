#pragma once
// What a debug command line must hold, checked when a script is loaded, before
// any game runs: its own file, so that the checks can be tested and fuzzed
// without the game.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Ads.h"
#include "game/core/GameTypes.h"
#include "game/player/GunType.h"

namespace Brisklet {

// Throws std::invalid_argument saying what is wrong with a command line.
void ValidateDebugCommand(const nlohmann::json& line);

// The member as a finite number, a 32-bit integer, a text that is not empty, a
// gun type name ("gun"), an ad's result ("result") or a rewarded video's reason
// ("reason"); each throws std::invalid_argument naming the member.
double RequireNumber(const nlohmann::json& line, const char* member);
int32_t RequireInt(const nlohmann::json& line, const char* member);
std::string RequireString(const nlohmann::json& line, const char* member);
GunType RequireGunType(const nlohmann::json& line);
Engine::RewardedResult RequireAdResult(const nlohmann::json& line);
RewardReason RequireWatchReason(const nlohmann::json& line);

}  // namespace Brisklet
