#pragma once
// Haptic feedback as the game asks for it: short impact pulses of three
// strengths. One service is current per process; the game reaches it only
// through Current(), and while none is installed a pulse goes nowhere.
//
// Every implementation keeps these rules:
//   - Play returns at once and never throws; a device that cannot vibrate
//     (a desktop without a rumble controller) simply does nothing.
//   - Pulses asked for back to back, in the same frame, are all played, in
//     order: nothing throttles, merges or drops them.
//   - Whether the player allows vibration is the game's decision, taken before
//     it calls; the service plays what it is given.

#include <string_view>

namespace Engine {

enum class HapticPulse { LightImpact, MediumImpact, HeavyImpact };

std::string_view ToString(HapticPulse pulse);

class Haptics {
public:
    virtual ~Haptics() = default;

    // The process-wide service, or nullptr when none is installed.
    static Haptics* Current();
    static void SetCurrent(Haptics* service);

    virtual void Play(HapticPulse pulse) = 0;
};

}  // namespace Engine
