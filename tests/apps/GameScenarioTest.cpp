// The game through the runner: scripted debug commands, the trace and save.db.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "engine/store/Store.h"

using namespace RunnerTesting;

namespace {

class GameScenarioTest : public RunnerTest {
protected:
    // Copies the LevelLoaded events in trace order. Entry 0 is the level loaded at startup; later
    // ones come from a continue, a restart, a goto or the next-level key.
    static std::vector<nlohmann::json> Loads(const std::vector<nlohmann::json>& trace) {
        std::vector<nlohmann::json> loads;
        for (const auto& event : trace)
            if (event["event"] == "LevelLoaded") loads.push_back(event);
        return loads;
    }
};

TEST_F(GameScenarioTest, AnEmptyDataFolderStartsAtLevelOneInTheMainMenu) {
    const auto trace = Play("", 30);
    EXPECT_EQ(States(trace), std::vector<std::string>{"MainMenu"});
    const auto loads = Loads(trace);
    // The level is already loaded behind the main menu, so one load is expected although play
    // never starts.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["levelNumber"], 1);
    EXPECT_EQ(loads[0]["path"], "Levels/Level001");
    EXPECT_EQ(loads[0]["car"], false);
}

TEST_F(GameScenarioTest, StartPassAndContinueReachLevelTwoAndASecondRunResumesThere) {
    // The effect of "progress" depends on the state: at frame 10 it leaves the main menu, at frame
    // 100 it continues from the passed level. The kill at frame 20 must therefore have led to
    // LevelPassed before frame 100.
    const auto trace = Play(R"({"frame": 10, "action": "debug", "command": "progress"}
{"frame": 20, "action": "debug", "command": "kill-zombies"}
{"frame": 100, "action": "debug", "command": "progress"})",
                            120);
    EXPECT_EQ(States(trace),
              (std::vector<std::string>{"MainMenu", "Playing", "LevelPassed", "Playing"}));
    // Starting play reuses the level loaded at startup, so only the continue adds a second load.
    ASSERT_EQ(Loads(trace).size(), 2u);
    EXPECT_EQ(Loads(trace)[1]["levelNumber"], 2);

    Engine::Store saved(m_Dir / "data" / "save.db");
    EXPECT_EQ(saved.GetInt("CurrentLevelKey", 0), 2);
    // Nothing clears the data folder between the runs, so this one starts from the save the first
    // left behind.
    const auto again = Play("", 10);
    ASSERT_EQ(Loads(again).size(), 1u);
    EXPECT_EQ(Loads(again)[0]["levelNumber"], 2);
    EXPECT_EQ(States(again), std::vector<std::string>{"MainMenu"});
}

TEST_F(GameScenarioTest, AGameOverAndRestartReplayTheSameLevel) {
    // "goto" leads from the main menu straight into play, and "progress" after a game over
    // restarts the level by way of Loading.
    const auto trace = Play(R"({"frame": 10, "action": "debug", "command": "goto", "level": 3}
{"frame": 20, "action": "debug", "command": "kill-hostages"}
{"frame": 30, "action": "debug", "command": "progress"})",
                            60);
    EXPECT_EQ(States(trace),
              (std::vector<std::string>{"MainMenu", "Playing", "GameOver", "Loading", "Playing"}));
    const auto loads = Loads(trace);
    // Level 1 at startup, level 3 by the goto, then level 3 again by the restart.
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
    // The 0 is the starting balance and the 40 follows the first command. Taking 50 from 40 would
    // give -10, so that change is dropped whole: there is no third event, and the balance isn't
    // cut to 0.
    EXPECT_EQ(coins, (std::vector<int>{0, 40}));
    EXPECT_EQ(Engine::Store(m_Dir / "data" / "save.db").GetInt("CoinCountKey", 0), 40);
}

