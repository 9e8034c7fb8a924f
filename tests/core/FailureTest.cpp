/*
 * Checks that an exception thrown by game code inside the frame loop is logged with its origin and
 * stops nothing else. Faulty throws from one chosen hook, and Live plays a short object life
 * around it so that the trail can be compared with a run that throws nothing. The fixture tests do
 * the same for sequences, timers, module passes, scene building and a component that destroys
 * itself. Log::Capture collects the lines they look for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "Probe.h"
#include "engine/core/Log.h"

using namespace Engine;
using EngineTest::Probe;
using EngineTest::StepFrames;
using EngineTest::Trail;
using ::testing::HasSubstr;

namespace {

// Throws from one named hook, the first time it runs.
class Faulty : public Component {
public:
    explicit Faulty(std::string hook) : m_Hook(std::move(hook)) {}

private:
    void OnCreate() override { MaybeThrow("OnCreate"); }
    void OnEnable() override { MaybeThrow("OnEnable"); }
    void OnStart() override { MaybeThrow("OnStart"); }
    void OnPhysicsStep() override { MaybeThrow("OnPhysicsStep"); }
    void OnFrame() override { MaybeThrow("OnFrame"); }
    void OnLateFrame() override { MaybeThrow("OnLateFrame"); }
    void OnDisable() override { MaybeThrow("OnDisable"); }
    void OnDestroy() override { MaybeThrow("OnDestroy"); }

    void MaybeThrow(const std::string& hook) {
        // A name that matches no hook, such as none, makes a component that never throws.
        if (hook != m_Hook || m_Thrown) return;
        // Set before the throw, as nothing after it runs; otherwise the hook would throw on every
        // call and the count of one error would not hold.
        m_Thrown = true;
        throw std::runtime_error("broken " + hook);
    }

    std::string m_Hook;
    bool m_Thrown = false;
};

// Counts lines instead of just finding one, so that a failure reported twice is noticed.
std::size_t ErrorLinesWith(const Log::Capture& log, const std::string& text) {
    std::size_t count = 0;
    for (const std::string& line : log.Lines())
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

// A probe beside and after the faulty component, then a life of a few frames
// with a deactivation and a destruction. Returns what the probes saw.
Trail Live(const std::string& faultyHook) {
    Trail trail;
    App app;
    Scene& scene = app.GetScene();
    Object& level = scene.CreateObject("Level");
    Object& zombie = scene.CreateObject("Zombie", &level);
    {
        Scene::CreationBatch batch(scene);
        zombie.AddComponent<Faulty>(faultyHook);
        zombie.AddComponent<Probe>(trail, "beside");
    }
    scene.CreateObject("Other").AddComponent<Probe>(trail, "other");
    StepFrames(app, 2, 0.02f);
    // Switching off and on runs OnDisable and OnEnable once more in the middle of the life, after
    // the first OnEnable may already have thrown.
    zombie.SetActive(false);
    zombie.SetActive(true);
    StepFrames(app, 1, 0.02f);
    // Destroys the parent, which takes Zombie and its two components along, while Other lives on
    // to see the last frame.
    scene.Destroy(level);
    StepFrames(app, 1, 0.02f);
    // Adds the frame count to the trail, so comparing trails also shows a frame that was lost to
    // the exception.
    trail.push_back("frames:" + std::to_string(app.GetTime().FrameCount()));
    return trail;
}

class HookFailureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HookFailureTest, IsLoggedOnceWithPathClassAndHookAndTheFrameCarriesOn) {
    // The control run comes before the capture and the count, so nothing it logs can mix with the
    // run under test.
    const Trail expected = Live("none");
    Log::Capture log;
    const uint64_t errorsBefore = Log::ErrorCount();
    const Trail seen = Live(GetParam());
    EXPECT_EQ(seen, expected);
    // With OnFrame as the parameter, the line sought is: OnFrame of Faulty on 'Level/Zombie'
    // threw: broken OnFrame.
    EXPECT_EQ(ErrorLinesWith(log, std::string(GetParam()) +
                                      " of Faulty on 'Level/Zombie' threw: broken " + GetParam()),
              1u);
    // ErrorCount runs on across tests, so only the difference counts. It also catches an extra
    // error with some other text.
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1u);
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookFailureTest,
                         ::testing::Values("OnCreate", "OnEnable", "OnStart", "OnPhysicsStep",
                                           "OnFrame", "OnLateFrame", "OnDisable", "OnDestroy"),
                         [](const auto& test) { return std::string(test.param); });

class FailureTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the trail and the capture outlive the app and its
    // probe, which holds on to the trail. The scene, host and probe are built from the app and
    // must follow it.
    Trail trail;
    Log::Capture log;
    App app;
    Scene& scene = app.GetScene();
    Object& host = scene.CreateObject("Host");
    Probe& probe = host.AddComponent<Probe>(trail, "host");
};

TEST_F(FailureTest, ASequenceThatThrowsEndsAloneAndTheFrameRunsOn) {
    const auto failing = []() -> Sequence {
        co_await NextFrame();
        throw std::runtime_error("broken sequence");
    };
    (void)probe.StartSequence(failing());
    // Never ends by itself, so it shows whether a neighbour's exception stops a healthy sequence.
    const SequenceHandle waiting = probe.StartSequence([]() -> Sequence {
        for (;;) co_await NextFrame();
    }());
    // Drops what the Probe recorded on creation, leaving the entries of the one frame below.
    trail.clear();
    app.Step(0.01f);
    EXPECT_EQ(trail, (Trail{"host:start", "host:frame", "host:late"}));
    EXPECT_THAT(
        log.Lines(),
        testing::Contains(HasSubstr("a sequence of Probe on 'Host' threw: broken sequence")));
    EXPECT_TRUE(app.Sequences().IsRunning(waiting));
    // Only the waiting sequence is left; the one that threw has been removed.
    EXPECT_EQ(app.Sequences().RunningCount(), 1u);
}

TEST_F(FailureTest, ASequenceThatThrowsBeforeItsFirstWaitIsReportedWhereItStarts) {
    const auto failing = []() -> Sequence {
        // The co_return after this is never reached, but it makes the lambda a coroutine. Without
        // it, the exception would leave the call to failing() before StartSequence was entered.
        throw std::runtime_error("broken at once");
        co_return;
    };
    const SequenceHandle handle = probe.StartSequence(failing());
    EXPECT_FALSE(app.Sequences().IsRunning(handle));
    // No frame has been stepped: the body runs up to its first wait inside StartSequence, and the
    // report is made there.
    EXPECT_TRUE(log.Contains("a sequence of Probe on 'Host' threw: broken at once"));
}

TEST_F(FailureTest, ATimerThatThrowsLeavesTheOtherDueTimersFiring) {
    int fired = 0;
    // Scheduled ahead of the counting timer, and both are due in the same pass.
    app.Timers().Schedule(0, [] { throw std::runtime_error("broken timer"); });
    app.Timers().Schedule(0, [&] { ++fired; });
    app.Step(0.01f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(log.Contains("a one-shot timer threw: broken timer"));
    // The pass is over: a timer scheduled now waits for the next one.
    app.Timers().Schedule(0, [&] { ++fired; });
    app.Step(0.01f);
    // Two and not three: the first counting timer fired once and is gone.
    EXPECT_EQ(fired, 2);
}

TEST_F(FailureTest, AModulePassThatThrowsLeavesTheOtherModulesAndHooksRunning) {
    struct Broken : Module {
        ModuleRank Rank() const override { return ModuleRank::Input; }
        void OnInput(App&) override { throw std::runtime_error("broken input"); }
    };
    struct Counting : Module {
        int Inputs = 0;
        void OnInput(App&) override { ++Inputs; }
    };
    app.Install(std::make_unique<Broken>());
    // The app owns the module, and the reference stays usable because the app outlives this test
    // body.
    const Counting& counting = app.Install(std::make_unique<Counting>());
    trail.clear();
    app.Step(0.01f);
    EXPECT_EQ(counting.Inputs, 1);
    EXPECT_EQ(trail, (Trail{"host:start", "host:frame", "host:late"}));
    EXPECT_TRUE(log.Contains("OnInput of module Broken threw: broken input"));
}

TEST_F(FailureTest, ASceneThatFailsToBuildInTheLoopIsReportedAndTheFrameEnds) {
    app.SetSceneBuilder(
        [](App&, const std::string& name) { throw std::runtime_error("no such scene " + name); });
    bool rendered = false;
    struct Renderer : Module {
        // A local struct cannot use the variables of the function around it, so the flag comes in
        // as a pointer.
        bool* Rendered;
        explicit Renderer(bool* rendered) : Rendered(rendered) {}
        void OnRender(App&) override { *Rendered = true; }
    };
    app.Install(std::make_unique<Renderer>(&rendered));
    // Only asks for the change; the builder runs, and throws, inside the Step that follows.
    app.LoadScene("Nowhere");
    app.Step(0.01f);
    // The same frame still reaches its render pass after the failed load.
    EXPECT_TRUE(rendered);
    EXPECT_TRUE(log.Contains("loading scene 'Nowhere' threw: no such scene Nowhere"));
    // Start-up loads outside the loop still fail loudly.
    EXPECT_THROW(app.LoadSceneNow("Nowhere"), std::runtime_error);
}

TEST_F(FailureTest, AHookThatDestroysItsOwnObjectAndThrowsIsStillReported) {
    struct SelfDestructing : Component {
        void OnFrame() override {
            // This component is gone once the call returns, so nothing after it may use a member.
            GetScene().DestroyImmediate(GetObject());
            throw std::runtime_error("gone");
        }
    };
    scene.CreateObject("Doomed").AddComponent<SelfDestructing>();
    app.Step(0.01f);
    // There is no object left to take a path from, so the report says so and still names the hook
    // and the class.
    EXPECT_TRUE(log.Contains("OnFrame of SelfDestructing on a destroyed object threw: gone"));
}

}  // namespace
