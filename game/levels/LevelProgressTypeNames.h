/*
 * Holds one table of node kind names and looks a kind's name up in it.
 */
#pragma once
// Authored and traced names of the level-progress node kinds.

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "game/levels/SubLevelProgressData.h"

namespace Brisklet {

inline const Engine::EnumNames& LevelProgressTypeNames() {
    // The numbers must equal the enumerators' values, because the lookup below compares them with
    // the cast enum.
    static const Engine::EnumNames names = {
        {"None", 0},           {"GiftBox", 1},         {"CarLevel", 2},    {"ZombieBaseball", 3},
        {"ZombieFootball", 4}, {"ZombieBoss", 5},      {"GunSniper", 6},   {"GunM4", 7},
        {"GunMinigun", 8},     {"GunRocketLauncher", 9}, {"GunAirStrike", 10}, {"GunShotgun", 11}};
    return names;
}

inline std::string LevelProgressTypeName(LevelProgressType type) {
    for (const auto& [name, value] : LevelProgressTypeNames())
        if (value == static_cast<int64_t>(type)) return name;
    // A kind without an entry is given as its number, so 12 becomes "12".
    return std::to_string(static_cast<int64_t>(type));
}

}  // namespace Brisklet