TEST_F(GameScenarioTest, TheDemoWalksStartPassContinueGameOverAndRestart) {
    // BRISKLET_SOURCE_DIR is a string literal that joins its neighbours at compile time, so no +
    // is needed around it.
    const Outcome outcome = Run("--headless --seconds 12 --script '" BRISKLET_SOURCE_DIR
                                "/content/Scripts/Demo.jsonl' --trace '" +
                                (m_Dir / "demo.jsonl").string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::vector<std::string> states = States(ReadTrace(m_Dir / "demo.jsonl"));
    const std::vector<std::string> walk = {"MainMenu", "Playing", "LevelPassed", "Playing",
                                           "GameOver", "Loading", "Playing"};
    // Guards the begin() + 7 below. States after the seventh are allowed and not compared.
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

// Loaded is wider than Stored so that a number just past the limit, such as 2147483648, would show
// up as it is and not be narrowed into a plausible one.
struct StoredLevelCase {
    int32_t Stored;
    std::vector<int64_t> Loaded;  // start, continue after a pass, the next-level key
};

TEST_F(GameScenarioTest, StoredLevelNumbersAtTheLimitsPlayPassAndStepOnWithoutWrapping) {
    // The largest number stays where it is at every step, and anything below 1 starts at level 1.
    const StoredLevelCase cases[] = {{INT32_MAX, {INT32_MAX, INT32_MAX, INT32_MAX}},
                                     {INT32_MIN, {1, 2, 3}},
                                     {0, {1, 2, 3}},
                                     {-5, {1, 2, 3}}};
    for (const StoredLevelCase& c : cases) {
        // Adds the stored number to failure messages, since all cases share the same assertions.
        SCOPED_TRACE(c.Stored);
        // Removes the previous case's save, so that each run sees only its own stored number.
        fs::remove_all(m_Dir / "data");
        {
            // The inner block ends this Store's life before the game opens the same file.
            Engine::Store store(m_Dir / "data" / "save.db");
            store.SetInt("CurrentLevelKey", c.Stored);
            ASSERT_TRUE(store.Flush());
        }
        // Each step yields one expected number. With 0 stored, startup loads 1, the continue at
        // frame 100 loads 2 and F9 at frame 130 loads 3.
        const auto trace = Play(R"({"frame": 10, "action": "debug", "command": "progress"}
{"frame": 20, "action": "debug", "command": "kill-zombies"}
{"frame": 100, "action": "debug", "command": "progress"}
{"frame": 130, "action": "key", "key": "F9"})",
                                160);
        std::vector<int64_t> loaded;
        for (const auto& load : Loads(trace)) loaded.push_back(load["levelNumber"]);
        EXPECT_EQ(loaded, c.Loaded);
        EXPECT_EQ(States(trace).back(), "Playing");
    }
}

// The shipped content with a catalogue that cannot be read.
fs::path ContentWithBrokenCatalogue(const fs::path& folder) {
    // Works on a copy, so the shipped content stays untouched.
    const fs::path content = folder / "content";
    fs::copy(BRISKLET_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    // Opening the stream empties the copied file, and the temporary closes at the end of the
    // statement, so the new text is complete before the folder is used.
    std::ofstream(content / "LevelInfo.json") << R"({"LevelCount": "many"})";
    return content;
}

TEST_F(GameScenarioTest, ACoinChangeBeforeAnyLevelLoadsAddsToTheSavedBalance) {
    {
        Engine::Store store(m_Dir / "data" / "save.db");
        // A balance other than 0 shows whether the change is added to the save or to a fresh
        // count: 777 + 5 is 782, while starting from 0 would leave 5.
        store.SetInt("CoinCountKey", 777);
        ASSERT_TRUE(store.Flush());
    }
    const fs::path content = ContentWithBrokenCatalogue(m_Dir);
    const fs::path script =
        Write("coins.jsonl", R"({"frame": 5, "action": "debug", "command": "coins", "amount": 5})");
    const Outcome outcome = Run("--headless --frames 10 --content '" + content.string() +
                                "' --script '" + script.string() + "'");
    // An unreadable catalogue is reported on the error output but doesn't end the run with a
    // failure code.
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(outcome.Err.find("LevelInfo.json"), std::string::npos) << outcome.Err;
    EXPECT_EQ(Engine::Store(m_Dir / "data" / "save.db").GetInt("CoinCountKey", 0), 782);
}

TEST_F(GameScenarioTest, BadSavedValuesAreReportedAndEveryGoodKeyIsKept) {
    const fs::path save = m_Dir / "data" / "save.db";
    {
        Engine::Store store(save);
        store.SetInt("CurrentLevelKey", 3);
        // Text under a key that is otherwise read as a number; the digits alone don't make it
        // acceptable.
        store.SetString("CoinCountKey", "777");
        store.SetString("OwnedAccessoriesKey", "Hat;");
        ASSERT_TRUE(store.Flush());
    }
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    // 4294967296 is 2^32, too large for a 32-bit integer, and cutting it to 32 bits would give a
    // believable 0. The row goes in through SQLite directly, after the flush above, because the
    // prefs table must already exist.
    ASSERT_EQ(sqlite3_exec(database, "INSERT INTO prefs VALUES('SelectedGunKey', 4294967296, NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    const fs::path trace = m_Dir / "t.jsonl";
    const Outcome outcome = Run("--headless --frames 10 --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    for (const char* key : {"\"CoinCountKey\"", "\"SelectedGunKey\""}) {
        const auto line = outcome.Err.find(key);
        ASSERT_NE(line, std::string::npos) << key << "\n" << outcome.Err;
        // Searches backwards from the key, so the save file's path must come before the key in the
        // output.
        EXPECT_NE(outcome.Err.rfind(save.string(), line), std::string::npos) << outcome.Err;
    }
    // Single bad values must not cause the whole file to be set aside.
    EXPECT_FALSE(fs::exists(m_Dir / "data" / "save.db.damaged"));
    const auto loads = Loads(ReadTrace(trace));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["levelNumber"], 3);
    // Opened only after the run, to see what the game left on disk.
    const Engine::Store after(save);
    EXPECT_EQ(after.GetString("OwnedAccessoriesKey", ""), "Hat;");
    EXPECT_EQ(after.GetString("CoinCountKey", ""), "777") << "nothing was written over it";
}

TEST_F(GameScenarioTest, ARemoteConfigurationNotDeliveredYetLeavesTheDefaultsQuietly) {
    // The value of levelConfig is itself JSON held in a string, hence the escaped quotes.
    const fs::path remote =
        Write("remote.json", R"({"levelConfig": "{\"LevelOrder\": \"60-1\"}"})");
    const fs::path trace = m_Dir / "t.jsonl";
    const Outcome outcome = Run("--headless --frames 30 --remote-config '" + remote.string() +
                                "' --remote-config-delay 600 --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    // Waiting for the configuration is no error, so the error output must be completely empty.
    EXPECT_EQ(outcome.Err, "");
    const auto events = ReadTrace(trace);
    // The trace's last line holds a summary whose "events" member is keyed by event name.
    EXPECT_FALSE(events.back()["events"].contains("RemoteConfigLoaded"));
    const auto loads = Loads(events);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["path"], "Levels/Level001");
}

// Level 9 has three hostages; left alone they are bitten one by one.
TEST_F(GameScenarioTest, ALevelLeftAloneIsBittenToAGameOverHostageByHostage) {
    // 60 * 60 is 3600 frames, a minute of play at 60 frames a second.
    const auto trace =
        Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 9})", 60 * 60);
    // trace.size() stands for "not found". It is larger than every index, so an event that never
    // came fails the order checks below.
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
    // Fatal, because front() and back() below need a list that isn't empty.
    ASSERT_EQ(deaths.size(), 3u);
    EXPECT_LT(firstBite, deaths.front());
    // The game ends only after the last of the three has died, not at the first death.
    EXPECT_LT(deaths.back(), over);
    ASSERT_LT(over, trace.size());
}

TEST_F(GameScenarioTest, DebugCommandsReportTheWorldAndShootALimb) {
    // The report is taken one frame after the damage, so it shows the zombie's health just after
    // the hit.
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 1}
{"frame": 10, "action": "debug", "command": "damage-zombie", "zombie": "Zombie1", "limb": "Head", "amount": 100}
{"frame": 11, "action": "debug", "command": "report"})",
                            12);
    // Returns the first event of that name, or a null value if there is none. Indexing that null
    // by key gives null again, so a missing event fails its comparison instead of crashing the
    // test.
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
    // The hit asked for 100, which without the cap would have left nothing; 100 - 40 leaves 60.
    EXPECT_EQ(report["zombies"][0]["health"], 60);
    EXPECT_EQ(report["zombies"][0]["type"], "Basic");
    EXPECT_EQ(report["zombies"][0]["screen"].size(), 2u);
    ASSERT_EQ(report["hostages"].size(), 1u);
    EXPECT_EQ(report["hostages"][0]["health"], 100);
}

}  // namespace
