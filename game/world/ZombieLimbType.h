/*
 * Tells limb kinds apart; the explicit numbers keep each value fixed.
 */
#pragma once

#include <cstdint>

enum class ZombieLimbType : int32_t { Head = 0, Arm = 1, Leg = 2, Torso = 3 };
