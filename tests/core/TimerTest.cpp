/*
 * Checks delayed callbacks: when they fire, which clock they follow, and how cancelling or
 * scheduling from inside a callback affects the current pass. Callbacks run while the app is
 * stepped, so each test controls time by the frames it steps.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace Engine;
using EngineTest::StepFrames;

namespace {

TEST(TimerTest, FiresOnceAfterItsDelayAndNeverInsideSchedule) {
    App app;
    int fired = 0;
    app.Timers().Schedule(0.0, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    app.Step(0.01f);
    EXPECT_EQ(fired, 1);

    app.Timers().Schedule(0.5, [&] { ++fired; });
    // A half-second delay is 30 frames: 29 stay short of it and two more pass it. The 60 frames
    // after that show the timer does not repeat.
    StepFrames(app, 29);
    EXPECT_EQ(fired, 1);
    StepFrames(app, 2);
    EXPECT_EQ(fired, 2);
    StepFrames(app, 60);
    EXPECT_EQ(fired, 2);
}

TEST(TimerTest, RealTimeTimersIgnoreTheTimeScale) {
    App app;
    app.GetTime().SetTimeScale(0.0f);
    bool scaled = false;
    bool real = false;
    app.Timers().Schedule(
        0.1, [&] { scaled = true; }, Clock::Scaled);
    app.Timers().Schedule(
        0.1, [&] { real = true; }, Clock::Real);
    StepFrames(app, 10);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

TEST(TimerTest, CancelledTimersDoNotFireEvenWhenDueInTheSamePass) {
    App app;
    std::vector<int> fired;
    // Declared ahead of the first callback, which captures it by reference and reads it when it
    // fires, after the assignment below.
    TimerHandle second;
    app.Timers().Schedule(0.0, [&] {
        fired.push_back(1);
        app.Timers().Cancel(second);
    });
    second = app.Timers().Schedule(0.0, [&] { fired.push_back(2); });
    const TimerHandle third = app.Timers().Schedule(0.0, [&] { fired.push_back(3); });
    EXPECT_TRUE(app.Timers().IsPending(third));
    app.Step(0.01f);
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
    app.Timers().Cancel(third);  // already fired: nothing happens
}

TEST(TimerTest, TimersScheduledByACallbackWaitForTheNextPass) {
    App app;
    int fired = 0;
    app.Timers().Schedule(0.0, [&] {
        ++fired;
        // Already due when scheduled, yet left for the next step, so a callback that reschedules
        // itself cannot keep a pass from ending.
        app.Timers().Schedule(0.0, [&] { ++fired; });
    });
    app.Step(0.01f);
    EXPECT_EQ(fired, 1);
    app.Step(0.01f);
    EXPECT_EQ(fired, 2);
}

}  // namespace
