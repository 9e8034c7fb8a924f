/*
 * Turns a scene object into a tap position: the centre of its rectangle projected to the screen,
 * or nothing when a check fails.
 */
#include "game/bot/BotButtons.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"

namespace Brisklet {

std::optional<Engine::Vec2> ButtonPoint(const Engine::Object* object) {
    // Null is accepted, so callers pass the result of a path lookup straight in.
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    const auto* button = object->GetComponent<Engine::Button>();
    const auto* rect = object->GetComponent<Engine::RectTransform>();
    if (!button || !button->Enabled() || !button->IsInteractable() || !rect) return std::nullopt;
    return Engine::LocalToScreenPoint(*rect, rect->Rect().Center());
}

}  // namespace Brisklet
