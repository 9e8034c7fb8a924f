/*
 * The states a hostage passes through, None before the first.
 */
#pragma once

#include <cstdint>

enum class HostageState : int32_t {
    None = 0,
    Standing = 1,
    Falling = 2,
    Celebrate = 3,
    Escaping = 4,
    Dead = 5
};
