/*
 * Walks agents over small test levels and checks where they go, how fast, when they stop and what
 * they refuse. Navigation holds the app's mesh; an agent joins it when enabled close enough to it,
 * or when a mesh is set later. SetDestination plans a path, stepping the app walks it, and HasPath
 * turns false on arrival, which is what the tests wait for. Replacing the mesh during a walk makes
 * agents attach and plan again. Speeds are measured over one second, so the distance in metres is
 * also the speed.
 */
#include <gtest/gtest.h>

#include "NavScenes.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"

using namespace Engine;
using namespace NavTest;

namespace {

class NavAgentTest : public ::testing::Test {
protected:
    // Calling this a second time in a test swaps the mesh under the living agents, which is how a
    // rebuild is played.
    void UseLevel(Level level) { navigation.SetMesh(BuildLevel(level)); }

    // The position is set before the component is added, because adding it already places the
    // agent on the mesh near that spot.
    NavAgent& Spawn(Vec3 at, const char* name = "zombie") {
        Object& object = app.GetScene().CreateObject(name);
        object.GetTransform().SetPosition(at);
        return object.AddComponent<NavAgent>();
    }

    static Vec3 At(const NavAgent& agent) { return agent.GetTransform().Position(); }

    // Declared before navigation, which is looked up in it.
    App app;
    Navigation& navigation = Navigation::Of(app);
};

class StoppingDistanceTest : public NavAgentTest, public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistanceTest, WalksAroundTheObstacleAndStopsWithinStoppingDistance) {
    UseLevel({});
    NavAgent& agent = Spawn({-6, 0, 0});
    agent.StoppingDistance = GetParam();
    const Vec3 destination(6, 0, 0);
    ASSERT_TRUE(agent.SetDestination(destination));
    EXPECT_TRUE(agent.HasPath());

    bool enteredObstacle = false;
    const bool arrived = RunUntil(app, 10, [&] {
        // Tested inside the condition so that positions along the way are seen, not just the last
        // one.
        enteredObstacle |= InFootprint(At(agent), ObstacleMin, ObstacleMax);
        return !agent.HasPath();
    });
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(enteredObstacle);
    // A stopping distance of 0 still leaves the arrival tolerance, as no agent lands exactly on
    // its goal. With 2 the agent must halt between 1.75 and 2.01 m away.
    const float stop = std::max(GetParam(), NavAgent::ArrivalTolerance);
    const float distance = glm::distance(At(agent), destination);
    EXPECT_LE(distance, stop + 0.01f);
    EXPECT_GE(distance, stop - 0.25f);  // stops at the distance, not short of it

