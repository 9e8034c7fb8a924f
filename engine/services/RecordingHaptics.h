#pragma once
// A haptics service that only remembers what it was asked to play, in order:
// for tests and for runs without a device.

#include <vector>

#include "engine/services/Haptics.h"

namespace Engine {

class RecordingHaptics final : public Haptics {
public:
    std::vector<HapticPulse> Played;

    void Play(HapticPulse pulse) override { Played.push_back(pulse); }
};

}  // namespace Engine
