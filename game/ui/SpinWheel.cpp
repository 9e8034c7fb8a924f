/*
 * Brings an arrow angle into the range from -180 up to but not including 180 and looks it up in a
 * fixed slot table.
 */
#include "game/ui/SpinWheel.h"

#include <array>
#include <cmath>

namespace Brisklet::SpinWheel {
namespace {

struct Slot {
    int32_t Multiplier;
    float Upper;
    float Lower;
};

constexpr std::array Slots = {
    Slot{2, 10.9f, 8.1f},    Slot{3, 8.09f, 5.08f},   Slot{4, 5.07f, 1.91f},  Slot{5, 1.9f, -1.55f},
    Slot{4, -1.56f, -4.74f}, Slot{3, -4.75f, -7.66f}, Slot{2, -7.67f, -10.5f}};

}  // namespace

int32_t MultiplierAt(float angle) {
    float degrees = std::fmod(angle, 360.0f);
    // fmod keeps the sign, hence both corrections: -365 becomes -5, then 355, then -5 again, which
    // lies in a slot of 3.
    if (degrees < 0) degrees += 360;
    if (degrees >= 180) degrees -= 360;
    for (const Slot& slot : Slots)
        if (slot.Lower <= degrees && degrees <= slot.Upper) return slot.Multiplier;
    return 1;
}

}  // namespace Brisklet::SpinWheel