    // And stays there.
    const Vec3 stopped = At(agent);
    StepFor(app, 1);
    EXPECT_LT(glm::distance(At(agent), stopped), 0.01f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
    // Arrival drops the path, so nothing remains to be walked even when the agent stands 2 m from
    // its goal.
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistanceTest, ::testing::Values(0.0f, 0.5f, 2.0f));

TEST_F(NavAgentTest, EnablingPlacesTheAgentOnTheNearestMeshPoint) {
    UseLevel({});
    // 1.2 m above the ground is near enough to be pulled down. The refusal cases below start 8 m
    // up, which is too far.
    NavAgent& agent = Spawn({3, 1.2f, 4});
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(At(agent).y, 0, 0.1f);
    EXPECT_NEAR(At(agent).x, 3, 0.01f);
    EXPECT_NEAR(At(agent).z, 4, 0.01f);
}

TEST_F(NavAgentTest, PathCornersLeadFromTheAgentToTheDestination) {
    UseLevel({});
    NavAgent& agent = Spawn({-6, 0, 0});
    EXPECT_TRUE(agent.PathCorners().empty());
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    const std::vector<Vec3> corners = agent.PathCorners();
    // Start, goal and at least one bend, since the obstacle blocks the straight line.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(glm::distance(corners.front(), At(agent)), 0.01f);
    EXPECT_LT(glm::distance(corners.back(), Vec3(6, 0, 0)), 0.05f);
    EXPECT_NEAR(agent.RemainingDistance(), PolylineLength(corners), 1e-4f);

    // The first corner must move along with the agent. At 3.5 m/s, gained at 8 m/s^2, the first
    // second covers about 2.7 m, hence the 2 m asked for below.
    StepFor(app, 1);
    EXPECT_LT(glm::distance(agent.PathCorners().front(), At(agent)), 0.01f);
    EXPECT_LT(agent.RemainingDistance(), PolylineLength(corners) - 2.0f);
}

// Name becomes the suffix of the test's name. Disabled switches the agent off after it was spawned
// on the mesh; the other cases use a Start too far from the mesh to join it.
struct Refusal {
    const char* Name;
    bool Disabled;
    Vec3 Start;
};

class RefusedDestinationTest : public NavAgentTest,
                               public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedDestinationTest, IsANoOpThatLeavesTheAgentWhereItIs) {
    UseLevel({});
    NavAgent& agent = Spawn(GetParam().Start);
    if (GetParam().Disabled) agent.SetEnabled(false);
    // Read after Spawn, because the agent of the disabled case was first placed on the mesh and
    // may have shifted slightly.
    const Vec3 start = At(agent);

    EXPECT_FALSE(agent.SetDestination({6, 0, 0}));
    // The refused calculation leaves the path at None, and handing that empty path to SetPath must
    // be refused as well.
    NavPath path;
    EXPECT_FALSE(agent.CalculatePath({6, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavPathStatus::None);
    EXPECT_FALSE(agent.SetPath(path));
    agent.ResetPath();
    StepFor(app, 1);

    // Compared exactly: an agent off the mesh must not have its transform written with even a
    // slightly different position.
    EXPECT_EQ(At(agent), start);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.PathCorners().empty());
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    EXPECT_FALSE(agent.IsOnNavMesh());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedDestinationTest,
                         ::testing::Values(Refusal{"Disabled", true, {-6, 0, 0}},
                                           Refusal{"OffTheMesh", false, {-6, 8, 0}},
                                           Refusal{"BeyondTheGround", false, {-16, 0, 0}}),
                         [](const auto& test) { return test.param.Name; });

// A standing agent at the end of another's path does not hold it off: the
// walker comes right up to it, as a zombie to the hostage it bites.
TEST_F(NavAgentTest, AWalkerReachesAnAgentStandingAtItsDestination) {
    UseLevel({});
    NavAgent& standing = Spawn({6, 0, 4}, "hostage");
    standing.Radius = 0.2f;
    NavAgent& walker = Spawn({-6, 0, 4});
    walker.Radius = 0.2f;
    StepFor(app, 0.1f);
    ASSERT_TRUE(walker.SetDestination(At(standing)));
    StepFor(app, 8);
    // Two radii of 0.2 m make 0.4 m when the agents touch, so 0.5 leaves 0.1 m to spare.
    EXPECT_LT(glm::distance(At(walker), At(standing)), 0.5f);
}

TEST_F(NavAgentTest, DestinationFarFromTheMeshIsRefused) {
    UseLevel({});
    NavAgent& agent = Spawn({-6, 0, 0});
    // SetDestination looks for mesh near the goal, and a point this far out finds none, although
    // the agent itself stands on the mesh.
    EXPECT_FALSE(agent.SetDestination({0, 0, 40}));
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavAgentTest, HalvingTheSpeedHalvesTheWalkingSpeed) {
    UseLevel({.Obstacle = false});
    // The lanes are 12 m apart so that the two agents do not push each other aside.
    NavAgent& fast = Spawn({-9, 0, -6}, "fast");
    NavAgent& slow = Spawn({-9, 0, 6}, "slow");
    fast.Speed = 4;
    slow.Speed = 2;
    ASSERT_TRUE(fast.SetDestination({9, 0, -6}));
    ASSERT_TRUE(slow.SetDestination({9, 0, 6}));
    // The first second is left out because it contains the speeding up: at 8 m/s^2, 4 m/s takes
    // half a second.
    StepFor(app, 1);
    const Vec3 fastBefore = At(fast), slowBefore = At(slow);
    StepFor(app, 1);
    const float fastSpeed = glm::distance(At(fast), fastBefore),
                slowSpeed = glm::distance(At(slow), slowBefore);
    EXPECT_NEAR(fastSpeed, 4, 0.1f);
    EXPECT_NEAR(slowSpeed, 2, 0.05f);
    EXPECT_NEAR(fastSpeed / slowSpeed, 2, 0.05f);
    EXPECT_NEAR(glm::length(slow.Velocity()), 2, 0.05f);
}

TEST_F(NavAgentTest, SpeedChangedWhileWalkingTakesEffect) {
    UseLevel({.Obstacle = false});
    NavAgent& agent = Spawn({-9, 0, 0});
    agent.Speed = 3;
    ASSERT_TRUE(agent.SetDestination({9, 0, 0}));
    StepFor(app, 1.5f);
    agent.Speed = 1.5f;
    // Time to slow down before measuring: losing 1.5 m/s at 8 m/s^2 takes about 0.2 s.
    StepFor(app, 0.5f);
    const Vec3 before = At(agent);
    StepFor(app, 1);
    EXPECT_NEAR(glm::distance(At(agent), before), 1.5f, 0.05f);
}

TEST_F(NavAgentTest, FacesAlongItsVelocityTurningAtAngularSpeed) {
    UseLevel({.Obstacle = false});
    NavAgent& agent = Spawn({0, 0, 0});
    agent.AngularSpeed = 90;
    agent.GetTransform().SetEulerAngles({0, 180, 0});  // facing -z
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));      // walking +x: a quarter turn
    StepFor(app, 0.5f);
    // Half a second at 90 degrees a second: 45 degrees of the 90.
    EXPECT_NEAR(agent.GetTransform().EulerAngles().y, 135, 2);
    // 1.5 s at 90 degrees a second allow 135 degrees, more than the quarter turn needs, so the
    // agent must have stopped turning once it faced +x.
    StepFor(app, 1);
    EXPECT_GT(glm::dot(agent.GetTransform().Forward(), Vec3(1, 0, 0)), 0.999f);
}

