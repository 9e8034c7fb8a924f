/*
 * Exercises single tweens: timing, delays, loops, callbacks, value types and the handle that
 * controls them. A tween is made, the app is stepped, and the float or captured variables are
 * compared with the curve at that time. Start values are read when a tween begins and not when it
 * is made, so several tests change the value in between. Handles may outlive their tween, and the
 * tests also use them after a kill or completion.
 */
#include "TweenFixture.h"

using namespace Engine;
using TweenTesting::Frame;

namespace {

class TweenTest : public TweenTesting::TweenFixture {};

TEST_F(TweenTest, DefaultTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    float scaled = 0;
    // With game time stopped, the tween left at its default still advances and the one put on
    // scaled time waits.
    app.GetTime().SetTimeScale(0);
    TweenValue(1, 1).SetEase(Ease::Linear);
    tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1).SetScaledTime();
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    app.GetTime().SetTimeScale(1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_GT(scaled, 0.0f);
}

TEST_F(TweenTest, TheModuleDefaultCanBeScaledTime) {
    // Set before the tween is made, which then takes scaled time without asking for it.
    tweens.SetDefaultScaledTime(true);
    app.GetTime().SetTimeScale(0);
    TweenValue(1, 1);
    Run(0.5f);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    const TweenHandle tween = TweenValue(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25f);
    value = 4;
    // Ends one frame before the delay does: the value set by hand is still there and the tween
    // does not count as playing.
    Run(0.25f - Frame);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(value, 4.0f);
    Run(Frame);
    EXPECT_TRUE(tween.IsPlaying());
    // Half of the way from the 4 found at the end of the delay: 4 + 6 / 2 = 7.
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, WithoutAnEaseTheCurveIsQuadraticEaseOut) {
    TweenValue(8, 1);
    Run(0.5f);
    // The quadratic ease-out is at 1 - 0.5^2 = 0.75 by mid-time, and 8 * 0.75 = 6.
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenTest, KillLeavesTheValueAndRunsNoCallback) {
    int completed = 0;
    int updates = 0;
    TweenHandle tween =
        TweenValue(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnUpdate([&] {
            ++updates;
        });
    Run(0.5f);
    tween.Kill();
    Run(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completed, 0);
    // One update per frame: 0.5 s at 64 frames a second, and none after the kill.
    EXPECT_EQ(updates, 32);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsSet());
    // A second kill, and one through the handle emptied by Reset, have to be harmless.
    tween.Kill();
    tween.Reset();
    EXPECT_FALSE(tween.IsSet());
    tween.Kill();
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheCompletionOnce) {
    int completed = 0;
    TweenHandle tween =
        TweenValue(2, 1).SetLoops(3, LoopType::BackAndForth).OnComplete([&] { ++completed; });
    Run(0.5f);
    // Called during the first of three passes, it goes to the state after the last one.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 2.0f);  // three passes end forwards
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();
    Run(1);
    EXPECT_EQ(completed, 1);

    // An endless tween has no end to jump to, so Complete leaves both its value and its activity
    // alone.
    TweenHandle endless = TweenValue(5, 1).SetLoops(-1);
    Run(0.25f);
    const float before = value;
    endless.Complete();
    EXPECT_EQ(value, before);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, KillingACompletedTweenChangesNothing) {
    int completed = 0;
    TweenHandle tween = TweenValue(3, 0.25f).OnComplete([&] { ++completed; });
    Run(0.5f);
    tween.Kill();
    // Changing settings through the handle of a finished tween must not revive it: the count stays
    // at 1, and the added 10 is not seen.
    tween.SetLoops(4).OnComplete([&] { completed += 10; });
    Run(0.5f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween.IsSet());
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsFirstUpdate) {
    int completed = 0;
    TweenValue(5, 0).OnComplete([&] { ++completed; });
    // Creating the tween does not write the value, even with no duration; the first step does.
    EXPECT_EQ(value, 0.0f);
    app.Step(Frame);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completed, 1);

    TweenValue(9, 0).SetDelay(0.25f);
    Run(0.25f - Frame);
    EXPECT_EQ(value, 5.0f);
    app.Step(Frame);
    EXPECT_EQ(value, 9.0f);
}

struct LoopCase {
    const char* Name;
    LoopType Type;
    int Loops;
    // Times have to rise, because the test runs just the difference from one sample to the next.
    std::vector<std::pair<float, float>> Samples;  // time, value
    float CompletesAt;
    float End;
};

TEST(TweenLoopTest, EachPassPlaysAsTheTypeSaysAndTheTweenCompletesAfterDurationTimesLoops) {
    // At 0.75 s the second pass is half done: Restart is at 0.5 again, Incremental has 1 from the
    // first pass and shows 1.5, and back and forth is on its way down at 0.5.
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 3, {{0.25f, 0.5f}, {0.75f, 0.5f}, {1.25f, 0.5f}}, 1.5f, 1},
        {"back and forth",
         LoopType::BackAndForth,
         2,
         {{0.25f, 0.5f}, {0.5f, 1}, {0.75f, 0.5f}, {0.875f, 0.25f}},
         1,
         0},
        {"incremental",
         LoopType::Incremental,
         3,
         {{0.25f, 0.5f}, {0.75f, 1.5f}, {1.25f, 2.5f}},
         1.5f,
         3},
    };
    for (const LoopCase& loop : cases) {
        SCOPED_TRACE(loop.Name);
        App app;
        float x = 0;
        int completed = 0;
        const TweenHandle tween = Tweens::Of(app)
                                      .To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
                                      .SetEase(Ease::Linear)
                                      .SetLoops(loop.Loops, loop.Type)
                                      .OnComplete([&] { ++completed; });
        float now = 0;
        for (const auto& [time, expected] : loop.Samples) {
            TweenTesting::Run(app, time - now);
            now = time;
            EXPECT_NEAR(x, expected, 1e-5f) << "at " << time;
        }
        // Leaves one frame, so completion is pinned to the exact step at which duration times
        // loops is reached.
        TweenTesting::Run(app, loop.CompletesAt - Frame - now);
        EXPECT_TRUE(tween.IsActive());
        app.Step(Frame);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(x, loop.End, 1e-6f);
    }
}

