#pragma once
// Pointer events of one element, for elements that are not buttons.
//
// A press goes to the nearest object, from the hit element up, that holds a
// Button or PointerEvents: its PointerDown fires on the press and its PointerUp
// on the release, wherever the pointer is then. Dragged goes to the nearest
// object with PointerEvents or a Pager, once the pointer has moved
// PointerDispatch::DragThreshold pixels from the press; the deltas of one drag
// add up to the whole movement since the press.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

struct PointerEventData {
    Vec2 Position{0};       // pixels from the bottom-left
    Vec2 PressPosition{0};  // where this press began
    Vec2 Delta{0};          // since the previous event of this press
};

class PointerEvents final : public Component {
public:
    Event<const PointerEventData&> PointerDown;
    Event<const PointerEventData&> PointerUp;
    Event<const PointerEventData&> Dragged;
};

}  // namespace Engine
