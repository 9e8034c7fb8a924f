#pragma once
// The player's part of the developer "report": aim, limits, gun and crosshair.

#include <nlohmann/json.hpp>

namespace Brisklet {

// Adds yaw, pitch, minYaw, maxYaw, minPitch, maxPitch, gun, magazine, crosshair
// and reloading; nothing without a player.
void ReportPlayer(nlohmann::json& event);

}  // namespace Brisklet
