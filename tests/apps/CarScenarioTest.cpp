// The driving levels through the runner: with bonus levels every third level
// from the second on, levels 3 and 6 are the first two driving levels; the bot
// drives each to its finish, and the car's speed doubles once a stage is clear.

#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

class CarScenarioTest : public RunnerTest {
protected:
    // The bot plays driving level `drivingLevel` for `seconds`.
    std::vector<nlohmann::json> Drive(int drivingLevel, int seconds) {
        const auto config = Write("bonus.json", R"({"bonusLevelStart": 2, "bonusLevelInterval": 3})");
        const int levelNumber = 3 * drivingLevel;
        return Play(R"({"frame": 2, "action": "debug", "command": "goto", "level": )" +
                        std::to_string(levelNumber) + "}\n",
                    seconds * 60, "--bot --remote-config '" + config.string() + "'");
    }
    // The first LevelPassed or GameOver after the driving level loaded.
    static std::string Ending(const std::vector<nlohmann::json>& trace) {
        for (const auto& change : Named(trace, "GameStateChanged"))
            if (change["frame"].get<int>() > 2 &&
                (change["state"] == "LevelPassed" || change["state"] == "GameOver"))
                return change["state"];
        return "";
    }
};

class CarBotWins : public CarScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(CarBotWins, DrivingToTheFinishOnce) {
    const auto trace = Drive(GetParam(), 45);
    const auto loaded = Named(trace, "LevelLoaded");
    ASSERT_GE(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]["path"], "SkarnDrivingLevels/Level00" + std::to_string(GetParam()));
    EXPECT_EQ(loaded[1]["car"], true);
    EXPECT_EQ(Ending(trace), "LevelPassed");
    EXPECT_EQ(Named(trace, "CarFinished").size(), 1u);
    EXPECT_TRUE(Named(trace, "CarExploded").empty());
    EXPECT_EQ(trace.back()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedDrivingLevels, CarBotWins, ::testing::Values(1),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

TEST_F(CarScenarioTest, AClearedStageDoublesTheSpeedUntilTheNextStageBegins) {
    const auto trace = Drive(1, 30);
    const auto limits = Named(trace, "CarSpeedLimit");
    const auto stages = Named(trace, "CarStageEntered");
    ASSERT_GE(limits.size(), 3u);
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(limits[0]["speed"], 5.0);
    EXPECT_EQ(limits[1]["speed"], 10.0);
    EXPECT_LT(limits[1]["frame"].get<int>(), stages[0]["frame"].get<int>());
    // Back to the cruise speed as the second stage begins.
    EXPECT_EQ(limits[2]["speed"], 5.0);
    EXPECT_LE(limits[2]["frame"].get<int>() - stages[0]["frame"].get<int>(), 2);
    EXPECT_EQ(stages[0]["stage"], 2);
}

TEST_F(CarScenarioTest, AStopAreaHoldsTheCarUntilTheBotKnocksOutItsBarricade) {
    // Left alone, the car waits at the second stage's barricade, 84 m along the road.
    const auto config = Write("bonus.json", R"({"bonusLevelStart": 2, "bonusLevelInterval": 3})");
    const auto idle = Play(R"({"frame": 2, "action": "debug", "command": "goto", "level": 3}
{"frame": 1000, "action": "debug", "command": "report"}
{"frame": 1400, "action": "debug", "command": "report"}
)",
                           1401, "--remote-config '" + config.string() + "'");
    const auto reports = Named(idle, "WorldReport");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["car"]["stage"], 2);
    EXPECT_EQ(reports[0]["car"]["speed"], 0.0);
    EXPECT_LT(reports[0]["car"]["distance"].get<float>(), 84);
    EXPECT_EQ(reports[1]["car"]["distance"], reports[0]["car"]["distance"]);

    // The bot knocks a block out, and only then does the car go on into the third stage.
    const auto trace = Drive(1, 30);
    int knocked = 0;
    for (const auto& hit : Named(trace, "BulletHit"))
        if (hit["layer"] == "RoadBarricade" && knocked == 0) knocked = hit["frame"];
    int third = 0;
    for (const auto& stage : Named(trace, "CarStageEntered"))
        if (stage["stage"] == 3) third = stage["frame"];
    ASSERT_GT(knocked, 0);
    EXPECT_GT(third, knocked);
}

// The shipped tuning puts the driving level at level 11; the bare defaults have none.
struct ShippedCase {
    const char* Arguments;
    const char* Path;
};

class ShippedBonusLevel : public RunnerTest, public ::testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedBonusLevel, LevelElevenIsTheDrivingLevelOnlyWithTheShippedTuning) {
    const auto trace = Play(R"({"frame": 2, "action": "debug", "command": "goto", "level": 11})"
                            "\n",
                            10, GetParam().Arguments);
    const auto loaded = Named(trace, "LevelLoaded");
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back()["levelNumber"], 11);
    EXPECT_EQ(loaded.back()["path"], GetParam().Path);
    EXPECT_EQ(loaded.back()["car"], std::string(GetParam().Path).starts_with("Skarn"));
}

INSTANTIATE_TEST_SUITE_P(Tunings, ShippedBonusLevel,
                         ::testing::Values(ShippedCase{"", "SkarnDrivingLevels/Level001"},
                                           ShippedCase{"--remote-config none", "Levels/Level011"}));

}  // namespace
