#pragma once

#include <cstdint>

namespace Brisklet {

// The zoom state of the player's crosshair.
enum class CrosshairStatus : int32_t { Closed = 0, Closing = 1, Opened = 2, Opening = 3 };

}  // namespace Brisklet
