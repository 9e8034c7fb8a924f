#pragma once
// Between screen pixels (from the bottom-left) and the plane of a rect.
//
// Through a camera, a screen point is the camera's ray through it and a world
// point is where the camera shows it. Without one, world x and y are pixels and
// a screen point is the line along z through them, which is how screen-space
// canvases and camera-less world-space canvases are read. Either way each
// direction undoes the other.
//
// Only the rect's plane is used (the matrix's x and y axes), so a rect squashed
// to nothing along z, as scale pulses do, converts as before.

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class RectTransform;

struct ScreenProjection {
    const Camera* Through = nullptr;
    Vec2 ScreenSize{0};

    Vec2 ToScreen(Vec3 world) const;
    // The point in the plane of `planeToWorld` (its z = 0) seen at a screen point;
    // none when the plane is seen edge-on or, through a camera, lies behind it.
    std::optional<Vec2> ToPlane(const Mat4& planeToWorld, Vec2 screen) const;
};

// A screen point in the rect's own coordinates (the pivot at the origin), through
// the projection of the rect's canvas.
std::optional<Vec2> ScreenToLocalPoint(const RectTransform& rect, Vec2 screen);
// A point in the rect's own coordinates on the screen.
Vec2 LocalToScreenPoint(const RectTransform& rect, Vec2 local);

}  // namespace Engine
