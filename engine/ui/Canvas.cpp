/*
 * Works out a canvas's rect, scale and matrix on demand from its fields and the Ui module's
 * screen, caching nothing. In screen space Rect, SafeRect and RootToWorld share one ScaleFactor,
 * which keeps them in the same reference units. Enabling puts the canvas on the Ui's list and
 * disabling takes it off.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Ui.h"

namespace Engine {

void Canvas::Describe(ComponentType<Canvas>& type) {
    type.EnumField(
            "Mode", &Canvas::Mode,
            {{"ScreenSpace", CanvasMode::ScreenSpace}, {"WorldSpace", CanvasMode::WorldSpace}})
        .Field("ReferenceResolution", &Canvas::ReferenceResolution)
        .Field("MatchWidthOrHeight", &Canvas::MatchWidthOrHeight)
        .Field("SortOrder", &Canvas::SortOrder)
        .Field("WorldSize", &Canvas::WorldSize)
        .Field("WorldCamera", &Canvas::WorldCamera);
}

float Canvas::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // A side of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float widthLog = std::log2(screen.x / reference.x);
    const float heightLog = std::log2(screen.y / reference.y);
    // A 2160x1920 screen against 1080x1920 gives logs 1 and 0; match 0.5 mixes them to 0.5, and
    // 2^0.5 is about 1.41.
    return std::exp2(glm::mix(widthLog, heightLog, glm::clamp(match, 0.0f, 1.0f)));
}

float Canvas::ScaleFactor() const {
    if (Mode == CanvasMode::WorldSpace) return 1;
    return ScaleFactor(Ui::Of(GetApp()).ScreenSize(), ReferenceResolution, MatchWidthOrHeight);
}

UiRect Canvas::Rect() const {
    const Vec2 size =
        Mode == CanvasMode::WorldSpace ? WorldSize : Ui::Of(GetApp()).ScreenSize() / ScaleFactor();
    return {-size * 0.5f, size};
}

UiRect Canvas::SafeRect() const {
    if (Mode == CanvasMode::WorldSpace) return Rect();
    const UiRect safe = Ui::Of(GetApp()).SafeArea();
    const float scale = ScaleFactor();
    const Vec2 centre = Ui::Of(GetApp()).ScreenSize() * 0.5f;
    // Pixels count from the bottom-left but canvas coordinates from the screen's centre, so the
    // corner is shifted before the division; the size only needs scaling.
    return {(safe.Min - centre) / scale, safe.Size / scale};
}

Mat4 Canvas::RootToWorld() const {
    if (Mode == CanvasMode::WorldSpace) return GetTransform().LocalToWorld();
    const float scale = ScaleFactor();
    const Vec2 centre = Ui::Of(GetApp()).ScreenSize() * 0.5f;
    return glm::scale(glm::translate(Mat4(1), Vec3(centre, 0)), Vec3(scale, scale, 1));
}

ScreenProjection Canvas::Projection() const {
    const Camera* camera = Mode == CanvasMode::WorldSpace ? WorldCamera.Get() : nullptr;
    return {camera, Ui::Of(GetApp()).ScreenSize()};
}

void Canvas::OnEnable() {
    Ui::Of(GetApp()).AddCanvas(*this);
}
void Canvas::OnDisable() {
    Ui::Of(GetApp()).RemoveCanvas(*this);
}

}  // namespace Engine
