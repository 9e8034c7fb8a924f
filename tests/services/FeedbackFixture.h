/*
 * Gives each test a fresh save file, an app and a haptics service that records its pulses. The
 * registry and the current haptics are shared by the whole process, so the constructor sets them
 * and the destructor releases them while the members they use are still alive.
 */
#pragma once
// An app with a save file and a recording haptics service, for the feedback
// services of the game.

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/services/RecordingHaptics.h"
#include "game/config/Registry.h"
#include "tests/support/ScratchFolder.h"

namespace FeedbackTest {

class FeedbackFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    FeedbackFixture() {
        Brisklet::Registry::Open(m_Folder.Path() / "save.db", &app.GetTrace());
        Engine::Haptics::SetCurrent(&haptics);
    }
    ~FeedbackFixture() override {
        Engine::Haptics::SetCurrent(nullptr);
        Brisklet::Registry::Close();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Step(FrameTime);
    }
    // Rounds to the nearest frame, so 0.15 seconds give 9 frames even if the division lands just
    // below 9.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5)); }
    static void VibrationOn() { Brisklet::Registry::SetVibrationEnabled(true); }

    // Declared before the app, which takes its path.
    TestSupport::ScratchFolder m_Folder;
    Engine::App app{{1, m_Folder.Path()}};
    Engine::RecordingHaptics haptics;
};

}  // namespace FeedbackTest