TEST_F(NavAgentTest, StoppedAgentBrakesHoldsItsPathAndResumes) {
    UseLevel({.Obstacle = false});
    NavAgent& agent = Spawn({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    StepFor(app, 1);
    // Unlike ResetPath, this keeps the path, so the walk can go on later without a new
    // SetDestination.
    agent.SetStopped(true);
    EXPECT_TRUE(agent.IsStopped());
    StepFor(app, 1);  // braking from 3.5 m/s at 8 m/s^2 takes under half a second
    const Vec3 held = At(agent);
    StepFor(app, 1);
    EXPECT_LT(glm::distance(At(agent), held), 0.01f);
    EXPECT_TRUE(agent.HasPath());

    agent.SetStopped(false);
    EXPECT_TRUE(RunUntil(app, 8, [&] { return !agent.HasPath(); }));
    EXPECT_LT(glm::distance(At(agent), Vec3(8, 0, 0)), 0.1f);
}

TEST_F(NavAgentTest, ResetPathStopsAtOnce) {
    UseLevel({.Obstacle = false});
    NavAgent& agent = Spawn({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    StepFor(app, 1);
    // The velocity is read with no step in between, so the call itself must clear it instead of
    // letting the agent brake.
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    const Vec3 stopped = At(agent);
    StepFor(app, 1);
    EXPECT_LT(glm::distance(At(agent), stopped), 0.01f);
}

TEST_F(NavAgentTest, DisablingTakesItOffTheMeshAndForgetsTheDestination) {
    UseLevel({.Obstacle = false});
    NavAgent& agent = Spawn({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    StepFor(app, 1);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    const Vec3 stopped = At(agent);
    StepFor(app, 1);
    EXPECT_EQ(At(agent), stopped);

    // Enabling puts the agent back on the mesh but must not bring the old destination back.
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    StepFor(app, 1);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::distance(At(agent), stopped), 0.01f);
}

TEST_F(NavAgentTest, FrozenAtTimeScaleZero) {
    UseLevel({.Obstacle = false});
    NavAgent& agent = Spawn({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    StepFor(app, 0.5f);
    // With time standing still the position must stay exactly equal, although the app goes on
    // stepping.
    app.GetTime().SetTimeScale(0);
    const Vec3 frozen = At(agent);
    StepFor(app, 1);
    EXPECT_EQ(At(agent), frozen);
    app.GetTime().SetTimeScale(1);
    StepFor(app, 0.5f);
    // At 3.5 m/s half a second covers 1.75 m. From a standstill it would be just under 1 m, so the
    // agent must have kept its speed through the freeze.
    EXPECT_GT(glm::distance(At(agent), frozen), 1.0f);
}

TEST_F(NavAgentTest, TowardsAnIslandWalksToTheNearestReachablePoint) {
    UseLevel({.Obstacle = false, .Island = true});
    NavAgent& agent = Spawn({0, 0, 1});
    NavPath path;
    // The two calls answer differently for the same goal: CalculatePath returns false when the
    // path falls short but still fills it in as Partial, while SetDestination accepts the goal and
    // walks as far as it can.
    EXPECT_FALSE(agent.CalculatePath({17, 0, 1}, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Partial);
    ASSERT_TRUE(agent.SetDestination({17, 0, 1}));
    ASSERT_TRUE(RunUntil(app, 8, [&] { return !agent.HasPath(); }));
    EXPECT_LT(glm::distance(At(agent), path.Corners().back()), 0.1f);
    // Still on the main ground and not on the island beyond its edge.
    EXPECT_LT(At(agent).x, GroundHalfSize);
}

TEST_F(NavAgentTest, FollowsACalculatedPath) {
    UseLevel({});
    NavAgent& agent = Spawn({-6, 0, 0});
    NavPath path;
    ASSERT_TRUE(agent.CalculatePath({6, 0, 0}, path));
    EXPECT_FALSE(agent.HasPath());  // calculating does not walk
    ASSERT_TRUE(agent.SetPath(path));
    // The agent has not moved since the calculation, so it must take over the same corners.
    EXPECT_EQ(agent.PathCorners().size(), path.Corners().size());
    ASSERT_TRUE(RunUntil(app, 10, [&] { return !agent.HasPath(); }));
    EXPECT_LT(glm::distance(At(agent), Vec3(6, 0, 0)), 0.1f);
}

TEST_F(NavAgentTest, PathFromBeforeARebuildIsPlannedAgain) {
    UseLevel({});
    NavAgent& agent = Spawn({-6, 0, 0});
    NavPath path;
    ASSERT_TRUE(agent.CalculatePath({6, 0, 0}, path));
    UseLevel({.Obstacle = false});
    // The path was planned on the old mesh and bends around an obstacle that no longer exists.
    // SetPath must keep its goal but plan the way on the current mesh.
    ASSERT_TRUE(agent.SetPath(path));
    // Straight through where the obstacle was.
    EXPECT_EQ(agent.PathCorners().size(), 2u);
    ASSERT_TRUE(RunUntil(app, 10, [&] { return !agent.HasPath(); }));
    EXPECT_LT(glm::distance(At(agent), Vec3(6, 0, 0)), 0.1f);
}

TEST_F(NavAgentTest, WalkingAgentReattachesToARebuiltMesh) {
    UseLevel({});
    NavAgent& agent = Spawn({-6, 0, 1});
    ASSERT_TRUE(agent.SetDestination({6, 0, 1}));
    StepFor(app, 0.5f);
    const Vec3 before = At(agent);
    // No step follows before the checks, so setting the mesh must itself attach the agent again
    // and plan its path, without moving it.
    UseLevel({.Obstacle = false});
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_LT(glm::distance(At(agent), before), 0.01f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathCorners().size(), 2u);  // the obstacle is gone: straight on
    ASSERT_TRUE(RunUntil(app, 10, [&] { return !agent.HasPath(); }));
    EXPECT_LT(glm::distance(At(agent), Vec3(6, 0, 1)), 0.1f);
}

TEST_F(NavAgentTest, AgentsStandStillWithoutAMeshAndJoinTheNextOne) {
    // Spawned before any mesh is set, so the agent keeps its height of 0.5 until one arrives and
    // pulls it down.
    NavAgent& agent = Spawn({2, 0.5f, 2});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({6, 0, 0}));
    UseLevel({});
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(At(agent).y, 0, 0.1f);
    // Null is a valid argument that takes the mesh away and detaches the agents.
    navigation.SetMesh(nullptr);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(NavAgentTest, WarpJumpsAndWalksOnToTheDestination) {
    UseLevel({});
    NavAgent& agent = Spawn({-6, 0, 0});
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    StepFor(app, 0.5f);
    // Warp keeps the destination and plans from the new place. From x = 4 the obstacle lies
    // behind, so start and goal are the only corners.
    ASSERT_TRUE(agent.Warp({4, 0.3f, 0}));
    EXPECT_NEAR(At(agent).x, 4, 0.01f);
    EXPECT_NEAR(At(agent).y, 0, 0.1f);
    EXPECT_EQ(agent.PathCorners().size(), 2u);
    ASSERT_TRUE(RunUntil(app, 2, [&] { return !agent.HasPath(); }));
    EXPECT_LT(glm::distance(At(agent), Vec3(6, 0, 0)), 0.1f);

    const Vec3 before = At(agent);
    // A refused warp must leave the agent exactly where it stood.
    EXPECT_FALSE(agent.Warp({0, 0, 40}));  // nowhere near the mesh
    EXPECT_EQ(At(agent), before);
}

TEST_F(NavAgentTest, WarpPutsAnAgentOffTheMeshOntoIt) {
    UseLevel({});
    NavAgent& agent = Spawn({-6, 9, 0});
    ASSERT_FALSE(agent.IsOnNavMesh());
    // The target's distance from the mesh decides, not the agent's own: it hangs 9 m up and could
    // not join by itself.
    EXPECT_TRUE(agent.Warp({-6, 0.5f, 0}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(At(agent).y, 0, 0.1f);
}

TEST_F(NavAgentTest, ACrowdCrossesOverToTheOtherSide) {
    UseLevel({});
    // More agents than a crowd first holds: a block of four columns moves 13 m
    // to the other side of the obstacle. Slim enough to pass between those
    // that already arrived.
    std::vector<std::pair<NavAgent*, Vec3>> agents;
    // Four columns of ten make 40 agents. The rows run from z = -7.2 to 7.2, 1.6 m apart, so
    // bodies 0.6 m wide leave gaps of 1 m. Everyone moves by the same 13 m, which gives each agent
    // a goal of its own in the same pattern.
    for (const float x : {-8.5f, -7.0f, -5.5f, -4.0f}) {
        for (int row = 0; row < 10; ++row) {
            const Vec3 start(x, 0, -7.2f + 1.6f * static_cast<float>(row));
            NavAgent& agent = Spawn(start);
            agent.StoppingDistance = 0.3f;
            agent.Radius = 0.3f;
            ASSERT_TRUE(agent.IsOnNavMesh());
            ASSERT_TRUE(agent.SetDestination(start + Vec3(13, 0, 0)));
            // The pointer is kept while more agents are spawned, so this relies on components
            // staying at their address as the scene grows.
            agents.emplace_back(&agent, start + Vec3(13, 0, 0));
        }
    }
    bool enteredObstacle = false;
    const bool allArrived = RunUntil(app, 30, [&] {
        bool walking = false;
        // The loop does not stop at the first agent still walking, because the obstacle check has
        // to see them all.
        for (const auto& [agent, destination] : agents) {
            enteredObstacle |= InFootprint(At(*agent), ObstacleMin, ObstacleMax);
            walking |= agent->HasPath();
        }
        return !walking;
    });
    EXPECT_TRUE(allArrived);
    EXPECT_FALSE(enteredObstacle);
    // Those that arrived early may have been jostled a little since.
    for (const auto& [agent, destination] : agents)
        EXPECT_LE(glm::distance(At(*agent), destination), 0.5f);
}

}  // namespace
