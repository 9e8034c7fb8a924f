#pragma once
// Axis-aligned box in world space, metres.

#include "engine/core/Math.h"

namespace Engine {

struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, Min)) &&
               glm::all(glm::lessThanEqual(point, Max));
    }
    // The point itself when inside, else the nearest point of the box.
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
};

}  // namespace Engine
