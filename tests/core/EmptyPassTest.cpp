// The scene stops calling a class's empty hooks once it has seen them empty;
// these check that it never stops calling one that does something.

#include <gtest/gtest.h>

#include "Probe.h"

using namespace Engine;
using EngineTest::StepFrames;

namespace {

struct Quiet : Component {};

// Derives from a class whose frame hook is empty, and fills it.
struct Busy : Quiet {
    int Frames = 0;
    void OnFrame() override { ++Frames; }
};

// Inherits a filled hook without declaring it.
struct BusyToo : Busy {};

TEST(EmptyPassTest, AClassIsJudgedByItsOwnHooksNotByItsBaseOrOtherClasses) {
    App app;
    Scene& scene = app.GetScene();
    scene.CreateObject("quiet").AddComponent<Quiet>();
    StepFrames(app, 2);
    auto& busy = scene.CreateObject("busy").AddComponent<Busy>();
    auto& busyToo = scene.CreateObject("busy too").AddComponent<BusyToo>();
    StepFrames(app, 3);
    EXPECT_EQ(busy.Frames, 3);
    EXPECT_EQ(busyToo.Frames, 3);
}

TEST(EmptyPassTest, ComponentsNotYetCalledAreCalledOnceActiveWhateverOthersShowed) {
    App app;
    Scene& scene = app.GetScene();
    Object& sleeper = scene.CreateObject("sleeper");
    sleeper.SetActive(false);
    auto& late = sleeper.AddComponent<Busy>();
    auto& disabled = scene.CreateObject("disabled").AddComponent<Busy>();
    disabled.SetEnabled(false);
    scene.CreateObject("quiet").AddComponent<Quiet>();
    auto& early = scene.CreateObject("early").AddComponent<Busy>();
    StepFrames(app, 2);
    sleeper.SetActive(true);
    disabled.SetEnabled(true);
    StepFrames(app, 2);
    EXPECT_EQ(early.Frames, 4);
    EXPECT_EQ(late.Frames, 2);
    EXPECT_EQ(disabled.Frames, 2);
}

// Gaps are closed only once they are many: with a crowd of other components
// the one destroyed leaves a gap that later passes step over.
class CreationOrder : public ::testing::TestWithParam<int> {};

TEST_P(CreationOrder, HoldsAfterComponentsAreDestroyedWhetherOrNotTheGapsAreClosed) {
    EngineTest::Trail log;
    App app;
    Scene& scene = app.GetScene();
    for (int i = 0; i < GetParam(); ++i) scene.CreateObject("crowd").AddComponent<Quiet>();
    Object& first = scene.CreateObject("first");
    first.AddComponent<Quiet>();
    first.AddComponent<EngineTest::Probe>(log, "a");
    scene.CreateObject("second").AddComponent<EngineTest::Probe>(log, "b");
    StepFrames(app, 1);
    scene.Destroy(first);
    scene.CreateObject("third").AddComponent<EngineTest::Probe>(log, "c");
    StepFrames(app, 1);
    log.clear();
    StepFrames(app, 1);
    std::erase_if(log, [](const std::string& entry) { return entry.ends_with(":step"); });
    EXPECT_EQ(log, (EngineTest::Trail{"b:frame", "c:frame", "b:late", "c:late"}));
}

INSTANTIATE_TEST_SUITE_P(OtherComponents, CreationOrder, ::testing::Values(0, 20));

}  // namespace
