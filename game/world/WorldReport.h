#pragma once
// The world's part of the "report" debug command: the live zombies and hostages
// with their state, health, position and where they show on the screen,
// and the level's trucks with their speed, wheels left and live riders.

#include <nlohmann/json.hpp>

void ReportWorld(nlohmann::json& event);
