#pragma once
// How finely a page draws its 3D scene: the user interface takes the screen's
// every pixel, the scene a share of them within a budget (at most MaxPerCss
// pixels per CSS pixel and MaxPixels in all), and a smaller share while frames
// run long: down to half the budget, and on a dense screen further, down to
// LowestPerCss pixels per CSS pixel, which is what a screen of one pixel per
// CSS pixel gets at its lowest. Phones with a high pixel ratio and a software renderer otherwise
// spend the frame filling pixels nobody can tell apart.

#include "engine/core/Math.h"

namespace Engine {

class RenderScale {
public:
    static constexpr float MaxPerCss = 2;
    static constexpr float MaxPixels = 1.5e6f;
    // The adaptive share: lowered by Step while frames run long, never below
    // LowestShare nor below LowestPerCss scene pixels per CSS pixel where
    // that is lower.
    static constexpr float LowestShare = 0.5f;
    static constexpr float LowestPerCss = 0.5f;
    static constexpr float Step = 0.85f;
    static constexpr double LongFrame = 1.0 / 40;
    static constexpr double ShortFrame = 1.0 / 55;
    // Decided over half a second of frames and at least a few of them, so one
    // slow frame does not move it and a slow page does not wait long.
    static constexpr double SecondsPerDecision = 0.5;
    static constexpr int FramesPerDecision = 4;

    // One frame shown: the screen in pixels, pixels per CSS pixel and the
    // seconds since the last frame.
    void Frame(Vec2 screen, float pixelRatio, double seconds);

    // The scene's share of the screen's pixels along each axis, in (0, 1].
    float Scale() const { return m_Budget * m_Share; }
    // The scene's size in whole pixels, at least one.
    Vec2 SceneSize(Vec2 screen) const;

private:
    float m_Budget = 1;
    float m_Share = 1;
    double m_Seconds = 0;
    int m_Frames = 0;
};

}  // namespace Engine
