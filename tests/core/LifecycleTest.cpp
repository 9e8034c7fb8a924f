/*
 * Pins down the order in which component hooks run when objects are created, stepped and
 * destroyed. Many tests attach a Probe, which appends each hook it receives to the fixture's log,
 * then compare the whole trail. The log is cleared after setup where the create and enable entries
 * would get in the way. Destroy defers the work to a flush, which Step performs or FlushDestroyed
 * forces, while DestroyImmediate finishes before it returns.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace Engine;
using EngineTest::Probe;
using EngineTest::StepFrames;
using EngineTest::Trail;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Trail log;  // outlives the app, whose teardown still records
    App app;
    Scene& scene = app.GetScene();
};

TEST_F(LifecycleTest, OneFrameRunsTheHooksInLoopOrder) {
    Object& o = scene.CreateObject("o");
    o.AddComponent<Probe>(log);
    log.clear();
    app.Step(0.02f);  // exactly one physics step
    EXPECT_EQ(log, (Trail{"probe:start", "probe:step", "probe:frame", "probe:late"}));
    log.clear();
    app.Step(0.02f);
    EXPECT_EQ(log, (Trail{"probe:step", "probe:frame", "probe:late"}));
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFrameHookEvenWhenCreatedLate) {
    struct Spawner : Component {
        Trail* Out = nullptr;
        bool Spawned = false;
        void OnFrame() override {
            // Without this guard the second frame would spawn another Probe and add entries to the
            // trail.
            if (Spawned) return;
            Spawned = true;
            GetScene().CreateObject("late").AddComponent<Probe>(*Out, "late");
        }
    };
    scene.CreateObject("spawner").AddComponent<Spawner>().Out = &log;
    app.Step(0.01f);                                        // no physics step in these frames
    EXPECT_EQ(log, (Trail{"late:create", "late:enable"}));  // no frame hook in its creation frame
    // The two frames add up to 0.011 s, still short of the 0.02 s physics step, so no step entry
    // appears.
    app.Step(0.001f);
    EXPECT_EQ(log, (Trail{"late:create", "late:enable", "late:start", "late:frame", "late:late"}));
}

// Hooks wait until the batch leaves its scope, then run by CreationOrder: manager at -100 goes
// before worker at 0, although it was added later and sits on the child. Each component gets
// create and enable together before the next one starts.
TEST_F(LifecycleTest, BatchCreatesByCreationOrderAfterTheWholeTreeExists) {
    {
        Scene::CreationBatch batch(scene);
        Object& root = scene.CreateObject("root");
        root.AddComponent<Probe>(log, "worker");
        scene.CreateObject("child", &root).AddComponent<Probe>(log, "manager", -100);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (Trail{"manager:create", "manager:enable", "worker:create", "worker:enable"}));
}

TEST_F(LifecycleTest, DeferredDestructionKeepsTheObjectUntilTheFrameEnds) {
    struct SelfDestruct : Component {
        Trail* Out = nullptr;
        void OnFrame() override {
            GetScene().Destroy(GetObject());
            Out->push_back(GetObject().IsPendingDestroy() ? "pending" : "gone");
        }
    };
    Object& o = scene.CreateObject("o");
    // Added before the Probe, so its entry precedes probe:frame in the same frame.
    o.AddComponent<SelfDestruct>().Out = &log;
    o.AddComponent<Probe>(log);
    Object& child = scene.CreateObject("child", &o);
    child.AddComponent<Probe>(log, "child");
    Handle<Object> handle(o);
    Handle<Object> childHandle(child);
    log.clear();

    app.Step(0.01f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    // The rest of the frame still ran for it, then the whole subtree was destroyed.
    EXPECT_EQ(log, (Trail{"probe:start", "child:start", "pending", "probe:frame", "child:frame",
                          "probe:late", "child:late", "probe:disable", "probe:destroy",
                          "child:disable", "child:destroy"}));
}

TEST_F(LifecycleTest, DestructionDuringAPhysicsStepIsFlushedBeforeTheNextStep) {
    struct StepCounter : Component {
        // Points outside the component, because the count is read after the component has been
        // destroyed.
        int* Steps = nullptr;
        void OnPhysicsStep() override {
            ++*Steps;
            GetScene().Destroy(GetObject());
        }
    };
    int steps = 0;
    scene.CreateObject("o").AddComponent<StepCounter>().Steps = &steps;
    app.Step(0.1f);  // five steps in one frame
    // Without a flush between steps the count would be 5.
    EXPECT_EQ(steps, 1);
}

TEST_F(LifecycleTest, DestroyingTwiceOrUnderAPendingAncestorIsHarmless) {
    Object& root = scene.CreateObject("root");
    Object& child = scene.CreateObject("child", &root);
    child.AddComponent<Probe>(log, "child");
    log.clear();
    scene.Destroy(root);
    // The child is already covered by its pending root, and the repeated root adds nothing: each
    // hook appears once.
    scene.Destroy(child);
    scene.Destroy(root);
    scene.FlushDestroyed();
    EXPECT_EQ(log, (Trail{"child:disable", "child:destroy"}));
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LifecycleTest, ImmediateDestructionRunsDestroyHooksInsideTheCall) {
    Object& root = scene.CreateObject("root");
    scene.CreateObject("child", &root).AddComponent<Probe>(log, "child");
    Object& hidden = scene.CreateObject("hidden", &root);
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(log, "hidden");  // never created, so never destroyed
    log.clear();

    scene.DestroyImmediate(root);
    EXPECT_EQ(log, (Trail{"child:disable", "child:destroy"}));
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Object& o = scene.CreateObject("o");
    auto& probe = o.AddComponent<Probe>(log);
    Handle<Probe> handle(probe);
    scene.Destroy(probe);
    // Destroy only marks the component; it can still be looked up until the flush.
    EXPECT_EQ(o.GetComponent<Probe>(), &probe);
    scene.FlushDestroyed();
    EXPECT_FALSE(handle);
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(o.ComponentCount(), 0u);
}

TEST_F(LifecycleTest, DestroyHooksMayDestroyOtherObjects) {
    struct Owner : Component {
        Handle<Object> Other;
        void OnDestroy() override {
            // Runs while a is itself being torn down, so destruction has to cope with a nested
            // call that changes the root list.
            if (Other) GetScene().DestroyImmediate(*Other);
        }
    };
    Object& a = scene.CreateObject("a");
    Object& b = scene.CreateObject("b");
    b.AddComponent<Probe>(log, "b");
    a.AddComponent<Owner>().Other = b;
    log.clear();
    scene.DestroyImmediate(a);
    EXPECT_EQ(log, (Trail{"b:disable", "b:destroy"}));
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(LifecycleTest, DelayedDestructionUsesScaledTime) {
    Object& o = scene.CreateObject("o");
    Handle<Object> handle(o);
    scene.Destroy(o, 1.0);
    // The delay counts game time: 100 frames at half speed give 100 / 60 * 0.5 = 0.83 s, short of
    // 1 s, and 130 give 1.08 s.
    app.GetTime().SetTimeScale(0.5f);
    StepFrames(app, 100);  // 0.83 s of scaled time
    EXPECT_TRUE(handle);
    StepFrames(app, 30);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, SceneChangeKeepsPersistentRoots) {
    Object& service = scene.CreateObject("service");
    scene.MarkPersistent(service);
    scene.CreateObject("level");
    std::vector<std::string> built;
    app.SetSceneBuilder([&](App& a, const std::string& name) {
        built.push_back(name);
        a.GetScene().CreateObject(name + "Root");
    });
    app.LoadScene("Game");
    EXPECT_EQ(scene.Roots().size(), 2u);  // replaced only at the end of the frame
    app.Step(0.01f);
    // The count is 2 before and after the change, so the names below show that GameRoot replaced
    // level while service stayed.
    ASSERT_EQ(scene.Roots().size(), 2u);
    EXPECT_EQ(scene.Roots()[0]->Name(), "service");
    EXPECT_EQ(scene.Roots()[1]->Name(), "GameRoot");
    EXPECT_EQ(app.SceneName(), "Game");
}

}  // namespace
