/*
 * Checks when coroutine sequences start, resume and stop on their owning component. Sequences and
 * component hooks append to one shared trail, so comparing the trail proves the order of events as
 * well as their presence. A test starts a sequence through a host, steps the app by hand and then
 * compares the trail or the number of running sequences. Since frames pass only through those
 * steps, the waits can be checked close to the moment they fall due.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Probe.h"
#include "engine/core/Log.h"

using namespace Engine;
using EngineTest::StepFrames;
using EngineTest::Trail;

namespace {

// Adds nothing to Component; it is there to own sequences.
struct Host : Component {};

class SequenceTest : public ::testing::Test {
protected:
    Trail log;  // outlives the app, whose teardown still records
    App app;
    Scene& scene = app.GetScene();
    Object& object = scene.CreateObject("host");
    Host& host = object.AddComponent<Host>();
};

// The wait and the label are taken by value because the coroutine outlives the call that made it,
// and its frame keeps copies of them. The trail is a reference, so it has to outlive the sequence.
Sequence WaitThenLog(Trail& log, SequenceWait wait, std::string label) {
    log.push_back(label + ":begin");
    co_await wait;
    log.push_back(label + ":end");
}

TEST_F(SequenceTest, RunsSynchronouslyUpToItsFirstWait) {
    const SequenceHandle handle = host.StartSequence(WaitThenLog(log, NextFrame(), "s"));
    // The begin entry is there before any step, so StartSequence itself ran the body up to its
    // first co_await.
    EXPECT_EQ(log, (Trail{"s:begin"}));
    EXPECT_TRUE(app.Sequences().IsRunning(handle));
    app.Step(0.01f);
    EXPECT_EQ(log, (Trail{"s:begin", "s:end"}));
    EXPECT_FALSE(app.Sequences().IsRunning(handle));
}

TEST_F(SequenceTest, ScaledWaitsStretchWithTheTimeScaleAndRealWaitsDoNot) {
    app.GetTime().SetTimeScale(0.5f);
    (void)host.StartSequence(WaitThenLog(log, WaitForSeconds(1.0), "scaled"));
    (void)host.StartSequence(WaitThenLog(log, WaitForSecondsRealtime(1.0), "real"));
    // The checks stand a little before and after each due moment, so rounding in the summed frame
    // times cannot decide them. The two entries so far are the begin lines.
    StepFrames(app, 59);
    EXPECT_EQ(log.size(), 2u);
    StepFrames(app, 2);  // one real second has passed
    EXPECT_EQ(log.back(), "real:end");
    // Makes 118 frames in all, which at half speed count as 59 scaled ones, just short of the
    // scaled second.
    StepFrames(app, 57);
    EXPECT_EQ(log.size(), 3u);
    StepFrames(app, 3);  // two real seconds: one scaled second
    EXPECT_EQ(log.back(), "scaled:end");
}

TEST_F(SequenceTest, ScaledWaitsFreezeAtTimeScaleZero) {
    // A scale of zero holds back the physics step too, so both sequences are still waiting after
    // 120 frames.
    app.GetTime().SetTimeScale(0.0f);
    (void)host.StartSequence(WaitThenLog(log, WaitForSeconds(0.1), "scaled"));
    (void)host.StartSequence(WaitThenLog(log, NextPhysicsStep(), "step"));
    StepFrames(app, 120);
    EXPECT_EQ(log, (Trail{"scaled:begin", "step:begin"}));
}

TEST_F(SequenceTest, NextPhysicsStepResumesAfterTheStepInsideTheFrame) {
    struct Stepper : Component {
        Trail* Out = nullptr;
        void OnPhysicsStep() override { Out->push_back("step"); }
        void OnFrame() override { Out->push_back("frame"); }
    };
    // Out has to be set before the first step, because the hooks dereference it without a check.
    object.AddComponent<Stepper>().Out = &log;
    app.Step(0.001f);  // start hooks run; no step yet
    (void)host.StartSequence(WaitThenLog(log, NextPhysicsStep(), "s"));
    // Drops the begin line and the entries of the first step, so the comparisons below see only
    // what follows.
    log.clear();
    app.Step(0.001f);
    EXPECT_EQ(log, (Trail{"frame"}));
    // Long enough for one physics step. The sequence resumes after the step hook but ahead of the
    // frame hook of the same frame.
    app.Step(0.03f);
    EXPECT_EQ(log, (Trail{"frame", "step", "s:end", "frame"}));
}

TEST_F(SequenceTest, EndOfFrameResumesAfterTheFrameHooks) {
    struct Framer : Component {
        Trail* Out = nullptr;
        void OnLateFrame() override { Out->push_back("late"); }
    };
    object.AddComponent<Framer>().Out = &log;
    (void)host.StartSequence(WaitThenLog(log, EndOfFrame(), "s"));
    app.Step(0.001f);
    EXPECT_EQ(log, (Trail{"s:begin", "late", "s:end"}));
}

TEST_F(SequenceTest, OwnerDestructionCancelsBeforeTheNextResumption) {
    (void)host.StartSequence(WaitThenLog(log, WaitForSeconds(1.0), "s"));
    StepFrames(app, 30);
    // Halfway through the one second wait; the 60 frames after it would have reached the end line
    // had the sequence lived.
    scene.Destroy(object);
    StepFrames(app, 60);
    EXPECT_EQ(log, (Trail{"s:begin"}));
    EXPECT_EQ(app.Sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, DeactivationStopsAndInactiveOwnersAreRefused) {
    (void)host.StartSequence(WaitThenLog(log, WaitForSeconds(0.1), "s"));
    // Stops the sequence at once: the count is zero without a step in between.
    object.SetActive(false);
    EXPECT_EQ(app.Sequences().RunningCount(), 0u);

    Engine::Log::Capture capture;
    // The trail below has no "late:begin", so a refused sequence does not even run its first part.
    // A sequence body starts with StartSequence, not when the coroutine is called.
    const SequenceHandle refused = host.StartSequence(WaitThenLog(log, NextFrame(), "late"));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(capture.Contains("inactive"));
    // Activating the owner again does not revive the stopped sequence, though 20 frames are more
    // than its 0.1 s wait.
    object.SetActive(true);
    StepFrames(app, 20);
    EXPECT_EQ(log, (Trail{"s:begin"}));
}

TEST_F(SequenceTest, StopOneOrAll) {
    const SequenceHandle a = host.StartSequence(WaitThenLog(log, NextFrame(), "a"));
    (void)host.StartSequence(WaitThenLog(log, NextFrame(), "b"));
    host.StopSequence(a);
    app.Step(0.01f);
    EXPECT_EQ(log, (Trail{"a:begin", "b:begin", "b:end"}));

    (void)host.StartSequence(WaitThenLog(log, NextFrame(), "c"));
    (void)host.StartSequence(WaitThenLog(log, NextFrame(), "d"));
    host.StopAllSequences();
    app.Step(0.01f);
    // An end line from either c or d would have come after this entry.
    EXPECT_EQ(log.back(), "d:begin");
}

TEST_F(SequenceTest, ASequenceMayStopItselfOrDestroyItsOwnerMidway) {
    // Host and trail are parameters, not captures: a coroutine keeps its parameters in its own
    // frame, while captures stay in the lambda object.
    const auto selfStopping = [](Host& h, Trail& out) -> Sequence {
        out.push_back("one");
        // Stopping does not cut the running code short. The body goes on to its next co_await and
        // is not resumed from there.
        h.StopAllSequences();
        co_await NextFrame();
        out.push_back("never");
    };
    (void)host.StartSequence(selfStopping(host, log));
    const auto selfDestroying = [](Host& h, Trail& out) -> Sequence {
        co_await NextFrame();
        // The body still runs up to the next wait after its owner is gone, so it must not touch h
        // from here on.
        h.GetScene().DestroyImmediate(h.GetObject());
        out.push_back("after destroy");
        co_await NextFrame();
        out.push_back("never");
    };
    (void)host.StartSequence(selfDestroying(host, log));
    StepFrames(app, 3);
    EXPECT_EQ(log, (Trail{"one", "after destroy"}));
    EXPECT_EQ(app.Sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, ASequenceBuiltByOneComponentRunsOnAnother) {
    Object& other = scene.CreateObject("other");
    Host& runner = other.AddComponent<Host>();
    (void)runner.StartSequence(WaitThenLog(log, WaitForSeconds(0.5), "s"));
    // WaitThenLog is a free function and holds no component, so only the runner's life matters to
    // it.
    scene.Destroy(object);  // the builder's death does not matter
    StepFrames(app, 40);
    EXPECT_EQ(log, (Trail{"s:begin", "s:end"}));
}

TEST_F(SequenceTest, AnExceptionEndsItsSequenceWithoutLeavingTheLoop) {
    const auto failing = []() -> Sequence {
        co_await NextFrame();
        throw std::runtime_error("broken sequence");
    };
    (void)host.StartSequence(failing());
    // Capturing after the start is early enough, since the throw comes with the step, when the
    // first wait ends.
    Log::Capture capture;
    EXPECT_NO_THROW(app.Step(0.01f));
    EXPECT_EQ(app.Sequences().RunningCount(), 0u);
    EXPECT_TRUE(capture.Contains("broken sequence"));
}

// Builds a sequence that another component runs, as a level runs the game
// manager's delayed completion on itself.
struct Manager : Component {
    Trail* Out = nullptr;
    // A member coroutine keeps using this after its wait, here for Out and the object's name. That
    // is why the death of the Manager has to end the sequence even when another component runs it.
    Sequence CompleteAfter(double seconds) {
        co_await WaitForSeconds(seconds);
        Out->push_back("completed by " + GetObject().Name());
    }
};

struct BuilderCase {
    const char* Name;
    bool DestroyOwner;
    bool DestroyBuilder;
    bool DeactivateBuilder;
    Trail Expected;
};

// GoogleTest finds this function by argument lookup and prints the case name in place of raw
// bytes.
void PrintTo(const BuilderCase& c, std::ostream* out) {
    *out << c.Name;
}

class BuilderTest : public SequenceTest, public ::testing::WithParamInterface<BuilderCase> {};

TEST_P(BuilderTest, AMemberSequenceRunByAnotherOwnerStopsWhenEitherDies) {
    Object& managerObject = scene.CreateObject("manager");
    Manager& manager = managerObject.AddComponent<Manager>();
    manager.Out = &log;
    // The host owns the sequence while its body belongs to the manager, so the flags below can end
    // either side separately. The 12 frames then outlast the 0.1 s delay.
    const SequenceHandle handle = host.StartSequence(manager.CompleteAfter(0.1));
    if (GetParam().DestroyOwner) scene.Destroy(object);
    if (GetParam().DestroyBuilder) scene.Destroy(managerObject);
    if (GetParam().DeactivateBuilder) managerObject.SetActive(false);
    StepFrames(app, 12);
    EXPECT_EQ(log, GetParam().Expected);
    EXPECT_FALSE(app.Sequences().IsRunning(handle));
}

// The last argument turns Name into the test's suffix, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Lifetimes, BuilderTest,
    ::testing::Values(BuilderCase{"BothLive", false, false, false, {"completed by manager"}},
                      BuilderCase{"OwnerDies", true, false, false, {}},
                      BuilderCase{"BuilderDies", false, true, false, {}},
                      // Only the builder's death counts, not its deactivation.
                      BuilderCase{"BuilderInactive", false, false, true, {"completed by manager"}}),
    [](const ::testing::TestParamInfo<BuilderCase>& test) { return std::string(test.param.Name); });

}  // namespace
