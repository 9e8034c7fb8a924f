/*
 * Flattens the canvas trees into one list by recursive descent. The state inherited from above
 * (alpha, hit blocking, mask index) travels by value, so what an element changes reaches its own
 * subtree but not its siblings. Mask indices refer to the shared output list, which spans the
 * canvases.
 */
#include "engine/ui/ElementWalk.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

// What an element passes on to its children.
struct Inherited {
    float Alpha = 1;
    bool BlocksRaycasts = true;
    int ClippedBy = -1;
};

Inherited WithGroups(const Object& object, Inherited state) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Two groups at 0.5 give 0.25; BlocksRaycasts, once false, stays false further down.
        state.Alpha *= group->Alpha;
        state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts;
    }
    return state;
}

bool IsMask(const Object& object) {
    const Mask* mask = object.GetComponent<Mask>();
    return mask && mask->Enabled();
}

void VisitChildren(const Object& parent, const RectPlacement& parentPlacement, Inherited state,
                   std::vector<UiElement>& out) {
    for (Object* child : parent.Children()) {
        const RectTransform* rect = child->GetComponent<RectTransform>();
        // A nested canvas is walked as a canvas of its own.
        if (!child->ActiveInHierarchy() || !rect || child->GetComponent<Canvas>()) continue;
        Inherited own = WithGroups(*child, state);
        const RectPlacement placement = rect->PlaceIn(parentPlacement);
        out.push_back({child, placement, own.Alpha, own.BlocksRaycasts, own.ClippedBy});
        // Set after the push, so a mask clips its descendants but not itself. An inner mask
        // replaces the outer index, and the outer clip is still reached through the inner mask's
        // own ClippedBy.
        if (IsMask(*child)) own.ClippedBy = static_cast<int>(out.size()) - 1;
        VisitChildren(*child, placement, own, out);
    }
}

}  // namespace

std::vector<UiElement> ElementsInDrawOrder(const std::vector<Canvas*>& canvases) {
    std::vector<UiElement> elements;
    for (const Canvas* canvas : canvases) {
        // Each canvas starts from full alpha and no mask, plus the groups on its own object.
        VisitChildren(canvas->GetObject(), canvas->Placement(), WithGroups(canvas->GetObject(), {}),
                      elements);
    }
    return elements;
}

}  // namespace Engine
