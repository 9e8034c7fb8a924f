// The desktop's haptics: pulses become controller rumbles one after another.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RumbleQueue.h"

namespace Engine {
namespace {

// All three pulses are queued before the first update, so only the queue can space them out. The
// light pulse between two heavy ones makes a wrong order visible in the strengths.
TEST(RumbleQueueTest, PulsesOfOneFrameAllPlayInOrderEachAfterThePreviousEnded) {
    RumbleQueue queue;
    queue.Play(HapticPulse::HeavyImpact);
    queue.Play(HapticPulse::LightImpact);
    queue.Play(HapticPulse::HeavyImpact);
    std::vector<float> played;
    double busyUntil = 0;
    // Frames of 1/60 s for half a second.
    for (int frame = 0; frame < 30; ++frame) {
        const double now = frame / 60.0;
        const Rumble rumble = queue.Update(now);
        // A length of zero means that no rumble starts on this frame, either because one is still
        // running or because nothing waits.
        if (rumble.Seconds <= 0) continue;
        EXPECT_GE(now, busyUntil) << "a rumble cut the previous one short";
        busyUntil = now + rumble.Seconds;
        played.push_back(rumble.Strength);
    }
    EXPECT_EQ(played, (std::vector<float>{RumbleOf(HapticPulse::HeavyImpact).Strength,
                                          RumbleOf(HapticPulse::LightImpact).Strength,
                                          RumbleOf(HapticPulse::HeavyImpact).Strength}));
    // The last update is at 29/60, about 0.48 s, so all three rumbles must fit within that time.
    EXPECT_TRUE(queue.IsIdle());
}

TEST(RumbleQueueTest, HeavierPulsesShakeHarderAndLonger) {
    const Rumble light = RumbleOf(HapticPulse::LightImpact);
    const Rumble medium = RumbleOf(HapticPulse::MediumImpact);
    const Rumble heavy = RumbleOf(HapticPulse::HeavyImpact);
    EXPECT_LT(light.Strength, medium.Strength);
    EXPECT_LT(medium.Strength, heavy.Strength);
    // Strength is a fraction of full power, so the heaviest pulse may reach 1 but not pass it.
    EXPECT_LE(heavy.Strength, 1);
    EXPECT_LT(light.Seconds, heavy.Seconds);
}

TEST(RumbleQueueTest, NothingWaitingMeansNoRumble) {
    RumbleQueue queue;
    EXPECT_EQ(queue.Update(5).Seconds, 0);
}

}  // namespace
}  // namespace Engine
