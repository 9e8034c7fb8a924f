#pragma once
// Settings for a whole subtree of elements: its alpha multiplies into every
// colour below (nested groups multiply), Interactable false disables the buttons
// below, and BlocksRaycasts false lets hits pass through the subtree.

#include "engine/core/Component.h"

namespace Engine {

template <class T>
class ComponentType;
class Object;

class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    static void Describe(ComponentType<CanvasGroup>& type);

    // False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const Object& element);
};

}  // namespace Engine
