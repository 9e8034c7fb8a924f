#pragma once
// An axis-aligned rectangle in some 2D space: its lower-left corner and its size.

#include "engine/core/Math.h"

namespace Engine {

struct UiRect {
    Vec2 Min{0};
    Vec2 Size{0};

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    // Edges count as inside; a rect of negative size holds nothing.
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x &&
               point.y <= Min.y + Size.y;
    }
    // The overlap; zero-sized when they do not meet.
    UiRect Intersect(const UiRect& other) const {
        const Vec2 low = glm::max(Min, other.Min);
        const Vec2 high = glm::max(low, glm::min(Max(), other.Max()));
        return {low, high - low};
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace Engine