TEST_F(TweenTest, BackAndForthPlaysTheEasedPassBackwards) {
    std::vector<float> forward;
    TweenValue(1, 0.5f).SetEase(Ease::InCubic).SetLoops(2, LoopType::BackAndForth);
    for (int i = 0; i < 64; ++i) {
        app.Step(Frame);
        forward.push_back(value);
    }
    // Entry i is taken after i + 1 frames and the peak is entry 31, so i and 62 - i lie equally
    // far from it. Easing the return as a fresh InCubic pass would break this symmetry.
    for (int i = 0; i < 31; ++i) EXPECT_NEAR(forward[i], forward[62 - i], 1e-6f) << i;
    EXPECT_EQ(forward.back(), 0.0f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int completed = 0;
    TweenHandle tween =
        TweenValue(1, 0.25f).SetLoops(-1, LoopType::BackAndForth).OnComplete([&] { ++completed; });
    // A frame as long as a pass makes 80 steps that each land on the end of one, where a wrong
    // completion would show.
    Run(20, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    Run(1);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, IntTweensRoundToTheNearestOnEveryUpdate) {
    int health = 1;
    std::vector<int> seen;
    tweens.To([&] { return health; }, [&](int v) { health = v; }, 300, 1)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(health); });
    Run(1);
    // Guards the indexing below: 64 updates for one second.
    ASSERT_EQ(seen.size(), 64u);
    EXPECT_EQ(seen[0], 6);     // 1 + 299 / 64 = 5.67
    EXPECT_EQ(seen[15], 76);   // 1 + 299 / 4 = 75.75
    EXPECT_EQ(seen[31], 151);  // 150.5, half away from zero
    EXPECT_EQ(seen.back(), 300);
}

TEST_F(TweenTest, RelativeTweensEndAtTheirStartPlusTheOffset) {
    value = 2;
    TweenValue(3, 0.5f).SetRelative();
    value = 10;  // read when the tween begins, not when it is made
    Run(0.5f);
    // The offset goes onto the 10 found at the start, so 13 and not 5.
    EXPECT_FLOAT_EQ(value, 13.0f);
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    Vec2 anchored{0, -320};
    Color tint{1, 1, 1, 0};
    tweens.To([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2(100, -150), 1)
        .SetEase(Ease::Linear);
    tweens.To([&] { return tint; }, [&](Color c) { tint = c; }, Color(0, 0.5f, 1, 1), 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    // Exact comparison works because these halves have exact float values: -320 + 170 / 2 = -235.
    EXPECT_EQ(anchored, Vec2(50, -235));
    EXPECT_EQ(tint, Color(0.5f, 0.75f, 1, 0.5f));
    Run(0.5f);
    EXPECT_EQ(anchored, Vec2(100, -150));
    EXPECT_EQ(tint, Color(0, 0.5f, 1, 1));
}

TEST_F(TweenTest, QuaternionTweensTurnTheShorterWay) {
    Quat rotation = EulerToQuat({0, 10, 0});
    tweens.To([&] { return rotation; }, [&](Quat q) { rotation = q; }, EulerToQuat({0, 330, 0}), 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    // From 10 to 330 the short way is 40 degrees back through zero, so the middle is -10, read as
    // 350. The long way would pass 170.
    EXPECT_NEAR(QuatToEuler(rotation).y, 350.0f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(QuatToEuler(rotation).y, 330.0f, 1e-3f);
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsUpdate) {
    int completed = 0;
    // Exists before the tween so that the update can capture it, and is assigned before the first
    // step runs that update.
    TweenHandle tween;
    tween = TweenValue(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnUpdate([&] {
        // Reached at the 32nd frame; the tween has to stop there although it is in the middle of
        // its own update.
        if (value >= 0.5f) tween.Kill();
    });
    Run(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, TweensMadeByACallbackBeginAtTheNextFrame) {
    float other = 0;
    TweenValue(1, 0.25f).OnComplete([&] {
        // Made while the app is stepping, so it must not advance in that same frame. One frame
        // later it has gone (1 / 64) / 0.25 = 0.0625 of the way.
        tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f)
            .SetEase(Ease::Linear);
    });
    Run(0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 0.0f);
    app.Step(Frame);
    EXPECT_FLOAT_EQ(other, 0.0625f);
}

TEST_F(TweenTest, ACallbackMayReplaceItselfWhileItRuns) {
    int runs = 0;
    TweenHandle tween;
    tween = TweenValue(1, 1).OnUpdate([&] {
        ++runs;
        // Replaces the function that is executing. It has to finish undisturbed, and the new one
        // takes over at the next frame, so two frames count 1 + 100 = 101.
        tween.OnUpdate([&] { runs += 100; });
    });
    Run(2 * Frame);
    EXPECT_EQ(runs, 101);
}

TEST_F(TweenTest, DelayedCallsRunOnceAfterTheirDelay) {
    int calls = 0;
    tweens.DelayedCall(0.5f, [&] { ++calls; });
    Run(0.5f - Frame);
    EXPECT_EQ(calls, 0);
    // Goes on for another second after the call is due, to show that it does not repeat.
    Run(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
