#pragma once

#include <string>
#include "engine/content/ComponentRegistry.h"

#include "game/player/GunType.h"

// Names as authored in content.
inline const Engine::EnumNames& GunTypeNames() {
    static const Engine::EnumNames names = {{"Sniper", 0}, {"Minigun", 1},   {"RocketLauncher", 2},
                                            {"M4", 3},     {"AirStrike", 4}, {"Shotgun", 5}};
    return names;
}

// The authored name of a gun type, for traces and reports.
inline std::string GunTypeName(GunType type) {
    for (const auto& [name, value] : GunTypeNames())
        if (value == static_cast<int64_t>(type)) return name;
    return std::to_string(static_cast<int64_t>(type));
}
