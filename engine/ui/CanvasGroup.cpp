/*
 * Registers the group's fields and answers, by walking up the parents, whether an element may be
 * used.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace Engine {

void CanvasGroup::Describe(ComponentType<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::Alpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Object& element) {
    // Starts at the element itself. One enabled group with Interactable false settles it, so an
    // inner group cannot re-enable what an outer one disables.
    for (const Object* o = &element; o; o = o->Parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->Interactable) return false;
    return true;
}

}  // namespace Engine
