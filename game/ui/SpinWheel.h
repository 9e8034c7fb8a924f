#pragma once
// The multiplier wheel of the spin reward screen: slots of a multiplier
// between two angles of the arrow (degrees, 0 straight up, positive to the
// left), and the arrow's swing between its two limits.

#include <cstdint>

namespace Brisklet::SpinWheel {

inline constexpr float StartAngle = 9.47f;
inline constexpr float EndAngle = -9.28f;

// The multiplier under the arrow at that angle (any angle; 180 and more count
// from -180): the first slot holding it, or 1 in the narrow gaps between slots.
int32_t MultiplierAt(float angle);

}  // namespace Brisklet::SpinWheel
