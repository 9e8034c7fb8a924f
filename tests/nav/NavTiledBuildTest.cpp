// A mesh built a tile at a time: the ways over it are those over the mesh built
// whole, it is whole only after its last tile, and bad input fails as a whole
// build does.

#include <gtest/gtest.h>

#include "NavScenes.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavTiledBuild.h"

using namespace Engine;
using namespace NavTest;

namespace {

// Steps until Done(), which also turns true on failure, so the loop ends either way. A failed
// build adds a test failure with its reason and returns null, which callers must check before
// using the mesh.
std::shared_ptr<NavMesh> BuildTiled(NavGeometry geometry, int* steps = nullptr) {
    NavTiledBuild build({}, std::move(geometry));
    int taken = 0;
    while (!build.Done()) {
        build.Step();
        ++taken;
    }
    if (steps) *steps = taken;
    auto mesh = build.TakeMesh();
    EXPECT_TRUE(mesh) << build.Error();
    return mesh;
}

struct Way {
    const char* Name;
    Vec3 From;
    Vec3 To;
};

class TiledWays : public ::testing::TestWithParam<Way> {};

// The obstacle stands across tile edges (the 20 m ground is three tiles a side).
TEST_P(TiledWays, AreTheWaysOfTheMeshBuiltWhole) {
    // The island lies 4 m beyond the ground's edge, so one of the ways has a goal that cannot be
    // reached.
    const Level level{.Obstacle = true, .Island = true};
    const auto whole = BuildLevel(level);
    const auto tiled = BuildTiled(LevelGeometry(level));
    ASSERT_TRUE(whole && tiled);
    NavPath wholePath, tiledPath;
    const Way& way = GetParam();
    // Compared with each other and not with true, because on the way to the island the two meshes
    // must agree on the outcome whatever it is.
    EXPECT_EQ(tiled->CalculatePath(way.From, way.To, tiledPath),
              whole->CalculatePath(way.From, way.To, wholePath));
    EXPECT_EQ(tiledPath.Status(), wholePath.Status());
    ASSERT_FALSE(tiledPath.Corners().empty());
    // Tile borders cut the polygons differently, so corners may shift a little. The slack is 2 %
    // plus 0.1 m, about 0.38 m on a 13.8 m path.
    EXPECT_NEAR(tiledPath.Length(), wholePath.Length(), 0.02f * wholePath.Length() + 0.1f);
    EXPECT_LT(glm::distance(tiledPath.Corners().back(), wholePath.Corners().back()), 0.3f);
}
// The straight lines of the first three ways run through the obstacle, so their paths must bend.
// The last ends short of its goal, and there the end points are compared as well.
INSTANTIATE_TEST_SUITE_P(
    Ways, TiledWays,
    ::testing::Values(Way{"RoundTheObstacle", {-6, 0, 0}, {6, 0, 0}},
                      Way{"AlongItsSide", {-3, 0, -8}, {3, 0, 8}},
                      Way{"CornerToCorner", {-9, 0, -9}, {9, 0, 9}},
                      Way{"TowardsTheIslandOutOfReach", {0, 0, 8}, {17, 0, 0}}),
    [](const auto& test) { return test.param.Name; });

TEST(NavTiledBuildTest, KeepsTheAgentRadiusFromTheObstacleAcrossTileEdges) {
    const auto tiled = BuildTiled(LevelGeometry({}));
    ASSERT_TRUE(tiled);
    const float radius = DefaultNavBuildSettings.AgentRadius;
    // Both ends and the middle of the 6 m face, each half a metre or more inside it, so the margin
    // is checked along its length.
    for (const float z : {-2.5f, 0.0f, 2.5f}) {
        Vec3 out;
        ASSERT_TRUE(tiled->SamplePosition({ObstacleMax.x + 0.2f, 0, z}, 5.0f, out)) << z;
        EXPECT_GE(out.x, ObstacleMax.x + radius - 0.01f) << z;
        EXPECT_LE(out.x, ObstacleMax.x + radius + 2 * DefaultNavBuildSettings.CellSize) << z;
    }
}

TEST(NavTiledBuildTest, BuildsATileAStepAndGivesNoMeshBeforeTheLast) {
    NavTiledBuild build({}, LevelGeometry({}));
    ASSERT_FALSE(build.Failed()) << build.Error();
    // Three tiles a side, 3 x 3 = 9, with no island to widen the area.
    ASSERT_EQ(build.TileCount(), 9);
    for (int i = 0; i < build.TileCount() - 1; ++i) {
        build.Step();
        EXPECT_FALSE(build.Done()) << i;
    }
    // After eight of nine steps there is nothing to take. Asking early does no harm: the mesh can
    // still be taken after the ninth.
    EXPECT_EQ(build.TakeMesh(), nullptr);
    build.Step();
    EXPECT_TRUE(build.Done());
    EXPECT_NE(build.TakeMesh(), nullptr);
}

// AtOnce tells apart what the constructor can refuse from the input or settings and what shows
// only once tiles have been built. A lone wall has valid triangles, so it belongs to the second
// kind.
struct Refused {
    const char* Name;
    NavGeometry Geometry;
    NavBuildSettings Settings;
    bool AtOnce;  // before any tile
    const char* Error;
};

class RefusedTiledBuild : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedTiledBuild, FailsAndSaysWhy) {
    const Refused& c = GetParam();
    NavTiledBuild build(c.Settings, c.Geometry);
    // Read before the first Step, so it reflects the constructor alone.
    EXPECT_EQ(build.Failed(), c.AtOnce);
    while (!build.Done()) build.Step();
    EXPECT_EQ(build.TakeMesh(), nullptr);
    EXPECT_NE(build.Error().find(c.Error), std::string::npos) << build.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTiledBuild,
    ::testing::Values(Refused{"Empty", {}, {}, true, "no triangles"},
                      Refused{"ZeroCellSize", LevelGeometry({}), WithCellSize(0), true, "CellSize"},
                      Refused{"TooManyCells", LevelGeometry({}), WithCellSize(0.001f), true,
                              "cells"},
                      Refused{"OnlyAWall", Wall(), {}, false, "nothing walkable"}),
    [](const auto& test) { return test.param.Name; });

}  // namespace
