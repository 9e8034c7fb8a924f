/*
 * Registers the mask's one field; BuildDrawList works out the clip rectangles.
 */
#include "engine/ui/Mask.h"

#include "engine/content/ComponentRegistry.h"

namespace Engine {

void Mask::Describe(ComponentType<Mask>& type) {
    type.Field("ShowMaskGraphic", &Mask::ShowMaskGraphic);
}

}  // namespace Engine
