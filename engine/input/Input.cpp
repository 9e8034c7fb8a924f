/*
 * Turns queued input events into the state the game polls during a frame. The event methods only
 * append to a queue; OnInput clears the one-frame flags, then replays the queue in order over the
 * held state. Events that arrive after it has run wait for its next call.
 */
#include "engine/input/Input.h"

namespace Engine {

Input& Input::Of(App& app) {
    if (Input* input = app.FindModule<Input>()) return *input;
    return app.Install(std::make_unique<Input>());
}

void Input::PointerDown(Vec2 position) {
    m_Queued.push_back({Event::Kind::PointerDown, position, {}});
}
void Input::PointerMove(Vec2 position) {
    m_Queued.push_back({Event::Kind::PointerMove, position, {}});
}
void Input::PointerUp() {
    m_Queued.push_back({Event::Kind::PointerUp, {}, {}});
}
void Input::KeyDown(std::string key) {
    m_Queued.push_back({Event::Kind::KeyDown, {}, std::move(key)});
}
void Input::KeyUp(std::string key) {
    m_Queued.push_back({Event::Kind::KeyUp, {}, std::move(key)});
}

void Input::KeyTap(std::string key) {
    m_TapsToRelease.push_back(key);
    KeyDown(std::move(key));
}

void Input::OnInput(App&) {
    m_PointerPressed = false;
    m_PointerReleased = false;
    m_KeysPressed.clear();
    // Taking the queue out first leaves it empty for the releases queued below, which must wait
    // for the next call.
    for (const Event& event : std::exchange(m_Queued, {})) {
        switch (event.What) {
            case Event::Kind::PointerDown:
                m_PointerPressed = !m_PointerHeld;
                m_PointerHeld = true;
                m_PointerPosition = event.Position;
                break;
            case Event::Kind::PointerMove:
                m_PointerPosition = event.Position;
                break;
            case Event::Kind::PointerUp:
                m_PointerReleased = m_PointerHeld;
                m_PointerHeld = false;
                break;
            case Event::Kind::KeyDown:
                // The insert reports false for a key already held, so repeated downs without an up
                // count as one press.
                if (m_KeysHeld.insert(event.Key).second) m_KeysPressed.insert(event.Key);
                break;
            case Event::Kind::KeyUp:
                // Only the held set changes, so a key pressed and let go within one frame still
                // reads as pressed.
                m_KeysHeld.erase(event.Key);
                break;
        }
    }
    // A tap pressed in this frame is released in the next.
    for (std::string& key : std::exchange(m_TapsToRelease, {})) KeyUp(std::move(key));
}

}  // namespace Engine
