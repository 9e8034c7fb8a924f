#pragma once
// The root of a user-interface tree: the objects below it with a RectTransform
// are its elements, drawn in hierarchy order.
//
// A screen-space canvas covers the screen. Its rect is centred on the screen and
// measured in reference units: the scale factor from reference units to pixels
// is  2 ^ lerp(log2(screen.x / reference.x), log2(screen.y / reference.y), match),
// so match 0 keeps the reference width across the screen, 1 the reference height,
// and values between blend the two such that doubling either side weighs the same.
// Its world units are pixels, so conversions need no camera; the canvas object's
// own Transform is not used.
//
// A world-space canvas is a rect of WorldSize units centred on its object, placed
// by the object's Transform like any 3D object. Its camera (the event and render
// camera, usually set at run time to the main camera) turns screen points into
// rays; without one, screen points are projected along z.
//
// Canvases draw by SortOrder, lowest first; equal orders in the order they were
// enabled. A canvas inside another canvas draws as a canvas of its own.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"
#include "engine/ui/UiRect.h"

namespace Engine {

template <class T>
class ComponentType;
class Camera;

enum class CanvasMode { ScreenSpace, WorldSpace };

class Canvas final : public Component {
public:
    CanvasMode Mode = CanvasMode::ScreenSpace;
    Vec2 ReferenceResolution{1080, 1920};
    float MatchWidthOrHeight = 0;
    int32_t SortOrder = 0;
    Vec2 WorldSize{100, 100};
    Handle<Camera> WorldCamera;

    static void Describe(ComponentType<Canvas>& type);

    // Pixels per reference unit of a screen-space canvas on a screen of that size.
    static float ScaleFactor(Vec2 screen, Vec2 reference, float match);
    // 1 for a world-space canvas.
    float ScaleFactor() const;
    // The canvas rect in its own coordinates, centred on the origin.
    UiRect Rect() const;
    // The screen's safe area in the same coordinates; the whole rect of a world-space canvas.
    UiRect SafeRect() const;
    // From the canvas's coordinates to world units.
    Mat4 RootToWorld() const;
    // Both, as the parent placement of the canvas's top elements.
    RectPlacement Placement() const { return {Rect(), RootToWorld(), this}; }
    // How its world units reach the screen.
    ScreenProjection Projection() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
