/*
 * Asks finished meshes for nearest points and paths, first directly and then through an app's
 * Navigation. The levels come with or without the obstacle and the island, which gives detours,
 * straight lines and places out of reach. CalculatePath returns true for a complete path; a
 * partial one returns false but still has corners, and one with an end far off the mesh has none.
 * Navigation answers from the mesh last set and fails without one.
 */
#include <gtest/gtest.h>

#include "NavScenes.h"
#include "engine/nav/Navigation.h"

using namespace Engine;
using namespace NavTest;

namespace {

struct Sample {
    const char* Name;
    Vec3 Point;
    float MaxDistance;
    bool Found;
    Vec3 Expected;  // when found, within Tolerance
};
constexpr float Tolerance = 0.25f;

class SamplePositionTest : public ::testing::TestWithParam<Sample> {};

TEST_P(SamplePositionTest, SnapsToTheNearestMeshPointWithinTheDistance) {
    const Sample& c = GetParam();
    const auto mesh = BuildLevel({.Obstacle = true, .Island = true});
    ASSERT_TRUE(mesh);
    // A value no query here could give, so the check after a failed call shows that out was left
    // alone.
    const Vec3 untouched(-99);
    Vec3 out = untouched;
    ASSERT_EQ(mesh->SamplePosition(c.Point, c.MaxDistance, out), c.Found);
    if (c.Found) {
        EXPECT_NEAR(out.x, c.Expected.x, Tolerance);
        EXPECT_NEAR(out.y, c.Expected.y, Tolerance);
        EXPECT_NEAR(out.z, c.Expected.z, Tolerance);
        EXPECT_LE(glm::distance(out, c.Point), c.MaxDistance);
    } else {
        EXPECT_EQ(out, untouched);
    }
}

// The ground's walkable edge lies a radius and a cell or so inside its +x side (x = 10).
constexpr float GroundEdge = GroundHalfSize - 0.7f;

// The edge cases turn on two walkable edges, the ground's at x = 9.3 and the island's at 14.7.
// From 11 the ground is 1.7 m away, within 2. From 12.5 they are 3.2 and 2.2 m away, both too far.
// From 13 the island at 1.7 m wins over the ground at 3.7 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, SamplePositionTest,
    ::testing::Values(
        Sample{"OnTheGround", {4, 0, 5}, 0.1f, true, {4, 0, 5}},
        Sample{"AboveTheGround", {4, 1.2f, 5}, 1.5f, true, {4, 0, 5}},
        Sample{"TooFarAbove", {4, 3, 5}, 1.5f, false, {}},
        Sample{"BelowTheGround", {-4, -0.8f, 2}, 1, true, {-4, 0, 2}},
        Sample{"BesideTheEdge", {11, 0, 0}, 2, true, {GroundEdge, 0, 0}},
        Sample{"BeyondTheEdge", {12.5f, 0, 0}, 2, false, {}},
        Sample{"OnTheIsland", {17, 0.5f, 1}, 1, true, {17, 0, 1}},
        Sample{"NearerTheIslandThanTheGround", {13, 0, 0}, 3, true, {IslandMin.x + 0.7f, 0, 0}},
        Sample{"OnTopOfTheObstacle", {0, 2.5f, 0}, 1, true, {0, 2, 0}},
        Sample{"NegativeDistance", {4, 0, 5}, -1, false, {}}),
    [](const auto& test) { return test.param.Name; });

