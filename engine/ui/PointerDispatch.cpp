/*
 * Follows one press from down to up and turns it into button states, clicks, pager drags and
 * pointer events. Update reads the frame's input and calls Begin, Move or End; m_Press carries the
 * state between them and is empty when no press is in progress. A press remembers two objects: the
 * target, which gets down, up and click, and the drag target, which may be a different ancestor,
 * such as a pager around a button.
 */
#include "engine/ui/PointerDispatch.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pager.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

template <class T, class Visit>
void ForEachLive(Object* object, Visit visit) {
    if (!object) return;
    for (T* component : object->GetComponents<T>())
        if (component->IsActiveAndEnabled()) visit(*component);
}

template <class T>
bool HasLive(Object& object) {
    bool found = false;
    ForEachLive<T>(&object, [&](T&) { found = true; });
    return found;
}

// The first object from `from` up that has a live component of one of the kinds.
template <class... Kinds>
Object* NearestWith(Object* from) {
    for (Object* object = from; object; object = object->Parent())
        if ((HasLive<Kinds>(*object) || ...)) return object;
    return nullptr;
}

Object* PressTargetOf(Object* hit) {
    return NearestWith<Button, PointerEvents>(hit);
}

}  // namespace

void PointerDispatch::Update(Ui& ui, const Input& input) {
    const Vec2 position = input.PointerPosition();
    bool held = false;
    // The old press is ended first, so a release and a new press in one frame both count. The
    // second test ends a press when the pointer is no longer held, even with no release reported
    // this frame.
    if (m_Press && (input.PointerReleasedThisFrame() || !input.PointerHeld())) {
        End(ui, position);
        held = true;
    }
    if (input.PointerPressedThisFrame()) {
        Begin(ui, position);
        held = held || m_Press.has_value();
        // Pressed and released within the frame.
        if (m_Press && !input.PointerHeld()) End(ui, position);
    } else if (m_Press) {
        Move(position);
        held = true;
    }
    // Stays true for the frame of the release, although m_Press is empty by then.
    m_HoldsPointer = held;
}

void PointerDispatch::Begin(Ui& ui, Vec2 position) {
    Object* hit = ui.Raycast(position);
    if (!hit) return;
    Object* target = PressTargetOf(hit);
    // Either object may be null, for instance over a bare image; the press is kept all the same,
    // so the pointer counts as held.
    m_Press = Press{target, NearestWith<PointerEvents, Pager>(hit), position, position, false};
    ForEachLive<Button>(target, [](Button& button) { button.m_Pressed = button.IsInteractable(); });
    const PointerEventData data{position, position, Vec2(0)};
    ForEachLive<PointerEvents>(target,
                               [&](PointerEvents& events) { events.PointerDown.Raise(data); });
}

void PointerDispatch::Move(Vec2 position) {
    Press& press = *m_Press;
    Object* dragTarget = press.DragTarget.Get();
    if (!dragTarget) return;
    if (!press.Dragging) {
        // Below the threshold Last stays at Start, so the first drag step carries the whole
        // distance moved since the press.
        if (glm::distance(position, press.Start) < DragThreshold) return;
        press.Dragging = true;
        // A press that became a drag can no longer click, so its button drops the pressed state.
        ForEachLive<Button>(press.Target.Get(), [](Button& button) { button.m_Pressed = false; });
        ForEachLive<Pager>(dragTarget, [](Pager& pager) { pager.BeginDrag(); });
    }
    if (position == press.Last) return;
    const Vec2 from = std::exchange(press.Last, position);
    const PointerEventData data{position, press.Start, position - from};
    ForEachLive<Pager>(dragTarget, [&](Pager& pager) { pager.DragBy(from, position); });
    ForEachLive<PointerEvents>(dragTarget,
                               [&](PointerEvents& events) { events.Dragged.Raise(data); });
}

void PointerDispatch::End(Ui& ui, Vec2 position) {
    Move(position);
    // m_Press is emptied before PointerUp and Clicked are raised, so their handlers run with no
    // press in progress.
    const Press press = *std::exchange(m_Press, std::nullopt);
    Object* target = press.Target.Get();
    ForEachLive<Button>(target, [](Button& button) { button.m_Pressed = false; });
    // The delta is zero when Move has just delivered the last drag step; with no drag, Last is
    // still Start and this is the total movement.
    const PointerEventData data{position, press.Start, position - press.Last};
    ForEachLive<PointerEvents>(target,
                               [&](PointerEvents& events) { events.PointerUp.Raise(data); });
    // A finished drag snaps its pagers and returns before the click test.
    if (press.Dragging) {
        ForEachLive<Pager>(press.DragTarget.Get(), [](Pager& pager) { pager.EndDrag(); });
        return;
    }
    // A click needs the release over the element the press went to.
    if (!target || !HasLive<Button>(*target) || PressTargetOf(ui.Raycast(position)) != target)
        return;
    ForEachLive<Button>(target, [](Button& button) { button.Click(); });
}

}  // namespace Engine
