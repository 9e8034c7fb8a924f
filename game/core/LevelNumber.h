#pragma once
// Level numbers are 1-based 32-bit integers. Stepping from one to the next
// stops at the limits instead of wrapping.

#include <cstdint>
#include <limits>

namespace Brisklet {

constexpr int32_t NextLevelNumber(int32_t levelNumber) {
    return levelNumber < std::numeric_limits<int32_t>::max() ? levelNumber + 1 : levelNumber;
}

constexpr int32_t PreviousLevelNumber(int32_t levelNumber) {
    return levelNumber > std::numeric_limits<int32_t>::min() ? levelNumber - 1 : levelNumber;
}

}  // namespace Brisklet
