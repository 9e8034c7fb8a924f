#pragma once
// Hit testing. A screen point lands on the topmost (last drawn) element that
// takes raycasts (an enabled Image or Text with RaycastTarget set, or an enabled
// HitArea) whose rect holds the point, when the point is also inside every mask
// around the element and no canvas group above it lets hits through. Interactable
// flags play no part: a disabled button still takes its hit.

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ElementWalk.h"

namespace Engine {

class Object;

bool TakesRaycasts(const Object& element);

// elements: in draw order. nullptr when the point lands on nothing.
Object* TopmostHit(const std::vector<UiElement>& elements, Vec2 screen);

}  // namespace Engine
