// The first bunker level through the runner: the bot shoots the first truck's
// tyres off through the scope and the second lost wheel crashes it; left alone,
// the first truck to reach the bunker (the faster one) loses the level.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

constexpr const char* GotoBunker = R"({"frame": 2, "action": "debug", "command": "goto", "level": 16}
)";

class BunkerScenarioTest : public RunnerTest {};

TEST_F(BunkerScenarioTest, TwoTyresShotOffCrashTheTruck) {
    const auto trace = Play(GotoBunker, 12 * 60, "--bot");
    const auto lost = Named(trace, "TruckWheelLost");
    ASSERT_GE(lost.size(), 2u);
    EXPECT_EQ(lost[0]["truck"], "Truck1");
    EXPECT_EQ(lost[1]["truck"], "Truck1");
    EXPECT_NE(lost[0]["wheel"], lost[1]["wheel"]);
    // Each wheel took two shots: to the rim, then off.
    const auto shots = Named(trace, "ShotFired");
    ASSERT_GE(shots.size(), 4u);
    EXPECT_GT(lost[1]["frame"].get<int>(), shots[3]["frame"].get<int>() - 1);
    const auto crashes = Named(trace, "TruckCrashed");
    ASSERT_FALSE(crashes.empty());
    EXPECT_EQ(crashes[0]["truck"], "Truck1");
    EXPECT_EQ(crashes[0]["reason"], "wheels");
    EXPECT_EQ(crashes[0]["frame"], lost[1]["frame"]);
    // The wreck stops and throws its riders off; the player slides to the next truck.
    const auto stopped = Named(trace, "TruckStopped");
    ASSERT_FALSE(stopped.empty());
    EXPECT_EQ(stopped[0]["truck"], "Truck1");
    ASSERT_FALSE(Named(trace, "TruckFollowed").empty());
    EXPECT_EQ(Named(trace, "TruckFollowed")[0]["truck"], "Truck2");
    EXPECT_EQ(trace.back()["errors"], 0);
}

TEST_F(BunkerScenarioTest, ATruckReachingTheBunkerEndsTheLevelAsLost) {
    const auto trace = Play(std::string(GotoBunker) +
                                R"({"frame": 200, "action": "debug", "command": "report"}
)",
                            60 * 60);
    const auto report = Named(trace, "WorldReport");
    ASSERT_EQ(report.size(), 1u);
    const auto& trucks = report[0]["trucks"];
    ASSERT_GE(trucks.size(), 2u);
    EXPECT_EQ(trucks[0]["name"], "Truck1");
    EXPECT_EQ(trucks[0]["wheels"], 4);
    EXPECT_GT(trucks[0]["riders"].get<int>(), 0);
    EXPECT_GT(trucks[0]["speed"].get<float>(), 0.5f);

    const auto reached = Named(trace, "BunkerReached");
    ASSERT_EQ(reached.size(), 1u);
    bool known = false;
    for (const auto& truck : trucks) known = known || truck["name"] == reached[0]["truck"];
    EXPECT_TRUE(known) << reached[0];
    bool lost = false;
    for (const auto& change : Named(trace, "GameStateChanged"))
        if (change["state"] == "GameOver") {
            EXPECT_EQ(change["reason"], "ZombiesReachedShelter");
            EXPECT_EQ(change["frame"], reached[0]["frame"]);
            lost = true;
        }
    EXPECT_TRUE(lost);
    EXPECT_TRUE(Named(trace, "ZombieDied").empty());
}

// The bot wins every shipped bunker level through the scope, two, three and five trucks.
class BunkerBotWins : public RunnerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BunkerBotWins, StoppingEveryTruckBeforeItReachesTheBunker) {
    const std::string level = std::to_string(GetParam());
    const auto trace =
        Play(R"({"frame": 2, "action": "debug", "command": "goto", "level": )" + level + "}\n",
             40 * 60, "--bot");
    EXPECT_TRUE(Named(trace, "BunkerReached").empty());
    std::string ending;
    for (const auto& change : Named(trace, "GameStateChanged"))
        if (change["state"] == "LevelPassed" || change["state"] == "GameOver") {
            ending = change["state"];
            break;
        }
    EXPECT_EQ(ending, "LevelPassed");
    std::set<std::string> stopped;
    for (const auto& event : Named(trace, "TruckStopped")) stopped.insert(event["truck"]);
    EXPECT_GE(stopped.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(ShippedBunkers, BunkerBotWins, ::testing::Values(16, 35, 46),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
