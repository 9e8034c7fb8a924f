// The confetti fire one after another, and a reset takes them all back.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/services/ConfettiManager.h"
#include "tests/services/FeedbackFixture.h"

using namespace FeedbackTest;
using Brisklet::ConfettiManager;
using Engine::HapticPulse;

namespace {

// Runs the confetti sequence in small steps of time and counts how many effects are active, which
// haptic pulses were played and whether a sequence is still running. Make creates the manager with
// its effects as children and steps one frame, so a test starts with them hidden.
class ConfettiManagerTest : public FeedbackFixture {
protected:
    ConfettiManager& Make(int entries) {
        Engine::Object& root = app.GetScene().CreateObject("Confetti");
        auto& manager = root.AddComponent<ConfettiManager>();
        for (int i = 0; i < entries; ++i)
            manager.Confettis.emplace_back(
                app.GetScene().CreateObject("Effect" + std::to_string(i), &root));
        // This must come before StartConfetti, so that the hiding does not fall into the sequence.
        Step();  // its first frame hides them
        return manager;
    }
    int Shown(const ConfettiManager& manager) {
        int shown = 0;
        for (const auto& confetti : manager.Confettis) shown += confetti->ActiveSelf() ? 1 : 0;
        return shown;
    }
    uint64_t Bursts() { return app.GetTrace().Count("ConfettiBurst"); }
};

// The start delay is 0.2 seconds and each entry then takes 0.5, so 0.2 + 3 x 0.5 = 1.7. The checks
// fall at 0.15, 0.25, 0.75, 1.25 and 1.75 seconds. Six pulses make two for each entry.
TEST_F(ConfettiManagerTest, ThreeEntriesTakeOnePointSevenSecondsAndSixHeavyPulses) {
    VibrationOn();
    ConfettiManager& manager = Make(3);
    EXPECT_EQ(Shown(manager), 0);
    manager.StartConfetti();
    StepSeconds(0.15);
    EXPECT_EQ(Shown(manager), 0);
    StepSeconds(0.1);
    EXPECT_EQ(Shown(manager), 1);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(manager), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Shown(manager), 3);
    EXPECT_EQ(haptics.Played, std::vector<HapticPulse>(6, HapticPulse::HeavyImpact));
    EXPECT_EQ(app.Sequences().RunningCount(), 1u);  // the last entry's wait
    StepSeconds(0.5);
    EXPECT_EQ(app.Sequences().RunningCount(), 0u);
    EXPECT_EQ(Bursts(), 3u);
}

TEST_F(ConfettiManagerTest, AResetMidSequenceStopsItAndHidesWhatWasShown) {
    ConfettiManager& manager = Make(3);
    manager.StartConfetti();
    StepSeconds(0.8);
    ASSERT_EQ(Shown(manager), 2);
    manager.ResetConfettis();
    EXPECT_EQ(Shown(manager), 0);
    // The third effect was due at 1.2 seconds. Waiting until 2.8 shows that the sequence was
    // stopped and not only its effects hidden.
    StepSeconds(2);
    EXPECT_EQ(Shown(manager), 0);
    EXPECT_EQ(Bursts(), 2u);
}

TEST_F(ConfettiManagerTest, AnEmptyListEndsAfterTheStartDelayWithoutPulses) {
    // Vibration is on, so the lack of pulses comes from the empty list and not from the setting.
    VibrationOn();
    ConfettiManager& manager = Make(0);
    manager.StartConfetti();
    StepSeconds(0.25);
    EXPECT_EQ(app.Sequences().RunningCount(), 0u);
    EXPECT_TRUE(haptics.Played.empty());
}

TEST_F(ConfettiManagerTest, TheLatestManagerIsTheSharedOneUntilItGoes) {
    ConfettiManager& first = Make(0);
    ConfettiManager& second = Make(0);
    EXPECT_EQ(ConfettiManager::Instance(), &second);
    app.GetScene().DestroyImmediate(second.GetObject());
    // The shared instance does not fall back to the first manager, although that one still exists.
    EXPECT_EQ(ConfettiManager::Instance(), nullptr);
    app.GetScene().DestroyImmediate(first.GetObject());
}

}  // namespace
