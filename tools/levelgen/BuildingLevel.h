#pragma once
// Levels with a building whose floors collapse: the regular design of a street
// level, with a building of open floors in place of two buildings on its left
// side and some of its zombies standing up on the floors.

#include <cstdint>
#include <optional>
#include <string>

#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

// Where the building stands: its middle at the street's left side.
inline constexpr Engine::Vec3 BuildingSpot{-8.5f, 0, 20};

// The building design of level `number`, if it is a building level.
std::optional<std::string> BuildingOfLevel(int number, uint64_t seed);
LevelPlan DesignBuildingLevel(int number, uint64_t seed, const std::string& design);

}  // namespace Brisklet::LevelGen
