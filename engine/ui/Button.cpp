#include "engine/ui/Button.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Button::Describe(ComponentType<Button>& type) {
    type.Field("Interactable", &Button::Interactable)
        .Field("NormalColor", &Button::NormalColor)
        .Field("PressedColor", &Button::PressedColor)
        .Field("DisabledColor", &Button::DisabledColor);
}

bool Button::IsInteractable() const {
    return Interactable && CanvasGroup::AllowsInteraction(GetObject());
}

Color Button::StateColor() const {
    if (!IsInteractable()) return DisabledColor;
    return m_Pressed ? PressedColor : NormalColor;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    // A handler may remove the handlers; Event allows its own destruction mid-raise.
    // What a handler throws is reported and the click still counts.
    CallHook(*this, "OnClick", [this] { m_Clicked->Raise(); });
    return true;
}

}  // namespace Engine
