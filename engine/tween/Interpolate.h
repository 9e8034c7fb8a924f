#pragma once
// The values a tween can animate, and how it moves between two of them. The
// position is 0 at `from`, 1 at `to`, and goes beyond 1 on incremental loops.

#include <concepts>

#include "engine/core/Math.h"

namespace Engine {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat>;

float Interpolate(float from, float to, float position);
// Rounded to the nearest integer.
int Interpolate(int from, int to, float position);
Vec2 Interpolate(Vec2 from, Vec2 to, float position);
Vec3 Interpolate(Vec3 from, Vec3 to, float position);
Vec4 Interpolate(Vec4 from, Vec4 to, float position);
// Turns the shorter way round, at a steady rate.
Quat Interpolate(Quat from, Quat to, float position);

// The end of a relative tween: `start` moved by `offset` (a rotation turns by it).
template <Tweenable T>
T Offset(const T& start, const T& offset) {
    if constexpr (std::same_as<T, Quat>) {
        return start * offset;
    } else {
        return start + offset;
    }
}

}  // namespace Engine
