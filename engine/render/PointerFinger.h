#pragma once
// Which of several touches drives the game's one pointer: the first finger
// down is the pointer until it lifts, and fingers that touch meanwhile are
// ignored, so a second finger neither moves nor releases it. A mouse is one
// more finger. Front ends ask before they pass an event on.

namespace Engine {

class PointerFinger {
public:
    // True when this finger became the pointer.
    bool Down(int finger) {
        if (m_Pointer) return false;
        m_Pointer = true;
        m_Finger = finger;
        return true;
    }
    // True when this finger is the pointer.
    bool Moves(int finger) const { return m_Pointer && finger == m_Finger; }
    // True when the pointer lifted.
    bool Up(int finger) {
        if (!Moves(finger)) return false;
        m_Pointer = false;
        return true;
    }

private:
    bool m_Pointer = false;
    int m_Finger = 0;
};

}  // namespace Engine
