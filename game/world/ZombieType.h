#pragma once
// Kinds of zombie; they differ only in authored values, statistics and bounties.

#include <cstdint>

enum class ZombieType : int32_t { Basic = 0, Baseball = 1, Football = 2, Boss = 3, Bomber = 4 };
