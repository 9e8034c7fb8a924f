#pragma once
// A tween of one value through a getter and a setter. The start value is read
// when the tween begins; the end may depend on it (relative tweens, look-at).

#include <functional>
#include <utility>

#include "engine/tween/Interpolate.h"
#include "engine/tween/TweenNode.h"

namespace Engine {

template <Tweenable T>
class ValueTween final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using EndFor = std::function<T(const T& start)>;

    ValueTween(Getter get, Setter set, EndFor end, double duration)
        : TweenNode(duration),
          m_Get(std::move(get)),
          m_Set(std::move(set)),
          m_EndFor(std::move(end)) {}

private:
    void Capture() override {
        m_Start = m_Get();
        const T end = m_EndFor(m_Start);
        m_End = Options().Relative ? Offset(m_Start, end) : end;
    }

    void Render(double, double to) override {
        const LoopPoint point = At(to);
        float position = point.Eased;
        if (Options().Looping == LoopType::Incremental) position += static_cast<float>(point.Loop);
        m_Set(Interpolate(m_Start, m_End, position));
    }

    Getter m_Get;
    Setter m_Set;
    EndFor m_EndFor;
    T m_Start{};
    T m_End{};
};

}  // namespace Engine
