/*
 * Finds the object under a screen point by walking the element list backwards, so the last drawn
 * wins. Cheap flag tests come first, then the element's own rect, then its masks. Rect and mask
 * tests share Holds, which projects the point into each plane.
 */
#include "engine/ui/Raycast.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

template <class Graphic>
bool GraphicTakesRaycasts(const Object& element) {
    const Graphic* graphic = element.GetComponent<Graphic>();
    return graphic && graphic->Enabled() && graphic->RaycastTarget;
}

// Root is dereferenced without a check, so elements need a canvas. A plane seen edge-on holds
// nothing.
bool Holds(const UiElement& element, Vec2 screen) {
    const std::optional<Vec2> local =
        element.Placement.Root->Projection().ToPlane(element.Placement.ToWorld, screen);
    return local && element.Placement.Rect.Contains(*local);
}

}  // namespace

bool TakesRaycasts(const Object& element) {
    const HitArea* area = element.GetComponent<HitArea>();
    return GraphicTakesRaycasts<Image>(element) || GraphicTakesRaycasts<Text>(element) ||
           (area && area->Enabled());
}

Object* TopmostHit(const std::vector<UiElement>& elements, Vec2 screen) {
    for (std::size_t i = elements.size(); i-- > 0;) {
        const UiElement& element = elements[i];
        if (!element.BlocksRaycasts || !TakesRaycasts(*element.Node) || !Holds(element, screen))
            continue;
        bool clipped = false;
        // ClippedBy is an index into this same list, negative for none; following it climbs from
        // inner to outer mask.
        for (int mask = element.ClippedBy; mask >= 0 && !clipped;
             mask = elements[static_cast<std::size_t>(mask)].ClippedBy)
            clipped = !Holds(elements[static_cast<std::size_t>(mask)], screen);
        if (!clipped) return element.Node;
    }
    return nullptr;
}

}  // namespace Engine
