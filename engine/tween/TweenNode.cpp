/*
 * Moves a play head along one timeline and decides what runs on the way. Goto does the work: it
 * compares the old and new head positions with the end of the delay and the end of the last pass,
 * captures if needed, renders, then runs the callbacks. Advance and Complete choose the time to go
 * to, and Advance marks the tween completed afterwards.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Failure.h"
#include "engine/core/Object.h"

namespace Engine {

std::string TweenPlace(std::string_view what, const Handle<Object>& target) {
    const Object* object = target.Get();
    return object ? fmt::format("{} of a tween on '{}'", what, object->Path())
                  : fmt::format("{} of a tween", what);
}

namespace {

// A callback may replace itself through its handle while it runs, so it runs
// from a local; a replacement set meanwhile is kept. What it throws is reported
// and the tween carries on.
void Run(std::function<void()>& callback, const char* name, const Handle<Object>& target) {
    if (!callback) return;
    std::function<void()> running;
    running.swap(callback);
    CallGuarded(running, [&] { return TweenPlace(name, target); });
    if (!callback) callback = std::move(running);
}

}  // namespace

TweenNode::TweenNode(double duration) : m_Duration(std::max(0.0, duration)) {}

void TweenNode::Goto(double time) {
    if (!IsActive()) return;
    if (m_Options.Target.IsSet() && !m_Options.Target.Get()) {
        Kill();
        return;
    }
    const double previous = std::exchange(m_Time, time);
    const double start = m_Options.Delay;
    const double end = Length();
    // With a delay of 1 and one pass of 2, start is 1 and end is 3. A step from 0.5 to 1.5
    // captures and renders from -0.5 to 0.5; one from 2.5 to 3.5 renders from 1.5 to 2 and
    // completes.
    const bool beforeStart = previous < start && time < start;
    const bool afterEnd = previous >= end && time >= end;
    if (beforeStart || afterEnd) return;
    if (!m_Captured) {
        m_Captured = true;
        Capture();
    }
    Render(std::min(previous, end) - start, std::clamp(time, start, end) - start);
    // Activity is checked again before each callback, since the setter or OnUpdate may have killed
    // the tween.
    if (IsActive()) Run(m_Options.OnUpdate, "OnUpdate", m_Options.Target);
    if (IsActive() && previous < end && time >= end)
        Run(m_Options.OnComplete, "OnComplete", m_Options.Target);
}

void TweenNode::Advance(double deltaTime) {
    // An unstarted head is at minus infinity, where adding a delta changes nothing, so the clock
    // counts from 0.
    Goto(std::max(m_Time, 0.0) + deltaTime);
    if (IsActive() && m_Time >= Length()) m_State = State::Completed;
}

void TweenNode::Complete() {
    if (!IsActive() || m_Parent || !std::isfinite(Length())) return;
    Advance(Length() - std::max(m_Time, 0.0));
}

void TweenNode::Rewind(bool recapture) {
    // Not 0: a tween of length 0 completes only if the head comes from before its end.
    m_Time = NotStarted;
    if (recapture) m_Captured = false;
}

void TweenNode::Kill() {
    if (IsActive()) m_State = State::Killed;
}

int64_t TweenNode::LoopCount() const {
    // Endless passes of no length would never end a frame: they play once.
    if (m_Options.Loops < 0) return m_Duration > 0 ? std::numeric_limits<int64_t>::max() : 1;
    return std::max(1, m_Options.Loops);
}

double TweenNode::PlayLength() const {
    // A true infinity, not the huge loop count times the duration, lets Complete recognise an
    // endless tween.
    if (m_Options.Loops < 0 && m_Duration > 0) return std::numeric_limits<double>::infinity();
    return m_Duration * static_cast<double>(LoopCount());
}

bool TweenNode::IsMirrored(int64_t loop) const {
    return m_Options.Looping == LoopType::BackAndForth && loop % 2 == 1;
}

TweenNode::LoopPoint TweenNode::At(double time) const {
    const int64_t last = LoopCount() - 1;
    // With three passes of 2, counted from 0, time 5 is halfway through pass 2 and time 6 is its
    // end. Returning here also keeps a zero duration away from the division below.
    if (time >= PlayLength())
        return {last, EasedIn(last, m_Duration * static_cast<double>(last + 1))};
    const auto loop = std::min(last, static_cast<int64_t>(std::floor(time / m_Duration)));
    return {loop, EasedIn(loop, time)};
}

float TweenNode::EasedIn(int64_t loop, double time) const {
    const double progress =
        m_Duration > 0
            ? std::clamp((time - m_Duration * static_cast<double>(loop)) / m_Duration, 0.0, 1.0)
            : 1.0;
    const auto t = static_cast<float>(progress);
    return ApplyEase(m_Options.Easing, IsMirrored(loop) ? 1 - t : t);
}

}  // namespace Engine
