/*
 * Checks the mesh builder from both sides: input it must refuse, and the shape of the mesh it
 * makes from good input. The refusals are a table of geometry, settings and a piece of the
 * expected error text, run through one parameterised test. The other tests build small levels and
 * then question the mesh by path, by nearest point or by outline. Bounds come from the default
 * build settings where they can, so those tests follow a change of defaults.
 */
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "NavScenes.h"
#include "engine/nav/NavMeshBuilder.h"

using namespace Engine;
using namespace NavTest;

namespace {

struct RefusedBuild {
    const char* Name;
    NavGeometry Geometry;
    NavBuildSettings Settings;
    const char* Error;
};

class RefusedBuildTest : public ::testing::TestWithParam<RefusedBuild> {};

// A refusal is a null mesh plus a reason in Error(). The reason is matched by substring, so the
// wording around it may change while the key words stay.
TEST_P(RefusedBuildTest, FailsAndSaysWhy) {
    const RefusedBuild& c = GetParam();
    NavMeshBuilder builder(c.Settings);
    EXPECT_EQ(builder.Build(c.Geometry), nullptr);
    EXPECT_NE(builder.Error().find(c.Error), std::string::npos) << builder.Error();
}

// Climbs 6 m over 4 m of z, about 56 degrees. The case runs on default settings, so it relies on
// the default MaxSlope being lower than that.
NavGeometry SteepRamp() {
    NavGeometry g;
    AddQuad(g, {0, 0, 0}, {0, 6, 4}, {6, 6, 4}, {6, 0, 0}, {0, 1, 0});
    return g;
}

// Ground and obstacle are two boxes of 24 vertices, so valid indices run from 0 to 47. The last
// one becomes 48, the smallest value that is out of range.
NavGeometry IndexPastTheEnd() {
    NavGeometry g = LevelGeometry({});
    g.Indices.back() = static_cast<uint32_t>(g.Vertices.size());
    return g;
}

// Three good vertices but only two indices, so the index count is what gets refused.
NavGeometry TwoIndices() {
    return {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}};
}

NavBuildSettings WithSlope(float slope) {
    NavBuildSettings s;
    s.MaxSlope = slope;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedBuildTest,
    ::testing::Values(
        RefusedBuild{"Empty", {}, {}, "no triangles"},
        RefusedBuild{"BadIndex", IndexPastTheEnd(), {}, "past the"},
        RefusedBuild{"PartTriangle", TwoIndices(), {}, "whole number of triangles"},
        RefusedBuild{"OnlyAWall", Wall(), {}, "nothing walkable"},
        RefusedBuild{"TooSteep", SteepRamp(), {}, "nothing walkable"},
        RefusedBuild{"ZeroCellSize", LevelGeometry({}), WithCellSize(0), "CellSize"},
        RefusedBuild{"SlopeOverNinety", LevelGeometry({}), WithSlope(120), "MaxSlope"},
        RefusedBuild{"TooManyCells", LevelGeometry({}), WithCellSize(0.001f), "cells"}),
    [](const auto& test) { return test.param.Name; });

TEST(NavMeshBuilderTest, RampWithinMaxSlopeIsWalkable) {
    NavGeometry g = LevelGeometry({.Obstacle = false});
    // 30 degrees up from the ground's -z edge to a 3 m high deck.
    const float rise = 3.0f, run = rise / std::tan(glm::radians(30.0f));
    // The run is 3 / tan 30, about 5.2 m, so the ramp ends near z = -15.2, exactly where the deck
    // begins at the same height.
    AddQuad(g, {-2, 0, -10}, {-2, rise, -10 - run}, {2, rise, -10 - run}, {2, 0, -10}, {0, 1, 0});
    AddBox(g, {-4, rise - 0.5f, -10 - run - 6}, {4, rise, -10 - run});
    const Vec3 deck(0, rise, -10 - run - 3);

    // The ramp is the only link to the deck. At 35 degrees the 30 degree slope counts as ground
    // and the path exists; at 25 it drops out of the mesh and the flat deck is cut off.
    for (const float maxSlope : {35.0f, 25.0f}) {
        NavBuildSettings settings;
        settings.MaxSlope = maxSlope;
        NavMeshBuilder builder(settings);
        const auto mesh = builder.Build(g);
        ASSERT_TRUE(mesh) << builder.Error();
        NavPath path;
        EXPECT_EQ(mesh->CalculatePath({0, 0, 0}, deck, path), maxSlope > 30)
            << "max slope " << maxSlope;
    }
}

TEST(NavMeshBuilderTest, StepsUpNoHigherThanStepHeight) {
    for (const float ledge : {0.3f, 0.6f}) {
        NavGeometry g = LevelGeometry({.Obstacle = false});
        // The strip spans the full width of the ground, so there is no way round: the path has to
        // climb the ledge or fail.
        AddBox(g, {-10, 0, 4}, {10, ledge, 10});  // a raised strip along the +z side
        const auto mesh = NavMeshBuilder().Build(g);
        ASSERT_TRUE(mesh);
        NavPath path;
        EXPECT_EQ(mesh->CalculatePath({0, 0, -5}, {0, ledge, 7}, path),
                  ledge <= DefaultNavBuildSettings.StepHeight)
            << "ledge " << ledge;
    }
}

TEST(NavMeshBuilderTest, KeepsAgentRadiusFromTheObstacle) {
    const auto mesh = BuildLevel({});
    ASSERT_TRUE(mesh);
    const float radius = DefaultNavBuildSettings.AgentRadius;
    // Just outside the obstacle's face there is no ground; a radius and a cell out there is.
    Vec3 out;
    // The query point is x = 1.7, only 0.2 m from the face at 1.5, so the answer has to be pushed
    // outwards to the mesh border.
    ASSERT_TRUE(mesh->SamplePosition({ObstacleMax.x + 0.2f, 0, 0}, 5.0f, out));
    EXPECT_GE(out.x, ObstacleMax.x + radius - 0.01f);
    EXPECT_LE(out.x, ObstacleMax.x + radius + 2 * DefaultNavBuildSettings.CellSize);
    EXPECT_NEAR(out.y, 0.0f, 0.1f);
}

TEST(NavMeshBuilderTest, EdgeLinesOutlineTheGroundAroundTheObstacle) {
    const auto mesh = BuildLevel({});
    ASSERT_TRUE(mesh);
    const std::vector<Vec3> lines = mesh->EdgeLines();
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.size() % 2, 0u);

    std::set<std::tuple<float, float, float, float, float, float>> edges;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        Vec3 a = lines[i], b = lines[i + 1];
        // Puts the two ends in a fixed order, so that an edge drawn from A to B and again from B
        // to A gives the same key and the set catches it.
        if (std::tie(a.x, a.y, a.z) > std::tie(b.x, b.y, b.z)) std::swap(a, b);
        EXPECT_TRUE(edges.emplace(a.x, a.y, a.z, b.x, b.y, b.z).second) << "edge drawn twice";
        for (const Vec3 p : {a, b}) {
            Vec3 onMesh;
            // The short reach of two cell heights means the point must lie on the mesh itself, not
            // merely near it.
            EXPECT_TRUE(mesh->SamplePosition(p, DefaultNavBuildSettings.CellHeight * 2, onMesh));
            // Ground-level points stay out of the obstacle; those on its top are a separate island.
            if (p.y < 1.0f) {
                EXPECT_FALSE(InFootprint(p, ObstacleMin, ObstacleMax));
            }
            EXPECT_LE(std::abs(p.x), GroundHalfSize);
            EXPECT_LE(std::abs(p.z), GroundHalfSize);
        }
    }
}

}  // namespace
