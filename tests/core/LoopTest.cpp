/*
 * Checks how App::Step splits a frame into fixed physics steps and module passes, and how Time
 * reports them. StepCounter counts steps on a component, while the module tests append names to a
 * vector and compare the sequence. Step is fed chosen frame lengths, so the results do not depend
 * on how fast the machine runs.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace Engine;
using EngineTest::StepFrames;

namespace {

struct StepCounter : Component {
    int Steps = 0;
    std::vector<double> StepTimes;
    void OnPhysicsStep() override {
        ++Steps;
        StepTimes.push_back(GetApp().GetTime().GameTime());
        // Inside a step DeltaTime reads as the fixed step, whatever the frame length or time scale
        // is.
        EXPECT_FLOAT_EQ(GetApp().GetTime().DeltaTime(), Time::FixedStep);
    }
};

struct StepCase {
    float TimeScale;
    int Frames;
    // Frames / 60 * TimeScale / 0.02; for example 60 frames at scale 0.5 are 0.5 s, or 25 steps.
    int ExpectedSteps;
};

class PhysicsStepsPerScale : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsStepsPerScale, FollowScaledTime) {
    const StepCase c = GetParam();
    App app;
    auto& counter = app.GetScene().CreateObject("o").AddComponent<StepCounter>();
    app.GetTime().SetTimeScale(c.TimeScale);
    StepFrames(app, c.Frames);
    // An exact match, so rounding in the summed frame times must not drop or add a step at the
    // boundary.
    EXPECT_EQ(counter.Steps, c.ExpectedSteps);
}

// 60 frames of 1/60 s: 1 s of real time.
INSTANTIATE_TEST_SUITE_P(Loop, PhysicsStepsPerScale,
                         ::testing::Values(StepCase{1.0f, 60, 50}, StepCase{0.5f, 60, 25},
                                           StepCase{2.0f, 60, 100}, StepCase{0.0f, 60, 0}));

TEST(LoopTest, TimeValuesSeparateScaledUnscaledAndReal) {
    App app;
    app.GetTime().SetTimeScale(0.5f);
    StepFrames(app, 60);
    const Time& time = app.GetTime();
    EXPECT_NEAR(time.GameTime(), 0.5, 1e-4);
    EXPECT_NEAR(time.UnscaledTime(), 1.0, 1e-4);
    EXPECT_NEAR(time.RealTime(), 1.0, 1e-4);
    EXPECT_NEAR(time.DeltaTime(), 0.5f / 60, 1e-6);
    EXPECT_EQ(time.FrameCount(), 60u);

    // A stall is clamped for the simulation but counted in real time.
    app.Step(2.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), Time::MaxFrameDelta);
    // 1 s from the loop plus the whole 2 s stall.
    EXPECT_NEAR(time.RealTime(), 3.0, 1e-4);
}

TEST(LoopTest, PhysicsStepsSeeTheirOwnGameTime) {
    App app;
    auto& counter = app.GetScene().CreateObject("o").AddComponent<StepCounter>();
    app.Step(0.05f);  // two steps, at 0.02 and 0.04
    ASSERT_EQ(counter.StepTimes.size(), 2u);
    EXPECT_NEAR(counter.StepTimes[0], 0.02, 1e-6);
    EXPECT_NEAR(counter.StepTimes[1], 0.04, 1e-6);
    // After the frame GameTime is the full 0.05 s; the 0.01 s beyond the second step is not yet
    // simulated.
    EXPECT_NEAR(app.GetTime().GameTime(), 0.05, 1e-6);
}

TEST(LoopTest, ALongFrameRunsABoundedNumberOfSteps) {
    App app;
    auto& counter = app.GetScene().CreateObject("o").AddComponent<StepCounter>();
    app.GetTime().SetTimeScale(10.0f);
    app.Step(Time::MaxFrameDelta);
    EXPECT_EQ(counter.Steps, App::MaxPhysicsStepsPerFrame);
    counter.Steps = 0;
    app.GetTime().SetTimeScale(1.0f);
    // A frame of no length adds no time, so steps run here could come only from a backlog.
    app.Step(0.0f);
    EXPECT_LE(counter.Steps, 1);  // the excess was dropped, not carried over
}

TEST(LoopTest, ModulesRunTheirPassesInLoopOrder) {
    struct Recorder : Module {
        std::vector<std::string> Passes;
        void OnInput(App&) override { Passes.push_back("input"); }
        void OnPhysicsStep(App&) override { Passes.push_back("physics"); }
        void OnAnimate(App&) override { Passes.push_back("animate"); }
        void OnLateFrame(App&) override { Passes.push_back("late"); }
        void OnRender(App&) override { Passes.push_back("render"); }
    };
    App app;
    auto& recorder = app.Install(std::make_unique<Recorder>());
    EXPECT_EQ(app.FindModule<Recorder>(), &recorder);
    app.Step(0.02f);
    EXPECT_EQ(recorder.Passes,
              (std::vector<std::string>{"input", "physics", "animate", "late", "render"}));
}

// Records its name in a shared list in the animate pass.
struct Ranked : Module {
    Ranked(std::vector<std::string>& out, std::string name, ModuleRank rank)
        : Out(out), Name(std::move(name)), MyRank(rank) {}
    ModuleRank Rank() const override { return MyRank; }
    void OnAnimate(App&) override { Out.push_back(Name); }
    std::vector<std::string>& Out;
    std::string Name;
    ModuleRank MyRank;
};
// The number only makes each module a different type, since FindModule looks modules up by type.
template <int>
struct RankedAs : Ranked {
    using Ranked::Ranked;
};

TEST(LoopTest, ModulesRunByRankWhateverWasInstalledFirst) {
    // Declared before app, because the modules keep a reference to it.
    std::vector<std::string> order;
    App app;
    // Installed the way first use might happen: backwards, game modules in between.
    app.Install(std::make_unique<RankedAs<0>>(order, "cameras", ModuleRank::Cameras));
    app.Install(std::make_unique<RankedAs<1>>(order, "game 1", ModuleRank::Game));
    app.Install(std::make_unique<RankedAs<2>>(order, "tweens", ModuleRank::Tweens));
    app.Install(std::make_unique<RankedAs<3>>(order, "animation", ModuleRank::Animation));
    app.Install(std::make_unique<RankedAs<4>>(order, "game 2", ModuleRank::Game));
    app.Install(std::make_unique<RankedAs<5>>(order, "navigation", ModuleRank::Navigation));
    app.Step(0.01f);
    // Rank decides first; the two Game modules tie and keep the order they were installed in.
    EXPECT_EQ(order, (std::vector<std::string>{"game 1", "game 2", "navigation", "animation",
                                               "tweens", "cameras"}));
}

TEST(LoopTest, AModuleInstalledDuringAPassJoinsTheNextInItsRank) {
    std::vector<std::string> order;
    struct Installer : Module {
        std::vector<std::string>* Out = nullptr;
        void OnAnimate(App& app) override {
            Out->push_back("installer");
            // Lets the module be installed only once; the second frame would otherwise install
            // another.
            if (!app.FindModule<RankedAs<0>>())
                app.Install(std::make_unique<RankedAs<0>>(*Out, "early", ModuleRank::Input));
        }
    };
    App app;
    app.Install(std::make_unique<Installer>()).Out = &order;
    app.Step(0.01f);
    app.Step(0.01f);
    // In the first frame early is added too late to run; in the second it goes ahead of installer
    // because of its rank.
    EXPECT_EQ(order, (std::vector<std::string>{"installer", "early", "installer"}));
}

}  // namespace
