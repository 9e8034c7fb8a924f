#pragma once
// Registers the user-interface components under their authored names, so that
// layouts can be written as templates.

#include "engine/content/ComponentRegistry.h"

namespace Engine {

// Canvas, RectTransform, Image, Text, Mask, CanvasGroup, Button, PointerEvents,
// HitArea, GridLayout, Pager.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine
