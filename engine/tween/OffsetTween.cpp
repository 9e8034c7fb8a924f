/*
 * Captures a start value and a path of offsets, then sets their sum at each render.
 */
#include "engine/tween/OffsetTween.h"

#include "engine/tween/ShakeCurve.h"

namespace Engine {

OffsetTween::OffsetTween(Getter get, Setter set, PathMaker makePath, double duration)
    : TweenNode(duration),
      m_Get(std::move(get)),
      m_Set(std::move(set)),
      m_MakePath(std::move(makePath)) {
    Options().Easing = Ease::Linear;
}

void OffsetTween::Capture() {
    m_Start = m_Get();
    m_Path = m_MakePath();
}

void OffsetTween::Render(double, double to) {
    // Added to the captured start, not the current value, so offsets do not pile up.
    m_Set(m_Start + SampleOffsets(m_Path, At(to).Eased));
}

}  // namespace Engine
