/*
 * Runs a surface component inside a real App: box colliders under the "Level" object are gathered
 * into a mesh, which the surface hands to the app's Navigation for paths, samples and agents. The
 * fixture lays out ground and obstacle but steps no frame, so a test can still change colliders,
 * layers or settings before the first Step triggers the build. Later changes to the scene reach
 * the mesh only through another build. The tests then compare surface.Mesh() with
 * navigation.Mesh() to see who holds which mesh, and when.
 */
#include <gtest/gtest.h>

#include "NavScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"

using namespace Engine;
using namespace NavTest;

namespace {

// The raw-triangle level again, as box colliders under a surface.
class NavSurfaceTest : public ::testing::Test {
protected:
    // Turns corners into a centre and a full size. The ground from (-10, -0.5, -10) to (10, 0, 10)
    // becomes position (0, -0.25, 0) and size (20, 0.5, 20). The box is made a child of level,
    // which is what puts it under the surface.
    Object& AddBox(const char* name, Vec3 min, Vec3 max) {
        Object& box = app.GetScene().CreateObject(name, &level);
        box.GetTransform().SetPosition((min + max) * 0.5f);
        box.AddComponent<BoxCollider>().SetSize(max - min);
        return box;
    }

    // Members are initialised in the order they are declared. AddBox uses app and level, so both
    // must stay above ground and obstacle.
    App app;
    Navigation& navigation = Navigation::Of(app);
    Object& level = app.GetScene().CreateObject("Level");
    NavSurface& surface = level.AddComponent<NavSurface>();
    Object& ground = AddBox("Ground", {-GroundHalfSize, -0.5f, -GroundHalfSize},
                            {GroundHalfSize, 0, GroundHalfSize});
    Object& obstacle = AddBox("Obstacle", ObstacleMin, ObstacleMax);
};

TEST_F(NavSurfaceTest, BuildsBeforeTheFirstFrameAndHandsTheMeshToTheNavigation) {
    EXPECT_EQ(surface.Mesh(), nullptr);
    app.Step(Frame);
    ASSERT_NE(surface.Mesh(), nullptr);
    EXPECT_EQ(navigation.Mesh(), surface.Mesh());
    NavPath path;
    ASSERT_TRUE(navigation.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    // The straight line is 12 m. Round the obstacle's bare corners it is about 13.8 m, so 13
    // separates the two.
    EXPECT_GT(path.Length(), 13.0f);  // round the obstacle
}

TEST_F(NavSurfaceTest, WaitsForBuildWhenNotBuildingOnStart) {
    // Must be set before the first Step, since that is when the automatic build happens.
    surface.BuildOnStart = false;
    app.Step(Frame);
    EXPECT_EQ(navigation.Mesh(), nullptr);
    EXPECT_TRUE(surface.Build());
    EXPECT_EQ(navigation.Mesh(), surface.Mesh());
}

TEST_F(NavSurfaceTest, RebuildAfterRemovingTheObstacleOpensTheStraightPath) {
    app.Step(Frame);
    Object& walker = app.GetScene().CreateObject("zombie");
    walker.GetTransform().SetPosition({-6, 0, 0});
    NavAgent& agent = walker.AddComponent<NavAgent>();
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    // More than a start and an end corner means the path bends round the obstacle.
    EXPECT_GT(agent.PathCorners().size(), 2u);

    obstacle.SetActive(false);
    const NavMesh* before = surface.Mesh();
    ASSERT_TRUE(surface.Build());
    EXPECT_NE(surface.Mesh(), before);
    EXPECT_EQ(navigation.Mesh(), surface.Mesh());
    NavPath path;
    ASSERT_TRUE(navigation.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.Corners().size(), 2u);
    // The walking agent re-attached and heads straight there now.
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The destination is not set again: the agent has worked out its path anew on the mesh that
    // Build() swapped in.
    EXPECT_EQ(agent.PathCorners().size(), 2u);
    // Five seconds of game time to walk 12 m; HasPath() turning false is taken as arrival.
    ASSERT_TRUE(RunUntil(app, 5, [&] { return !agent.HasPath(); }));
    EXPECT_LT(glm::distance(walker.GetTransform().Position(), Vec3(6, 0, 0)), 0.1f);
}

// Change is applied to the finished platform before the first frame, so the build on start already
// sees it.
struct Platform {
    const char* Name;
    std::function<void(Object& platform, NavSurface& surface)> Change;
    bool Walkable;
};

class PlatformTest : public NavSurfaceTest, public ::testing::WithParamInterface<Platform> {};

TEST_P(PlatformTest, OnlyEnabledSolidCollidersOnMaskedLayersAreWalkable) {
    // A table top beside the obstacle, well above the ground.
    Object& platform = AddBox("Platform", {4, 2.5f, 4}, {9, 3, 9});
    // The order matters: after the Step the mesh is built and a change to the collider or the mask
    // would come too late for it.
    GetParam().Change(platform, surface);
    app.Step(Frame);
    Vec3 out;
    // The sample sits at the middle of the platform's top with a reach of 0.5 m. The ground is 3 m
    // below, so it cannot answer in the platform's place.
    EXPECT_EQ(navigation.SamplePosition({6.5f, 3, 6.5f}, 0.5f, out), GetParam().Walkable);
    EXPECT_TRUE(
        navigation.SamplePosition({-6, 0, -6}, 0.5f, out));  // the ground is, whatever the platform
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformTest,
    ::testing::Values(
        Platform{"Plain", [](Object&, NavSurface&) {}, true},
        Platform{"Trigger",
                 [](Object& p, NavSurface&) { p.GetComponent<Collider>()->SetIsTrigger(true); },
                 false},
        Platform{"NotNavigableLayer",
                 [](Object& p, NavSurface&) { p.SetLayer(NavSurface::NotNavigableLayer); }, false},
        Platform{"LayerLeftOutOfTheMask",
                 [](Object& p, NavSurface& s) {
                     p.SetLayer(5);
                     // Clears bit 5 alone and leaves the other layers in the mask as they were.
                     s.LayerMask &= ~(1 << 5);
                 },
                 false},
        Platform{"NotNavigableLayerPutInTheMask",
                 [](Object& p, NavSurface& s) {
                     p.SetLayer(NavSurface::NotNavigableLayer);
                     // All bits set, so the mask now includes the layer that the default leaves
                     // out. The exclusion is a matter of the mask, not a fixed rule about the
                     // layer.
                     s.LayerMask = -1;
                 },
                 true},
        Platform{"DisabledCollider",
                 [](Object& p, NavSurface&) { p.GetComponent<Collider>()->SetEnabled(false); },
                 false},
        Platform{"InactiveObject", [](Object& p, NavSurface&) { p.SetActive(false); }, false}),
    [](const auto& test) { return test.param.Name; });

TEST_F(NavSurfaceTest, TriggerObstacleBlocksNothing) {
    obstacle.GetComponent<Collider>()->SetIsTrigger(true);
    app.Step(Frame);
    NavPath path;
    ASSERT_TRUE(navigation.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.Corners().size(), 2u);
}

// The box covers the same space as the platform in PlatformTest, 4 to 9 in x and z with its top at
// y = 3, but it is not a child of level. Only its place in the hierarchy keeps it out.
TEST_F(NavSurfaceTest, CollidersOutsideTheSurfaceAreIgnored) {
    Object& elsewhere = app.GetScene().CreateObject("Elsewhere");
    elsewhere.GetTransform().SetPosition({6.5f, 2.75f, 6.5f});
    elsewhere.AddComponent<BoxCollider>().SetSize({5, 0.5f, 5});
    app.Step(Frame);
    Vec3 out;
    EXPECT_FALSE(navigation.SamplePosition({6.5f, 3, 6.5f}, 0.5f, out));
}

// Built over frames, the new mesh takes over only once whole; a build called
// for again before takes the first one's callers along.
TEST_F(NavSurfaceTest, ARebuildOverFramesKeepsTheOldMeshUntilTheNewOneIsWhole) {
    app.Step(Frame);
    const NavMesh* before = surface.Mesh();
    ASSERT_NE(before, nullptr);
    obstacle.SetActive(false);
    int first = 0, second = 0;
    surface.BuildOverFrames([&] { ++first; });
    app.Step(Frame);
    // Called while the first build is still under way. Neither callback may run yet, and the old
    // mesh stays in use by both surface and navigation.
    surface.BuildOverFrames([&] { ++second; });
    app.Step(Frame);
    EXPECT_EQ(surface.Mesh(), before);
    EXPECT_EQ(navigation.Mesh(), before);
    EXPECT_EQ(first + second, 0);

    ASSERT_TRUE(RunUntil(app, 1, [&] { return surface.Mesh() != before; }));
    // One finished build answers both calls, and each callback runs exactly once.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(navigation.Mesh(), surface.Mesh());
    EXPECT_FALSE(surface.MeshFromBake());
    NavPath path;
    ASSERT_TRUE(navigation.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.Corners().size(), 2u);
    // Half a second more, to show that no leftover build finishes later and calls back again.
    StepFor(app, 0.5f);
    EXPECT_EQ(first, 1);
}

TEST_F(NavSurfaceTest, FailedBuildLogsWhyAndKeepsThePreviousMesh) {
    app.Step(Frame);
    const NavMesh* built = surface.Mesh();
    ASSERT_NE(built, nullptr);
    // With both boxes inactive the surface has no colliders left to gather, which gives the
    // builder its "no triangles" error.
    ground.SetActive(false);
    obstacle.SetActive(false);

    // Capture starts after the good build, so the lines it finds come from the failing one. The
    // log has to name the surface's object as well as the reason.
    Log::Capture log;
    EXPECT_FALSE(surface.Build());
    EXPECT_TRUE(log.Contains("Level"));
    EXPECT_TRUE(log.Contains("no triangles"));
    EXPECT_EQ(surface.Mesh(), built);
    EXPECT_EQ(navigation.Mesh(), built);
}

TEST_F(NavSurfaceTest, DisablingTheSurfaceTakesItsMeshAway) {
    app.Step(Frame);
    Object& walker = app.GetScene().CreateObject("zombie");
    walker.GetTransform().SetPosition({-6, 0, 0});
    NavAgent& agent = walker.AddComponent<NavAgent>();
    ASSERT_TRUE(agent.IsOnNavMesh());

    // No frame is stepped from here on: the mesh leaves and returns within SetEnabled itself, and
    // the agent's state follows at once.
    surface.SetEnabled(false);
    EXPECT_EQ(navigation.Mesh(), nullptr);
    EXPECT_FALSE(agent.IsOnNavMesh());
    surface.SetEnabled(true);
    EXPECT_EQ(navigation.Mesh(), surface.Mesh());
    EXPECT_TRUE(agent.IsOnNavMesh());
}

}  // namespace
