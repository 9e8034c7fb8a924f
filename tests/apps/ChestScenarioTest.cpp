// The chest and gun progress through the real runner: the bot plays the
// classic arrangement, where every passed level shows the chest step.

#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

using RunnerTesting::Outcome;
namespace fs = std::filesystem;

class ChestScenarioTest : public RunnerTesting::RunnerTest {};

TEST_F(ChestScenarioTest, EveryPassedLevelFillsTheChestByAFifthAndAFullOneIsOpenedByVideo) {
    const fs::path remote = Write("remote.json", R"({"lightEnd": false})");
    const fs::path trace = m_Dir / "bot.jsonl";
    const Outcome outcome = Run("--headless --bot --seconds 150 --remote-config '" +
                                remote.string() + "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto events = ReadTrace(trace);
    const auto progress = Named(events, "ChestProgress");
    ASSERT_GE(progress.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        const int passed = static_cast<int>(i) + 1;
        const float from = static_cast<float>((passed - 1) % 5) / 5;
        const float to = static_cast<float>((passed - 1) % 5 + 1) / 5;
        EXPECT_NEAR(progress[i]["from"].get<float>(), from, 1e-5f) << "level " << passed;
        EXPECT_NEAR(progress[i]["to"].get<float>(), to, 1e-5f) << "level " << passed;
        EXPECT_EQ(progress[i]["full"].get<bool>(), passed % 5 == 0) << "level " << passed;
    }
    // The bot opens a full chest by its video; the gift is a shop item.
    const auto opened = Named(events, "ChestOpened");
    ASSERT_FALSE(opened.empty());
    EXPECT_FALSE(opened.front()["item"].get<std::string>().empty());
    EXPECT_FALSE(Named(events, "GunUnlockShown").empty());
    EXPECT_FALSE(Named(events, "CoinFlightLanded").empty());
    EXPECT_EQ(events.back()["errors"], 0);
}

}  // namespace