TEST(NavPathTest, GoesAroundTheObstacle) {
    const auto mesh = BuildLevel({});
    ASSERT_TRUE(mesh);
    const Vec3 from(-6, 0, 0), to(6, 0, 0);
    NavPath path;
    ASSERT_TRUE(mesh->CalculatePath(from, to, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Complete);
    ASSERT_GE(path.Corners().size(), 3u);
    EXPECT_NEAR(glm::distance(path.Corners().front(), from), 0, 0.05f);
    EXPECT_NEAR(glm::distance(path.Corners().back(), to), 0, 0.05f);
    // Round a corner of the obstacle, a radius clear of it.
    EXPECT_GT(path.Length(), glm::distance(from, to) + 1.0f);
    // Leaves out the first and last corner, which are the path's ends at z = 0. The absolute value
    // allows either way round the obstacle.
    for (std::size_t i = 1; i + 1 < path.Corners().size(); ++i)
        EXPECT_GE(std::abs(path.Corners()[i].z),
                  ObstacleMax.z + DefaultNavBuildSettings.AgentRadius - 0.01f);
    EXPECT_FALSE(path.Polygons().empty());
    EXPECT_EQ(path.MeshId(), mesh->Id());
}

TEST(NavPathTest, ToAnIslandEndsAtTheNearestReachablePoint) {
    const auto mesh = BuildLevel({.Obstacle = false, .Island = true});
    ASSERT_TRUE(mesh);
    NavPath path;
    // Both ends lie on the mesh but on parts that don't touch, so the result is false while the
    // path still leads to the ground's edge facing the island.
    EXPECT_FALSE(mesh->CalculatePath({0, 0, 1}, {17, 0, 1}, path));
    ASSERT_EQ(path.Status(), NavPathStatus::Partial);
    ASSERT_FALSE(path.Corners().empty());
    const Vec3 end = path.Corners().back();
    EXPECT_NEAR(end.x, GroundEdge, Tolerance);
    EXPECT_NEAR(end.z, 1, Tolerance);
}

TEST(NavPathTest, FailsWithoutCornersWhenAnEndIsFarFromTheMesh) {
    const auto mesh = BuildLevel({});
    ASSERT_TRUE(mesh);
    // The first pair ends 30 m beyond the ground and the second starts 10 m above it. With no mesh
    // near one end there is nothing to lead towards, so the status is None and not Partial.
    for (const auto& [from, to] :
         {std::pair<Vec3, Vec3>{{0, 0, -6}, {0, 0, 40}}, {{0, 10, -6}, {0, 0, 6}}}) {
        NavPath path;
        EXPECT_FALSE(mesh->CalculatePath(from, to, path));
        EXPECT_EQ(path.Status(), NavPathStatus::None);
        EXPECT_TRUE(path.Corners().empty());
        EXPECT_EQ(path.Length(), 0);
    }
}

TEST(NavigationTest, QueriesFailWithoutAMeshAndFollowTheMeshSet) {
    App app;
    Navigation& navigation = Navigation::Of(app);
    EXPECT_EQ(&Navigation::Of(app), &navigation);
    Vec3 out;
    NavPath path;
    EXPECT_FALSE(navigation.SamplePosition({0, 0, 0}, 5, out));
    EXPECT_FALSE(navigation.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_TRUE(navigation.DebugLines().empty());

    const auto mesh = BuildLevel({});
    navigation.SetMesh(mesh);
    EXPECT_TRUE(navigation.SamplePosition({4, 0.5f, 4}, 1, out));
    EXPECT_TRUE(navigation.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(navigation.DebugLines(), mesh->EdgeLines());

    // This mesh comes from the same geometry but is another object, so removal goes by which mesh
    // it is and not by what it holds.
    navigation.RemoveMesh(*BuildLevel({}));  // not the current one: no change
    EXPECT_EQ(navigation.Mesh(), mesh.get());
    navigation.RemoveMesh(*mesh);
    EXPECT_EQ(navigation.Mesh(), nullptr);
    EXPECT_FALSE(navigation.SamplePosition({4, 0.5f, 4}, 1, out));
}

TEST(NavigationTest, RebuildWithoutTheObstacleOpensTheStraightPath) {
    App app;
    Navigation& navigation = Navigation::Of(app);
    const Vec3 from(-6, 0, 0), to(6, 0, 0);
    NavPath path;
    navigation.SetMesh(BuildLevel({.Obstacle = true}));
    ASSERT_TRUE(navigation.CalculatePath(from, to, path));
    EXPECT_GT(path.Length(), glm::distance(from, to) + 1.0f);

    // Replaces the current mesh without removing it first, and the next query has to use the new
    // one.
    navigation.SetMesh(BuildLevel({.Obstacle = false}));
    ASSERT_TRUE(navigation.CalculatePath(from, to, path));
    // Just the start and the end, as nothing is left to turn around.
    EXPECT_EQ(path.Corners().size(), 2u);
    EXPECT_NEAR(path.Length(), glm::distance(from, to), 0.05f);
}

}  // namespace
