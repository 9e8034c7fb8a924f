#pragma once
// Turns the frame's pointer state into element events (PointerEvents.h, Button.h,
// Pager.h) and keeps the press that a UI element holds.
//
// A press that lands on an element is held by it until the release: from that
// frame to the frame of the release, inclusive, HoldsPointer is true, so game
// code that reads the pointer in the same frames (its release included) can
// leave it to the UI. A press that lands on nothing belongs to the game.
//
// Once the pointer has moved DragThreshold pixels from the press, a drag starts
// when an object from the hit element up takes drags (PointerEvents or Pager);
// the press then no longer clicks.

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Input;
class Object;
class Ui;

class PointerDispatch {
public:
    static constexpr float DragThreshold = 10;  // pixels

    void Update(Ui& ui, const Input& input);
    bool HoldsPointer() const { return m_HoldsPointer; }

private:
    struct Press {
        Handle<Object> Target;      // the nearest object with a button or pointer events
        Handle<Object> DragTarget;  // the nearest object with pointer events or a pager
        Vec2 Start{0};
        Vec2 Last{0};
        bool Dragging = false;
    };

    void Begin(Ui& ui, Vec2 position);
    void Move(Vec2 position);
    void End(Ui& ui, Vec2 position);

    std::optional<Press> m_Press;
    bool m_HoldsPointer = false;
};

}  // namespace Engine
