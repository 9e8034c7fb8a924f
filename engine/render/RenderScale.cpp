/*
 * Multiplies a budget, recomputed each frame from the screen, by a share that moves at most one
 * step per batch of frames, judged by their mean time; means between the two thresholds leave it
 * alone.
 */
#include "engine/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RenderScale::Frame(Vec2 screen, float pixelRatio, double seconds) {
    const float perCss = pixelRatio > MaxPerCss ? MaxPerCss / pixelRatio : 1;
    const float pixels = screen.x * screen.y;
    const float total = pixels > MaxPixels ? std::sqrt(MaxPixels / pixels) : 1;
    m_Budget = std::min(perCss, total);

    m_Seconds += seconds;
    if (++m_Frames < FramesPerDecision || m_Seconds < SecondsPerDecision) return;
    const double mean = m_Seconds / m_Frames;
    // At ratio 3 the budget is at most 2/3, so the floor is 0.5 / 2 = 0.25 rather than 0.5.
    const float lowest = pixelRatio > 0
                             ? std::min(LowestShare, LowestPerCss / (pixelRatio * m_Budget))
                             : LowestShare;
    if (mean > LongFrame) m_Share = std::max(lowest, m_Share * Step);
    if (mean < ShortFrame) m_Share = std::min(1.0f, m_Share / Step);
    m_Seconds = 0;
    m_Frames = 0;
}

Vec2 RenderScale::SceneSize(Vec2 screen) const {
    return glm::max(glm::round(screen * Scale()), Vec2(1));
}

}  // namespace Engine
