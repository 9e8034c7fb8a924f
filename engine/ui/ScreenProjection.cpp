/*
 * Converts between screen pixels and rect coordinates. The free functions place the rect, take its
 * canvas's projection and hand over to ToPlane or ToScreen. ToPlane intersects a ray with the
 * plane by solving three linear equations.
 */
#include "engine/ui/ScreenProjection.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Without a canvas the default projection has no camera, so world x and y count as pixels.
ScreenProjection ProjectionOf(const RectPlacement& placement) {
    return placement.Root ? placement.Root->Projection() : ScreenProjection{};
}

}  // namespace

Vec2 ScreenProjection::ToScreen(Vec3 world) const {
    if (!Through) return Vec2(world);
    return Vec2(Through->WorldToViewportPoint(world, ScreenSize)) * ScreenSize;
}

std::optional<Vec2> ScreenProjection::ToPlane(const Mat4& planeToWorld, Vec2 screen) const {
    Ray ray{Vec3(screen, 0), Axis::Forward};
    if (Through) ray = Through->ScreenPointToRay(screen, ScreenSize);
    // Solve origin + a * axisX + b * axisY = ray.Origin + t * ray.Direction.
    const Vec3 axisX(planeToWorld[0]);
    const Vec3 axisY(planeToWorld[1]);
    // The columns make the unknowns a, b and t, in that order.
    const glm::mat3 system(axisX, axisY, -ray.Direction);
    // Relative to the axes' lengths, so that tiny world-space canvases still convert.
    const float edgeOn = 1e-6f * glm::length(axisX) * glm::length(axisY);
    // The determinant nears zero when the ray runs along the plane or an axis has collapsed;
    // inverting would then be meaningless.
    if (std::abs(glm::determinant(system)) <= edgeOn) return std::nullopt;
    const Vec3 solved = glm::inverse(system) * (ray.Origin - Vec3(planeToWorld[3]));
    // Negative t is behind the camera. Without one the whole line counts, so planes at either sign
    // of z convert.
    if (Through && solved.z < 0) return std::nullopt;
    return Vec2(solved);
}

std::optional<Vec2> ScreenToLocalPoint(const RectTransform& rect, Vec2 screen) {
    const RectPlacement placement = rect.Place();
    return ProjectionOf(placement).ToPlane(placement.ToWorld, screen);
}

Vec2 LocalToScreenPoint(const RectTransform& rect, Vec2 local) {
    const RectPlacement placement = rect.Place();
    return ProjectionOf(placement).ToScreen(Vec3(placement.ToWorld * Vec4(local, 0, 1)));
}

}  // namespace Engine
