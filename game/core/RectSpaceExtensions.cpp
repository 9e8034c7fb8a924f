/*
 * Converts a position between two elements by way of the screen: the source's local origin is
 * projected, shifted by its pivot offset, and brought into the target's local space. That result
 * is relative to where the target stands now, so it is added to its current anchored position.
 */
#include "game/core/RectSpaceExtensions.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"

namespace Plumtide {
namespace {

// The pivot's offset inside the element's own rect.
Engine::Vec2 PivotOffset(const Engine::RectTransform& rect) {
    // With a width of 100, a pivot of 0.5 and a Min.x of -50, the x offset is 50 - 50 = 0.
    const Engine::UiRect own = rect.Rect();
    return own.Size * rect.Pivot + own.Min;
}

}  // namespace

Engine::Vec2 RectSpaceExtensions::SwitchToRectSpace(const Engine::RectTransform& from,
                                                    const Engine::RectTransform& to) {
    const Engine::Vec2 screen =
        Engine::LocalToScreenPoint(from, Engine::Vec2(0)) + PivotOffset(from);
    const std::optional<Engine::Vec2> local = Engine::ScreenToLocalPoint(to, screen);
    // Without a local point for that screen position, the target's present position is returned,
    // so applying it moves nothing.
    if (!local) return to.AnchoredPosition;
    return to.AnchoredPosition + *local - PivotOffset(to);
}

}  // namespace Plumtide
