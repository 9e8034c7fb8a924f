#pragma once
// Where a user-interface element sits inside its parent's rect.
//
// The anchors are fractions of the parent rect (0,0 lower-left, 1,1 upper-right);
// the element's size is the span between its anchors plus SizeDelta, and its
// pivot (a fraction of its own rect) sits at AnchoredPosition from the point the
// pivot picks between the anchors. The parent rect is the parent object's
// RectTransform, or the canvas's rect when the parent holds a Canvas.
//
// These fields decide the placement: the object's Transform adds its local
// rotation, scale and z (about the pivot), but its local x and y are not used.
// Everything is computed on demand, so a change shows at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace Engine {

template <class T>
class ComponentType;
class Canvas;

// An element's rect in its own coordinates (the pivot at the origin) and the
// matrix from those coordinates to world units (pixels on a screen canvas).
struct RectPlacement {
    UiRect Rect;
    Mat4 ToWorld{1};
    const Canvas* Root = nullptr;  // nullptr when no canvas holds the element
};

class RectTransform final : public Component {
public:
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    Vec2 AnchoredPosition{0};
    Vec2 SizeDelta{100};

    static void Describe(ComponentType<RectTransform>& type);

    // Given the parent's rect in the parent's own coordinates: this rect in its
    // own coordinates, and the matrix from them to the parent's coordinates.
    UiRect RectIn(const UiRect& parent) const;
    Mat4 LocalMatrixIn(const UiRect& parent) const;

    // Placed in a parent that is already placed.
    RectPlacement PlaceIn(const RectPlacement& parent) const;
    // Through the parents up to the canvas.
    RectPlacement Place() const;
    UiRect Rect() const { return Place().Rect; }
    // The pivot in world units.
    Vec3 WorldPosition() const { return Vec3(Place().ToWorld[3]); }
};

}  // namespace Engine
