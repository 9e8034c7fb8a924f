#pragma once
// The player's input as the game reads it: the primary pointer (mouse or finger)
// and keys. The front end and the runner's script feed the same events, which
// take effect at the start of the next frame, so a scripted tap and a real one
// look alike to the game. Pointer positions are pixels from the bottom-left.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/ScreenInsets.h"

namespace Engine {

class Input : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Input; }
    // Finds the App's input, installing it on first use.
    static Input& Of(App& app);

    // Events for the coming frame.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp();
    void KeyDown(std::string key);
    void KeyUp(std::string key);
    // Down in the coming frame, up in the one after (a script's key action).
    void KeyTap(std::string key);

    bool PointerPressedThisFrame() const { return m_PointerPressed; }
    bool PointerHeld() const { return m_PointerHeld; }
    bool PointerReleasedThisFrame() const { return m_PointerReleased; }
    Vec2 PointerPosition() const { return m_PointerPosition; }
    bool KeyHeld(std::string_view key) const { return m_KeysHeld.contains(key); }
    bool KeyPressedThisFrame(std::string_view key) const { return m_KeysPressed.contains(key); }

    // The screen in pixels, as the front end reports it (a phone's portrait size headless).
    Vec2 ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(Vec2 pixels) { m_ScreenSize = pixels; }
    // Dots per inch; a platform that reports none (0) gets FallbackDpi.
    static constexpr float FallbackDpi = 160;
    float Dpi() const { return m_Dpi > 0 ? m_Dpi : FallbackDpi; }
    void SetReportedDpi(float dpi) { m_Dpi = dpi; }
    // The safe area's insets as the front end reports them; none on the desktop.
    ScreenInsets SafeInsets() const { return m_SafeInsets; }
    void SetSafeInsets(ScreenInsets insets) { m_SafeInsets = insets; }

    void OnInput(App& app) override;

private:
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp } What;
        Vec2 Position{0};
        std::string Key;
    };

    std::vector<Event> m_Queued;
    std::vector<std::string> m_TapsToRelease;
    bool m_PointerPressed = false;
    bool m_PointerHeld = false;
    bool m_PointerReleased = false;
    Vec2 m_PointerPosition{0};
    Vec2 m_ScreenSize{1080, 1920};
    float m_Dpi = 0;
    ScreenInsets m_SafeInsets;
    std::set<std::string, std::less<>> m_KeysHeld;
    std::set<std::string, std::less<>> m_KeysPressed;
};

}  // namespace Engine
