/*
 * Turns anchors, pivot and offsets into a rect and a matrix. Place climbs through the parents
 * until it meets a canvas, an object without a RectTransform or the top, then PlaceIn composes
 * each level on the way back, handing the root canvas down.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"

namespace Engine {

void RectTransform::Describe(ComponentType<RectTransform>& type) {
    type.Field("AnchorMin", &RectTransform::AnchorMin)
        .Field("AnchorMax", &RectTransform::AnchorMax)
        .Field("Pivot", &RectTransform::Pivot)
        .Field("AnchoredPosition", &RectTransform::AnchoredPosition)
        .Field("SizeDelta", &RectTransform::SizeDelta);
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
    // With a parent 200 wide, anchors 0 and 1 and SizeDelta -20, the width is 180; pivot 0.5 then
    // puts the left edge at -90.
    const Vec2 size = parent.Size * (AnchorMax - AnchorMin) + SizeDelta;
    return {-Pivot * size, size};
}

Mat4 RectTransform::LocalMatrixIn(const UiRect& parent) const {
    const Vec2 anchorLow = parent.Min + parent.Size * AnchorMin;
    const Vec2 anchorHigh = parent.Min + parent.Size * AnchorMax;
    const Vec2 pivot = glm::mix(anchorLow, anchorHigh, Pivot) + AnchoredPosition;
    const Transform& transform = GetTransform();
    const Mat4 moved = glm::translate(Mat4(1), Vec3(pivot, transform.LocalPosition().z));
    // Scale applies first, then rotation, then the move, so both act about the pivot, which is the
    // origin here.
    return glm::scale(moved * glm::mat4_cast(transform.LocalRotation()), transform.LocalScale());
}

RectPlacement RectTransform::Place() const {
    RectPlacement parent;
    if (const Object* above = GetObject().Parent()) {
        // The canvas is tested first, so a parent holding both a Canvas and a RectTransform acts
        // as a root.
        if (const Canvas* canvas = above->GetComponent<Canvas>()) {
            parent = canvas->Placement();
        } else if (const RectTransform* rect = above->GetComponent<RectTransform>()) {
            parent = rect->Place();
        } else {
            parent.ToWorld = above->GetTransform().LocalToWorld();
        }
    }
    return PlaceIn(parent);
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    // A safe-area element right under its canvas is placed in the safe area.
    const bool safe = parent.Root && GetObject().Parent() == &parent.Root->GetObject() &&
                      GetObject().GetComponent<SafeArea>();
    const UiRect area = safe ? parent.Root->SafeRect() : parent.Rect;
    return {RectIn(area), parent.ToWorld * LocalMatrixIn(area), parent.Root};
}

}  // namespace Engine
