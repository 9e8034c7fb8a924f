#pragma once
// Designs generated level number n: picks its layout, its characters along the
// difficulty curve, obstacles, and now and then a different sun or gun zoom.
// The same number and seed always give the same plan.

#include <cstdint>

#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

// Zombies start this far from the player, hostages nearer (metres).
inline constexpr float ZombieMinDistance = 15, ZombieMaxDistance = 45;
inline constexpr float HostageMinDistance = 6, HostageMaxDistance = 24;
// Nor does a zombie start nearer a hostage than this.
inline constexpr float ZombieHostageDistance = 7;

// From this level on, about half the levels on the ground let hostages flee.
inline constexpr int EscapeFromLevel = 6;
inline constexpr float EscapeChance = 0.5f;

// Throws std::runtime_error when a character finds no room (a layout too small
// for the roster).
LevelPlan DesignLevel(int number, uint64_t seed);

}  // namespace Brisklet::LevelGen
