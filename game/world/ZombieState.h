/*
 * Names the condition a zombie is in, with None as zero.
 */
#pragma once

#include <cstdint>

enum class ZombieState : int32_t {
    None = 0,
    Moving = 1,
    Standing = 2,
    Falling = 3,
    Attacking = 4,
    Dead = 5
};
