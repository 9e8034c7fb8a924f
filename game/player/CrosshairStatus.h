/*
 * Defines the four zoom states and gives each a fixed text, with "Unknown" for a value outside
 * them, which a cast from an integer could produce.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Brisklet {

// The zoom state of the player's crosshair.
enum class CrosshairStatus : int32_t { Closed = 0, Closing = 1, Opened = 2, Opening = 3 };

inline std::string_view ToString(CrosshairStatus status) {
    switch (status) {
        case CrosshairStatus::Closed:
            return "Closed";
        case CrosshairStatus::Closing:
            return "Closing";
        case CrosshairStatus::Opened:
            return "Opened";
        case CrosshairStatus::Opening:
            return "Opening";
    }
    return "Unknown";
}

}  // namespace Brisklet
