// The game through the runner: scripted debug commands, the trace and save.db.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "engine/store/Store.h"

using namespace RunnerTesting;

namespace {

class GameScenarioTest : public RunnerTest {
protected:
    // Runs a script of debug lines and returns the trace.
    std::vector<nlohmann::json> Play(const std::string& script, int frames) {
        const fs::path scriptFile = Write("s.jsonl", script);
        const fs::path trace = m_Dir / ("t" + std::to_string(++m_Runs) + ".jsonl");
        const Outcome outcome =
            Run("--headless --frames " + std::to_string(frames) + " --script '" +
                scriptFile.string() + "' --trace '" + trace.string() + "'");
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        return ReadTrace(trace);
    }

    static std::vector<std::string> States(const std::vector<nlohmann::json>& trace) {
        std::vector<std::string> states;
        for (const auto& event : trace)
            if (event["event"] == "GameStateChanged") states.push_back(event["state"]);
        return states;
    }
    static std::vector<nlohmann::json> Loads(const std::vector<nlohmann::json>& trace) {
        std::vector<nlohmann::json> loads;
        for (const auto& event : trace)
            if (event["event"] == "LevelLoaded") loads.push_back(event);
        return loads;
    }

private:
    int m_Runs = 0;
};

TEST_F(GameScenarioTest, AnEmptyDataFolderStartsAtLevelOneInTheMainMenu) {
    const auto trace = Play("", 30);
    EXPECT_EQ(States(trace), std::vector<std::string>{"MainMenu"});
    const auto loads = Loads(trace);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["levelNumber"], 1);
    EXPECT_EQ(loads[0]["path"], "Levels/Level001");
    EXPECT_EQ(loads[0]["car"], false);
}

TEST_F(GameScenarioTest, StartPassAndContinueReachLevelTwoAndASecondRunResumesThere) {
    const auto trace = Play(R"({"frame": 10, "action": "debug", "command": "progress"}
{"frame": 20, "action": "debug", "command": "kill-zombies"}
{"frame": 100, "action": "debug", "command": "progress"})",
                            120);
    EXPECT_EQ(States(trace),
              (std::vector<std::string>{"MainMenu", "Playing", "LevelPassed", "Playing"}));
    ASSERT_EQ(Loads(trace).size(), 2u);
    EXPECT_EQ(Loads(trace)[1]["levelNumber"], 2);

    Engine::Store saved(m_Dir / "data" / "save.db");
    EXPECT_EQ(saved.GetInt("CurrentLevelKey", 0), 2);
    const auto again = Play("", 10);
    ASSERT_EQ(Loads(again).size(), 1u);
    EXPECT_EQ(Loads(again)[0]["levelNumber"], 2);
    EXPECT_EQ(States(again), std::vector<std::string>{"MainMenu"});
}

TEST_F(GameScenarioTest, AGameOverAndRestartReplayTheSameLevel) {
    const auto trace = Play(R"({"frame": 10, "action": "debug", "command": "goto", "level": 3}
{"frame": 20, "action": "debug", "command": "kill-hostages"}
{"frame": 30, "action": "debug", "command": "progress"})",
                            60);
    EXPECT_EQ(States(trace),
              (std::vector<std::string>{"MainMenu", "Playing", "GameOver", "Loading", "Playing"}));
    const auto loads = Loads(trace);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[1]["path"], "Levels/Level003");
    EXPECT_EQ(loads[2]["path"], "Levels/Level003");
}

TEST_F(GameScenarioTest, CoinsFromTheDebugCommandAreSavedButNeverGoNegative) {
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "coins", "amount": 40}
{"frame": 6, "action": "debug", "command": "coins", "amount": -50})",
                            10);
    std::vector<int> coins;
    for (const auto& event : trace)
        if (event["event"] == "CoinUpdated") coins.push_back(event["coins"]);
    EXPECT_EQ(coins, (std::vector<int>{0, 40}));
    EXPECT_EQ(Engine::Store(m_Dir / "data" / "save.db").GetInt("CoinCountKey", 0), 40);
}

TEST_F(GameScenarioTest, TheDemoWalksStartPassContinueGameOverAndRestart) {
    const Outcome outcome = Run("--headless --seconds 12 --script '" BRISKLET_SOURCE_DIR
                                "/content/Scripts/Demo.jsonl' --trace '" +
                                (m_Dir / "demo.jsonl").string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::vector<std::string> states = States(ReadTrace(m_Dir / "demo.jsonl"));
    const std::vector<std::string> walk = {"MainMenu", "Playing", "LevelPassed", "Playing",
                                           "GameOver", "Loading", "Playing"};
    ASSERT_GE(states.size(), walk.size());
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 7), walk);
}

TEST_F(GameScenarioTest, ABadDebugLineIsRefusedWithItsLine) {
    const fs::path script =
        Write("bad.jsonl", "\n{\"frame\": 2, \"action\": \"debug\", \"command\": \"coins\"}\n");
    const Outcome outcome = Run("--headless --frames 5 --script '" + script.string() + "'");
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_NE(outcome.Err.find("bad.jsonl:2:"), std::string::npos) << outcome.Err;
    EXPECT_NE(outcome.Err.find("amount"), std::string::npos) << outcome.Err;
}

// Level 9 has three hostages; left alone they are bitten one by one.
TEST_F(GameScenarioTest, ALevelLeftAloneIsBittenToAGameOverHostageByHostage) {
    const auto trace =
        Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 9})", 60 * 60);
    std::size_t firstBite = trace.size(), over = trace.size();
    std::vector<std::size_t> deaths;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const auto& event = trace[i];
        if (event["event"] == "ZombieBite" && firstBite == trace.size()) firstBite = i;
        if (event["event"] == "HostageDied") deaths.push_back(i);
        if (event["event"] == "GameStateChanged" && event["state"] == "GameOver" &&
            over == trace.size()) {
            over = i;
            EXPECT_EQ(event["reason"], "HostageDead");
        }
    }
    ASSERT_EQ(deaths.size(), 3u);
    EXPECT_LT(firstBite, deaths.front());
    EXPECT_LT(deaths.back(), over);
    ASSERT_LT(over, trace.size());
}

TEST_F(GameScenarioTest, DebugCommandsReportTheWorldAndShootALimb) {
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 1}
{"frame": 10, "action": "debug", "command": "damage-zombie", "zombie": "Zombie1", "limb": "Head", "amount": 100}
{"frame": 11, "action": "debug", "command": "report"})",
                            12);
    const auto find = [&](const char* name) {
        for (const auto& event : trace)
            if (event["event"] == name) return event;
        return nlohmann::json();
    };
    EXPECT_EQ(find("LimbSeparated")["limb"], "Head");
    const nlohmann::json report = find("WorldReport");
    ASSERT_TRUE(report.contains("zombies"));
    // The head takes at most its own 40 health off the zombie, which lives on for now.
    ASSERT_EQ(report["zombies"].size(), 2u);
    EXPECT_EQ(report["zombies"][0]["name"], "Zombie1");
    EXPECT_EQ(report["zombies"][0]["health"], 60);
    EXPECT_EQ(report["zombies"][0]["type"], "Basic");
    EXPECT_EQ(report["zombies"][0]["screen"].size(), 2u);
    ASSERT_EQ(report["hostages"].size(), 1u);
    EXPECT_EQ(report["hostages"][0]["health"], 100);
}

}  // namespace
