// The shipped air strike through the runner: a lift before the lock fires
// nothing; a lock and a lift bring the plane and its salvo down on a crowd.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

class AirStrikeScenarioTest : public RunnerTest {
protected:
    // The crowd at level 18, which unlocks the strike, aimed at its middle;
    // the finger lifts at `liftFrame`.
    std::vector<nlohmann::json> Strike(int liftFrame) {
        return Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 18}
{"frame": 10, "action": "debug", "command": "goto-path", "path": "Levels/Stress/Crowd"}
{"frame": 60, "action": "debug", "command": "select-gun", "gun": "AirStrike"}
{"frame": 100, "action": "pointer-down", "x": 540, "y": 900}
{"frame": 110, "action": "debug", "command": "aim-at", "zombie": "Zombie17"}
{"frame": )" + std::to_string(liftFrame) +
                        R"(, "action": "pointer-up"})",
                    700);
    }
};

TEST_F(AirStrikeScenarioTest, ALiftBeforeTheLockFiresNothing) {
    const auto trace = Strike(200);  // a second and a half of holding, short of the two
    EXPECT_EQ(Named(trace, "AirStrikeLock").size(), 1u);
    EXPECT_TRUE(Named(trace, "ShotFired").empty());
    EXPECT_TRUE(Named(trace, "AirStrikeCalled").empty());
    EXPECT_TRUE(Named(trace, "BombExploded").empty());
    EXPECT_EQ(Named(trace, "CrosshairStatusChanged").back()["status"], "Closed");
    EXPECT_EQ(trace.back()["errors"], 0);
}

TEST_F(AirStrikeScenarioTest, ALockThenALiftBringsTheBombsDownAroundThePoint) {
    const auto trace = Strike(260);
    const auto locks = Named(trace, "AirStrikeLock");
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_EQ(locks[1]["progress"], 1);
    ASSERT_EQ(Named(trace, "ShotFired").size(), 1u);
    const auto called = Named(trace, "AirStrikeCalled");
    ASSERT_EQ(called.size(), 1u);
    const auto blasts = Named(trace, "BombExploded");
    ASSERT_EQ(blasts.size(), 6u);
    int reached = 0;
    for (const auto& blast : blasts) {
        // Aimed within 1 unit per axis of the point; a bomb coming in along +x
        // may burst on a zombie up to a body's height before its aim.
        const float dx = blast["point"][0].get<float>() - called[0]["point"][0].get<float>();
        const float dz = blast["point"][2].get<float>() - called[0]["point"][2].get<float>();
        EXPECT_LE(std::abs(dz), 1.05f);
        EXPECT_LE(dx, 1.05f);
        EXPECT_GE(dx, -1.05f - 1.9f);
        reached += blast["zombies"].get<int>();
        EXPECT_EQ(blast["hostages"], 0);
    }
    // The first bomb falls two seconds after the call.
    EXPECT_NEAR(blasts[0]["time"].get<double>() - called[0]["time"].get<double>(), 2.2, 0.3);
    EXPECT_GE(reached, 10);
    EXPECT_GE(Named(trace, "ZombieDied").size(), 10u);
    EXPECT_EQ(trace.back()["errors"], 0);
}

}  // namespace
