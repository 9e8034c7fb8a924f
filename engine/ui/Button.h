#pragma once
// A clickable element. A press and a release on the same button is a click,
// and raises Clicked when the button is interactable (its flag, and no canvas
// group above it says otherwise). A button that is not interactable still takes
// the hit, so the press reaches neither the game nor the elements under it, but
// it raises nothing.
//
// The image on the button's own object is tinted by the colour of its state:
// disabled when not interactable, pressed while the pointer holds it, normal
// otherwise.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class ComponentType;

class Button final : public Component {
public:
    bool Interactable = true;
    Color NormalColor{1, 1, 1, 1};
    Color PressedColor{0.78f, 0.78f, 0.78f, 1};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Describe(ComponentType<Button>& type);

    Event<>& Clicked() { return *m_Clicked; }
    // Drops every click handler; their subscriptions go quiet.
    void RemoveClickHandlers() { m_Clicked = std::make_unique<Event<>>(); }

    bool IsInteractable() const;
    bool IsPressed() const { return m_Pressed; }
    Color StateColor() const;

    // Raises Clicked when interactable; says whether it did.
    bool Click();

private:
    friend class PointerDispatch;

    void OnDisable() override { m_Pressed = false; }

    std::unique_ptr<Event<>> m_Clicked = std::make_unique<Event<>>();
    bool m_Pressed = false;
};

}  // namespace Engine
