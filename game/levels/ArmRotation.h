#pragma once

#include <cstdint>

namespace Brisklet {

// The player's arm pose a level asks for.
enum class ArmRotation : int32_t { TopDown = 0, Plain = 1 };

}  // namespace Brisklet
