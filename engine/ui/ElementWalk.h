#pragma once
// The elements of the canvases in draw order: canvases by sort order, and in
// each, depth first in child order, so parents come before their children and
// later siblings after earlier ones. Only objects active in the hierarchy with
// a RectTransform count; the walk stops at an object without one.

#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;
class Object;

struct UiElement {
    Object* Node = nullptr;
    RectPlacement Placement;
    float Alpha = 1;             // every canvas group's alpha on the way, multiplied
    bool BlocksRaycasts = true;  // false below a group that lets hits through
    int ClippedBy = -1;          // the nearest enclosing mask's index in the walk
};

// canvases: in draw order.
std::vector<UiElement> ElementsInDrawOrder(const std::vector<Canvas*>& canvases);

}  // namespace Engine
