/*
 * Spaces queued haptic pulses out over real time, starting at most one per Update.
 */
#include "engine/render/RumbleQueue.h"

namespace Engine {
namespace {

// A short rest between pulses keeps back-to-back ones felt apart.
constexpr double PulseGap = 0.03;

}  // namespace

Rumble RumbleOf(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::LightImpact:
            return {0.3f, 0.04};
        case HapticPulse::MediumImpact:
            return {0.6f, 0.06};
        case HapticPulse::HeavyImpact:
            return {1.0f, 0.09};
    }
    // A value outside the enum gives a rumble of zero strength and length.
    return {};
}

Rumble RumbleQueue::Update(double now) {
    if (m_Waiting.empty() || now < m_BusyUntil) return {};
    const Rumble rumble = RumbleOf(m_Waiting.front());
    m_Waiting.pop_front();
    // A light pulse started at 10.0 blocks the next until 10.07: 0.04 of rumble plus the gap.
    m_BusyUntil = now + rumble.Seconds + PulseGap;
    return rumble;
}

}  // namespace Engine
