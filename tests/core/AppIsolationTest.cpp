/*
 * Checks that several apps in one process share no state that shows: object and component ids,
 * transform change counts, and the handles that point into a scene. Each test runs two apps side
 * by side, or one after another, and looks for an effect of one on the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/App.h"

using namespace Engine;

namespace {

struct Marker : Component {};

// A few objects made, moved and destroyed, as a level does; the ids they got.
std::vector<uint64_t> Churn(App& app) {
    Scene& scene = app.GetScene();
    std::vector<uint64_t> ids;
    for (int round = 0; round < 3; ++round) {
        Object& crowd = scene.CreateObject("Crowd");
        for (int i = 0; i < 4; ++i) {
            Object& zombie = scene.CreateObject("Z", &crowd);
            zombie.GetTransform().SetPosition({float(i), 0, float(round)});
            // Ids of objects and components are both recorded, so a run gives 3 rounds of 4
            // zombies with 2 ids each, 24 in all, and the order counts too.
            ids.push_back(zombie.Id().Value);
            ids.push_back(zombie.AddComponent<Marker>().Id().Value);
        }
        scene.Destroy(crowd);
        app.Step(1.0f / 60);
    }
    return ids;
}

TEST(AppIsolationTest, AnAppHandsOutTheSameIdsWhateverAnotherAppDoes) {
    std::vector<uint64_t> alone;
    {
        App app;
        // The reference run, made while no other app of this test exists.
        alone = Churn(app);
    }
    App first;
    (void)Churn(first);
    App second;
    const std::vector<uint64_t> beside = Churn(second);
    (void)Churn(first);
    EXPECT_EQ(beside, alone);
}

TEST(AppIsolationTest, TransformChangesAreCountedPerApp) {
    App a;
    App b;
    Object& mover = a.GetScene().CreateObject("Mover");
    Object& still = b.GetScene().CreateObject("Still");
    // Read after Still is created, so that only later changes show in the comparison.
    const uint64_t before = b.GetScene().TransformChangeCount();
    mover.GetTransform().SetPosition({1, 2, 3});
    mover.SetParent(&a.GetScene().CreateObject("Parent"));
    EXPECT_EQ(b.GetScene().TransformChangeCount(), before);
    EXPECT_GT(a.GetScene().TransformChangeCount(), 0u);
    still.GetTransform().SetLocalScale({2, 2, 2});
    // A single scale change adds exactly one.
    EXPECT_EQ(b.GetScene().TransformChangeCount(), before + 1);
}

TEST(AppIsolationTest, HandlesOutliveTheirAppAndReadNone) {
    Handle<Object> object;
    Handle<Marker> marker;
    {
        auto app = std::make_unique<App>();
        App other;
        Object& o = app->GetScene().CreateObject("o");
        object = o;
        marker = &o.AddComponent<Marker>();
        other.GetScene().CreateObject("kept");
        EXPECT_TRUE(object && marker);
        // Ends one app while the other lives on, so the handles must notice the loss of their own
        // app's objects.
        app.reset();
        EXPECT_FALSE(object);
        EXPECT_FALSE(marker);
        EXPECT_EQ(other.GetScene().Roots().size(), 1u);
    }
    EXPECT_EQ(object.Get(), nullptr);
    // IsSet tells that the handle was once given a target, even after that target is gone; Get and
    // the bool test tell whether it still lives.
    EXPECT_TRUE(object.IsSet());
}

}  // namespace
