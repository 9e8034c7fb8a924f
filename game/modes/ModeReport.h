#pragma once
// The moving modes' part of the developer "report": the car and the helicopter.

#include <nlohmann/json.hpp>

namespace Brisklet {

// Adds "car" (distance, speed, health, stage) on a driving level and
// "helicopter" (distance along its path) on a helicopter level.
void ReportModes(nlohmann::json& event);

}  // namespace Brisklet
