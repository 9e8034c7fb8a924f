/*
 * Blends two values of each tweenable type without clamping the position, so positions past 1
 * extrapolate.
 */
#include "engine/tween/Interpolate.h"

#include <cmath>

namespace Engine {

// Blending rather than from + (to - from) * position lands exactly on both ends.
float Interpolate(float from, float to, float position) {
    return from * (1 - position) + to * position;
}

int Interpolate(int from, int to, float position) {
    // In double the difference of two distant ints cannot overflow. From 0 to 5 at 0.5 gives 2.5,
    // which rounds to 3.
    const double value = from + (static_cast<double>(to) - from) * position;
    return static_cast<int>(std::lround(value));
}

Vec2 Interpolate(Vec2 from, Vec2 to, float position) {
    return glm::mix(from, to, position);
}
Vec3 Interpolate(Vec3 from, Vec3 to, float position) {
    return glm::mix(from, to, position);
}
Vec4 Interpolate(Vec4 from, Vec4 to, float position) {
    return glm::mix(from, to, position);
}

Quat Interpolate(Quat from, Quat to, float position) {
    Quat turn = glm::inverse(from) * to;
    // A quaternion and its negative are the same rotation; a non-negative w picks the turn of at
    // most 180 degrees.
    if (turn.w < 0) turn = -turn;
    const Vec3 axis{turn.x, turn.y, turn.z};
    const float halfAngle = std::atan2(glm::length(axis), turn.w);
    // Equal rotations leave no axis to normalize.
    if (halfAngle <= 0) return from;
    return glm::normalize(from * glm::angleAxis(2 * halfAngle * position, glm::normalize(axis)));
}

}  // namespace Engine
