/*
 * Builds timelines out of tweens, intervals and callbacks, steps the app through them and checks
 * the animated values and the order in which callbacks ran. The fixture's float and log are shared
 * by the helpers below: Step moves the float and Note appends to the log. Building a sequence runs
 * nothing; progress comes from stepping the app. Times are mostly multiples of the 1/64 s frame,
 * so a test can stop exactly on a boundary or one frame before it.
 */
#include "TweenFixture.h"

using namespace Engine;
using TweenTesting::Frame;
using TweenTesting::Log;

namespace {

class TweenSequenceTest : public TweenTesting::TweenFixture {
protected:
    // The callback holds the fixture pointer and its own copy of the text. The log is declared
    // before the app in the fixture, so it outlives the tweens that write to it.
    std::function<void()> Note(std::string entry) {
        return [this, entry = std::move(entry)] { log.push_back(entry); };
    }
    // Being relative, it adds `by` to whatever the float holds when the item begins, so several
    // steps can add up in one sequence.
    TweenHandle Step(float by, float duration) {
        return TweenValue(by, duration).SetEase(Ease::Linear).SetRelative();
    }
};

TEST_F(TweenSequenceTest, AnItemStartsFromTheValueWhenTheSequenceReachesIt) {
    Object& icon = Make("icon");
    tweens.CreateSequence()
        .Append(tweens.LocalScale(icon, Vec3(1.2f), 0.5f).SetEase(Ease::Linear))
        .Append(tweens.LocalScale(icon, Vec3(1), 0.5f).SetEase(Ease::Linear));
    // Halfway through the second item. It has to start from the 1.2 the first one left, giving 1.2
    // - 0.2 / 2 = 1.1; a start read at build time would be 1 and show no motion.
    Run(0.75f);
    EXPECT_NEAR(icon.GetTransform().LocalScale().x, 1.1f, 1e-5f);
    Run(0.25f);
    EXPECT_NEAR(icon.GetTransform().LocalScale().x, 1.0f, 1e-6f);
}

TEST_F(TweenSequenceTest, AnItemStartsFromAValueSetAfterTheSequenceWasBuilt) {
    tweens.CreateSequence().AppendInterval(0.5f).Append(TweenValue(1, 0.5f).SetEase(Ease::Linear));
    // The item begins at 0.5 s and reads 0.4 there, so halfway to 1 it is at 0.7.
    value = 0.4f;  // set "at once" by whoever built the sequence
    Run(0.75f);
    EXPECT_FLOAT_EQ(value, 0.7f);
}

TEST_F(TweenSequenceTest, CallbacksAtTimeZeroAndAtTheExactEndRun) {
    tweens.CreateSequence()
        .Append(Step(1, 0.5f))
        .InsertCallback(0.5f, Note("end"))
        .InsertCallback(0, Note("start"))
        .OnComplete(Note("complete"));
    EXPECT_TRUE(log.empty());
    // The callback at time zero waits for the first update, and runs then although it was inserted
    // after the others.
    app.Step(Frame);
    EXPECT_EQ(log, (Log{"start"}));
    Run(0.5f);
    EXPECT_EQ(log, (Log{"start", "end", "complete"}));
}

TEST_F(TweenSequenceTest, ItemsRunInTheOrderOfTheirTimesWhateverTheFrameLength) {
    // The longer frames jump over several items at once, and a third of a second does not land on
    // the item times, so the order has to come from the timeline and not from the stepping.
    for (const float frame : {Frame, 0.3125f, 1.0f / 3.0f}) {
        SCOPED_TRACE(frame);
        log.clear();
        tweens.CreateSequence()
            .AppendCallback(Note("first"))
            .Append(Step(1, 0.5f).OnComplete(Note("a done")))                // 0 to 0.5
            .Join(Step(1, 0.25f).OnComplete(Note("joined done")))            // 0 to 0.25
            .AppendInterval(0.25f)                                           // 0.5 to 0.75
            .AppendCallback(Note("after the interval"))                      // 0.75
            .Insert(0.25f, Step(1, 0.5f).OnComplete(Note("inserted done")))  // 0.25 to 0.75
            .InsertCallback(1, Note("at one"))
            .InsertCallback(0.375f, Note("three eighths"))
            .Insert(0.625f, Step(1, 0).OnComplete(Note("instant")))
            .OnComplete(Note("complete"));
        // The run is rounded to whole frames: a third of a second gives lround(3.75) = 4 frames,
        // still past the last callback at 1 s. At 0.75 s the inserted tween reports its end before
        // the callback placed there, though it was added later.
        Run(1.25f, frame);
        EXPECT_EQ(log, (Log{"first", "joined done", "three eighths", "a done", "instant",
                            "inserted done", "after the interval", "at one", "complete"}));
    }
}

TEST_F(TweenSequenceTest, JoinStartsWithTheItemAddedLast) {
    // The interval counts as the item added last, so the join covers 0.5 to 0.75 and not the start
    // of the first step. The end stays at 0.75, where the final callback goes.
    tweens.CreateSequence()
        .Append(Step(1, 0.5f))
        .AppendInterval(0.25f)
        .Join(Step(10, 0.25f).OnComplete(Note("joined done")))
        .AppendCallback(Note("end"));
    Run(0.75f);
    EXPECT_EQ(log, (Log{"joined done", "end"}));
    EXPECT_FLOAT_EQ(value, 11.0f);
}

struct SequenceLoopCase {
    const char* Name;
    LoopType Type;
    int Loops;
    float End;
    int CallbackRuns;
};

TEST_F(TweenSequenceTest, LoopsReplayMirrorOrContinueTheTimeline) {
    // The callback sits at time zero and runs on forward passes: three back and forth passes go
    // forward twice, two go forward once. Restart ends at 1 because a new pass begins again from
    // the first start value, while Incremental adds 1 per pass and ends at 3.
    const SequenceLoopCase cases[] = {
        {"restart", LoopType::Restart, 3, 1, 3},
        {"back and forth", LoopType::BackAndForth, 3, 1, 2},
        {"back and forth twice", LoopType::BackAndForth, 2, 0, 1},
        {"incremental", LoopType::Incremental, 3, 3, 3},
    };
    for (const SequenceLoopCase& loop : cases) {
        SCOPED_TRACE(loop.Name);
        value = 0;
        int runs = 0;
        int completed = 0;
        const TweenHandle sequence = tweens.CreateSequence()
                                         .AppendCallback([&] { ++runs; })
                                         .Append(Step(1, 0.5f))
                                         .SetLoops(loop.Loops, loop.Type)
                                         .OnComplete([&] { ++completed; });
        // Stops one frame short of the last pass's end, to show that completion comes neither
        // early nor late.
        Run(0.5f * static_cast<float>(loop.Loops) - Frame);
        EXPECT_TRUE(sequence.IsActive());
        app.Step(Frame);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_NEAR(value, loop.End, 1e-5f);
        EXPECT_EQ(runs, loop.CallbackRuns);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenSequenceTest, BackAndForthSequencesPlayTheirItemsBackwards) {
    float y = 0;
    tweens.CreateSequence()
        .Append(TweenValue(1, 0.5f).SetEase(Ease::Linear))
        .Join(tweens.To([&] { return y; }, [&](float v) { y = v; }, 2.0f, 0.25f)
                  .SetEase(Ease::Linear))
        .SetLoops(2, LoopType::BackAndForth);
    // The second pass is 0.125 s in, so the timeline stands at 0.5 - 0.125 = 0.375. The joined
    // item ended at 0.25 and must still hold its end value there.
    Run(0.625f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    // The timeline is back at 0.125: a quarter of the first item, half of the joined one, so y is
    // 2 * 0.5 = 1.
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    Run(0.125f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(TweenSequenceTest, EndlessCallbackLoopsRunOncePerPass) {
    int toggles = 0;
    const TweenHandle blink = tweens.CreateSequence()
                                  .AppendCallback([&] { ++toggles; })
                                  .AppendInterval(0.25f)
                                  .SetLoops(-1);
    // Passes have begun at 0, 0.25, 0.5 and 0.75. The next frame lands on 1 s exactly, which
    // already starts the fifth.
    Run(1 - Frame);
    EXPECT_EQ(toggles, 4);
    app.Step(Frame);
    EXPECT_EQ(toggles, 5);
    EXPECT_TRUE(blink.IsActive());
}

TweenSequence Reveal(Tweens& tweens, float& value) {
    // The lambdas capture the caller's float through the reference parameter, so they stay valid
    // after this returns but need that float to outlive the sequence.
    return tweens.CreateSequence().Append(
        tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f));
}

TEST_F(TweenSequenceTest, AReturnedSequenceTakesACompletionAddedInTheSameFrame) {
    Reveal(tweens, value).OnComplete(Note("revealed"));
    // A sequence holding just a callback has no length, so it starts and completes within one
    // step.
    tweens.CreateSequence().AppendCallback(Note("instant")).OnComplete(Note("instant complete"));
    app.Step(Frame);
    EXPECT_EQ(log, (Log{"instant", "instant complete"}));
    Run(0.25f);
    EXPECT_EQ(log, (Log{"instant", "instant complete", "revealed"}));
}

TEST_F(TweenSequenceTest, NestedSequencesPlayInPlace) {
    const TweenSequence inner =
        tweens.CreateSequence().Append(Step(1, 0.5f)).AppendCallback(Note("inner end"));
    tweens.CreateSequence()
        .AppendInterval(0.5f)
        .Append(inner)
        .AppendCallback(Note("outer end"))
        .SetLoops(2);
    // The inner sequence begins at 0.5 s, so it is halfway through its step.
    Run(0.75f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Run(0.25f);
    EXPECT_EQ(log, (Log{"inner end", "outer end"}));
    // The second outer pass replays the relative step from its first start, so the float ends at 1
    // again and not at 2.
    Run(1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(log, (Log{"inner end", "outer end", "inner end", "outer end"}));
}

TEST_F(TweenSequenceTest, KillingASequenceLeavesItsItemsWhereTheyAre) {
    TweenHandle sequence = tweens.CreateSequence()
                               .Append(Step(1, 0.5f))
                               .AppendCallback(Note("end"))
                               .OnComplete(Note("complete"));
    Run(0.25f);
    sequence.Kill();
    Run(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequenceTest, ACallbackMayKillItsOwnSequence) {
    // Declared ahead of the assignment because the callback captures it by reference and kills
    // through it later, during the run.
    TweenHandle sequence;
    sequence = tweens.CreateSequence()
                   .Append(Step(1, 0.5f))
                   .InsertCallback(0.25f, [&] { sequence.Kill(); })
                   .InsertCallback(0.25f, Note("same time"))
                   .AppendCallback(Note("end"))
                   .OnComplete(Note("complete"));
    // The first frame reaches 0.333, yet the float stays at 0.5. The items are brought to the
    // callback's own time, 0.25, before it runs, and the kill drops the rest of that frame,
    // including the other callback at the same time.
    Run(1, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequenceTest, ADestroyedTargetDropsOnlyItsOwnItem) {
    for (const bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "deferred");
        log.clear();
        Object& a = Make("a");
        Object& b = Make("b");
        // The second move lasts 0.75 s and sets the end of the timeline, so the sequence still has
        // work after the first target is gone.
        tweens.CreateSequence()
            .Append(tweens.Move(a, {1, 0, 0}, 0.5f).OnComplete(Note("a done")))
            .Join(tweens.Move(b, {0, 1, 0}, 0.75f))
            .AppendCallback(Note("end"))
            .OnComplete(Note("complete"));
        Run(0.25f);
        if (immediate) {
            app.GetScene().DestroyImmediate(a);
        } else {
            app.GetScene().Destroy(a);
        }
        // Reaches 0.75 s in total. The lost item reports no completion, but the other move, the
        // end callback and the sequence's own completion go on.
        Run(0.5f);
        EXPECT_EQ(b.GetTransform().Position(), Vec3(0, 1, 0));
        EXPECT_EQ(log, (Log{"end", "complete"}));
    }
}

}  // namespace
