#pragma once
// The six guns; the enumeration order is the order of every gun list.

#include <cstdint>

enum class GunType : int32_t {
    Sniper = 0,
    Minigun = 1,
    RocketLauncher = 2,
    M4 = 3,
    AirStrike = 4,
    Shotgun = 5
};

inline constexpr GunType AllGunTypes[] = {GunType::Sniper,         GunType::Minigun,
                                          GunType::RocketLauncher, GunType::M4,
                                          GunType::AirStrike,      GunType::Shotgun};
