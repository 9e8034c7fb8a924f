#pragma once
// How far the screen's safe area (clear of notches, rounded corners and the
// system's bars) lies inside each edge of the screen, in pixels.

namespace Engine {

struct ScreenInsets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

}  // namespace Engine
