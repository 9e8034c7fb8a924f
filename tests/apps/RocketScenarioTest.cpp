// The shipped rocket launcher through the runner: one rocket into a crowd.

#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

class RocketScenarioTest : public RunnerTest {};

// The launcher is picked and the pointer pressed well before frame 99, so the aim is set one frame
// before the release at 100. The remaining 100 frames leave the rocket time to fly and burst.
TEST_F(RocketScenarioTest, OneRocketIntoAGroupKillsSeveralZombiesInOneFrame) {
    // Level 8 unlocks the launcher; the crowd stands packed in rows a metre apart.
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 8}
{"frame": 10, "action": "debug", "command": "goto-path", "path": "Levels/Stress/Crowd"}
{"frame": 60, "action": "debug", "command": "select-gun", "gun": "RocketLauncher"}
{"frame": 61, "action": "pointer-down", "x": 540, "y": 900}
{"frame": 99, "action": "debug", "command": "aim-at", "zombie": "Zombie17"}
{"frame": 100, "action": "pointer-up"})",
                            200);
    // Stays null if no rocket burst, which the is_object check catches before blast is indexed;
    // indexing a null value would quietly add the key.
    nlohmann::json blast;
    int shots = 0;
    for (const auto& event : trace) {
        if (event["event"] == "ShotFired" && event["gun"] == "RocketLauncher") ++shots;
        if (event["event"] == "RocketExploded") blast = event;
    }
    ASSERT_EQ(shots, 1);
    ASSERT_TRUE(blast.is_object());
    int died = 0;
    for (const auto& event : trace)
        if (event["event"] == "ZombieDied" && event["frame"] == blast["frame"]) ++died;
    EXPECT_GE(died, 3);
    // The blast's own count may exceed the deaths of its frame, but not fall short of them.
    EXPECT_GE(blast["zombies"].get<int>(), died);
    EXPECT_EQ(blast["hostages"], 0);
    EXPECT_EQ(trace.back()["errors"], 0);
}

}  // namespace
