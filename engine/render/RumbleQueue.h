#pragma once
// The desktop's haptics: each impact pulse becomes a short rumble of the
// window's controller. A rumble replaces the one playing, so pulses asked for
// in one frame wait their turn here and start one after another, each when the
// previous one has ended, on the real-time clock.

#include <deque>

#include "engine/services/Haptics.h"

namespace Engine {

struct Rumble {
    float Strength = 0;  // 0..1 of the motors' range
    double Seconds = 0;
};

// How strongly and how long a pulse shakes the controller.
Rumble RumbleOf(HapticPulse pulse);

class RumbleQueue final : public Haptics {
public:
    // Queues the pulse; nothing plays until the next Update.
    void Play(HapticPulse pulse) override { m_Waiting.push_back(pulse); }

    // The rumble to start now, if the last one is over and a pulse waits
    // (Seconds 0 when there is none). now: seconds of real time.
    Rumble Update(double now);
    bool IsIdle() const { return m_Waiting.empty(); }

private:
    std::deque<HapticPulse> m_Waiting;
    double m_BusyUntil = 0;
};

}  // namespace Engine
