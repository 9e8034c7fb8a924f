#pragma once
// Clips the element's descendants to its rect, for drawing and for hits alike.
// The element's own image is drawn only when ShowMaskGraphic is set; it takes
// hits either way.

#include "engine/core/Component.h"

namespace Engine {

template <class T>
class ComponentType;

class Mask final : public Component {
public:
    bool ShowMaskGraphic = true;

    static void Describe(ComponentType<Mask>& type);
};

}  // namespace Engine
