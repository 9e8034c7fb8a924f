#pragma once

#include "engine/content/ComponentRegistry.h"
#include "game/player/GunType.h"

// Names as authored in content.
inline const Engine::EnumNames& GunTypeNames() {
    static const Engine::EnumNames names = {{"Sniper", 0}, {"Minigun", 1},   {"RocketLauncher", 2},
                                            {"M4", 3},     {"AirStrike", 4}, {"Shotgun", 5}};
    return names;
}
