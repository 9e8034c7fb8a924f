// The bot through the runner: it wins the shipped levels from a fresh data
// folder, and a seeded run replays to the byte.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "engine/store/Store.h"

namespace {

using RunnerTesting::Outcome;
namespace fs = std::filesystem;

class BotScenarioTest : public RunnerTesting::RunnerTest {
protected:
    // The trace of a bot run that goes to a level number at once and plays on
    // from there for the given seconds.
    std::vector<nlohmann::json> PlayFrom(int levelNumber, int seconds) {
        const std::string level = std::to_string(levelNumber);
        const fs::path script =
            Write("goto.jsonl",
                  R"({"frame": 2, "action": "debug", "command": "goto", "level": )" + level + "}");
        const fs::path trace = m_Dir / ("from" + level + ".jsonl");
        const Outcome outcome =
            Run("--headless --bot --seconds " + std::to_string(seconds) + " --script '" +
                script.string() + "' --trace '" + trace.string() + "'");
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        return ReadTrace(trace);
    }
};

// The zombies a shipped level places, counted in its template.
std::size_t ZombiesIn(int levelNumber) {
    // Level 8 gives "/content/Levels/Level008.json", 29 characters and a terminator, which fits
    // the 32 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "/content/Levels/Level%03d.json", levelNumber);
    const std::string text = TestSupport::ReadText(std::string(BRISKLET_SOURCE_DIR) + name);
    // The opening quote ties a match to the start of a JSON string, so each prefab reference
    // counts once.
    const std::regex zombie("\"Prefabs/Zombies/");
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), zombie), {}));
}

// Died and Targets hold names, so a repeated name counts once. Both are ordered sets, which the
// std::ranges::includes check below relies on.
struct LevelRun {
    std::set<std::string> Died;
    std::set<std::string> Targets;
    bool Passed = false;
    bool Stats = false;
};

// What happened on each level number, in the order the levels were loaded.
std::map<int, LevelRun> LevelsOf(const std::vector<nlohmann::json>& trace) {
    std::map<int, LevelRun> levels;
    // Stays null until the first LevelLoaded, and events before that are skipped. Adding entries
    // to a std::map doesn't move the existing ones, so the pointer stays valid as levels are
    // added.
    LevelRun* current = nullptr;
    for (const auto& event : trace) {
        const std::string name = event["event"];
        // Loading a level a second time returns to its existing record, so a replay adds to the
        // first attempt's names and flags.
        if (name == "LevelLoaded") current = &levels[event["levelNumber"].get<int>()];
        if (!current) continue;
        if (name == "ZombieDied") current->Died.insert(event["zombie"].get<std::string>());
        if (name == "BotTarget") current->Targets.insert(event["zombie"].get<std::string>());
        if (name == "GameStateChanged" && event["state"] == "LevelPassed") current->Passed = true;
        // Compares with the deaths seen so far, so the statistics must follow the level's last
        // ZombieDied. A later LevelStats for the same level overwrites the result.
        if (name == "LevelStats") current->Stats = event["kills"] == current->Died.size();
    }
    return levels;
}

TEST_F(BotScenarioTest, TheBotWinsTheFirstTenLevelsFromAFreshDataFolderInOneRun) {
    const fs::path trace = m_Dir / "bot.jsonl";
    const Outcome outcome = Run("--headless --bot --seconds 130 --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto levels = LevelsOf(ReadTrace(trace));
    for (int number = 1; number <= 10; ++number) {
        ASSERT_TRUE(levels.contains(number)) << "level " << number << " never loaded";
        const LevelRun& run = levels.at(number);
        EXPECT_TRUE(run.Passed) << "level " << number;
        EXPECT_TRUE(run.Stats) << "level " << number;
        EXPECT_EQ(run.Died.size(), ZombiesIn(number)) << "level " << number;
        // It only ever aimed at zombies that were there to be shot.
        EXPECT_TRUE(std::ranges::includes(run.Died, run.Targets)) << "level " << number;
    }
    EXPECT_GT(Engine::Store(m_Dir / "data" / "save.db").GetInt("CurrentLevelKey", 0), 10);
    // Every passed level paid through its reward step, claimed or declined, and
    // the saved balance is the last one credited, with any money bubble since.
    const auto events = ReadTrace(trace);
    std::set<int> multipliers;
    int claims = 0;
    int balance = 0;
    for (const auto& event : events) {
        if (event["event"] == "CoinsClaimed") {
            ++claims;
            multipliers.insert(event["multiplier"].get<int>());
            balance = event["coins"];
        }
        if (event["event"] == "MoneyBubbleBroken") balance += event["coins"].get<int>();
    }
    EXPECT_GE(claims, 10);
    EXPECT_TRUE(multipliers.contains(1) && multipliers.contains(3));
    EXPECT_EQ(Engine::Store(m_Dir / "data" / "save.db").GetInt("CoinCountKey", -1), balance);
}

// Level 26's street lies where level 27's decks stand: a level that follows
// another walks on its own ground, so the bot finds every zombie of both.
TEST_F(BotScenarioTest, TwoLevelsInOneRunEachWalkOnTheirOwnGround) {
    const auto levels = LevelsOf(PlayFrom(26, 45));
    for (int number : {26, 27}) {
        ASSERT_TRUE(levels.contains(number)) << "level " << number << " never loaded";
        EXPECT_TRUE(levels.at(number).Passed) << "level " << number;
        EXPECT_EQ(levels.at(number).Died.size(), ZombiesIn(number)) << "level " << number;
    }
}

TEST_F(BotScenarioTest, AfterALossTheBotTapsRestartAndPlaysTheLevelAgain) {
    const fs::path script =
        Write("lose.jsonl", R"({"frame": 60, "action": "debug", "command": "kill-hostages"})");
    const fs::path trace = m_Dir / "lost.jsonl";
    const Outcome outcome = Run("--headless --bot --seconds 20 --script '" + script.string() +
                                "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto events = ReadTrace(trace);
    const std::vector<std::string> walk = {"MainMenu", "Playing", "GameOver", "Loading", "Playing"};
    const auto states = States(events);
    // Guards the begin() + 5 below, which would run past the end of a shorter list.
    ASSERT_GE(states.size(), walk.size());
    // Only the first five states are compared, because the bot plays on until its 20 seconds are
    // up.
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 5), walk);
    // The same level again, which the bot then wins.
    const auto firstLevelLoads = std::ranges::count_if(events, [](const auto& event) {
        return event["event"] == "LevelLoaded" && event["levelNumber"] == 1;
    });
    // One load from the start and one from the restart; a win moves on to another number.
    EXPECT_EQ(firstLevelLoads, 2);
    // The first attempt ended in GameOver, so the pass comes from the second.
    EXPECT_TRUE(LevelsOf(events).at(1).Passed);
}

TEST_F(BotScenarioTest, AfterASecondLossOnOneLevelTheBotSkipsItByVideo) {
    const fs::path script = Write("lose2.jsonl",
                                  R"({"frame": 60, "action": "debug", "command": "kill-hostages"}
{"frame": 260, "action": "debug", "command": "kill-hostages"})");
    const fs::path trace = m_Dir / "lost2.jsonl";
    const Outcome outcome = Run("--headless --bot --seconds 30 --script '" + script.string() +
                                "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto events = ReadTrace(trace);
    std::vector<std::string> asked;
    for (const auto& event : Named(events, "AdRequested"))
        if (event["kind"] == "Rewarded") asked.push_back(event["reason"]);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "SkipLevel") << "the first loss is restarted, the second skipped";
    const auto secondLevel = std::ranges::find_if(events, [](const auto& event) {
        return event["event"] == "LevelLoaded" && event["levelNumber"] == 2;
    });
    EXPECT_NE(secondLevel, events.end());
    const auto firstLevelLoads = std::ranges::count_if(events, [](const auto& event) {
        return event["event"] == "LevelLoaded" && event["levelNumber"] == 1;
    });
    EXPECT_EQ(firstLevelLoads, 2);
}

// With coins to spend, a look into the shop from a reward screen unlocks an item,
// which is equipped and dresses the next level.
TEST_F(BotScenarioTest, TheBotBuysInTheShopWhenItCanPayAndTheNextLevelWearsIt) {
    const fs::path script = Write(
        "rich.jsonl", R"({"frame": 2, "action": "debug", "command": "coins", "amount": 5000})");
    const fs::path trace = m_Dir / "shop.jsonl";
    const Outcome outcome = Run("--headless --bot --seconds 90 --script '" + script.string() +
                                "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto events = ReadTrace(trace);
    const auto unlocked = std::ranges::find_if(
        events, [](const auto& event) { return event["event"] == "ItemUnlocked"; });
    ASSERT_NE(unlocked, events.end()) << "no unlock in the shop";
    const std::string item = (*unlocked)["item"];
    const auto equipped = std::find_if(unlocked, events.end(), [&](const auto& event) {
        return event["event"] == "ItemEquipped" && event["item"] == item;
    });
    EXPECT_NE(equipped, events.end());
    // Paid from the balance, money bubbles since its last update included.
    int balance = 0;
    const int frame = (*unlocked)["frame"];
    for (auto event = events.begin(); (*event)["frame"] < frame; ++event) {
        if ((*event)["event"] == "CoinUpdated") balance = (*event)["coins"];
        if ((*event)["event"] == "MoneyBubbleBroken") balance += (*event)["coins"].get<int>();
    }
    EXPECT_GE(balance, 5000);
    EXPECT_EQ((*unlocked)["coins"].get<int>(), balance - (*unlocked)["price"].get<int>());
    const auto closed = std::find_if(
        unlocked, events.end(), [](const auto& event) { return event["event"] == "ShopClosed"; });
    ASSERT_NE(closed, events.end());
    const auto nextLevel = std::find_if(
        closed, events.end(), [](const auto& event) { return event["event"] == "LevelLoaded"; });
    ASSERT_NE(nextLevel, events.end()) << "no level after the visit";
    EXPECT_NE(std::find_if(nextLevel, events.end(),
                           [](const auto& event) { return event["event"] == "SkinsApplied"; }),
              events.end());
}

TEST_F(BotScenarioTest, TheBotWinsFromLevelEightOnWithRocketsIntoTheGroupsAndNoHostageHurt) {
    // The run goes on through the next levels, long enough for the first group
    // the bot sees to take a rocket and for that rocket to land.
    const auto events = PlayFrom(8, 25);
    const auto levels = LevelsOf(events);
    ASSERT_TRUE(levels.contains(8));
    EXPECT_TRUE(levels.at(8).Passed);
    EXPECT_EQ(levels.at(8).Died.size(), ZombiesIn(8));
    std::size_t rockets = 0;
    std::size_t blasts = 0;
    int level = 0;
    for (const auto& event : events) {
        if (event["event"] == "LevelLoaded") level = event["levelNumber"];
        // The level still being played when the run stops may have been bitten.
        if (!levels.contains(level) || !levels.at(level).Passed) continue;
        if (event["event"] == "ShotFired" && event["gun"] == "RocketLauncher") ++rockets;
        // Every blast took zombies and spared the hostages.
        if (event["event"] == "RocketExploded") {
            ++blasts;
            EXPECT_EQ(event["hostages"], 0) << event.dump();
            EXPECT_GE(event["zombies"], 1) << event.dump();
        }
        EXPECT_NE(event["event"], "HostageDamaged") << event.dump();
    }
    EXPECT_GE(rockets, 1u);
    EXPECT_EQ(blasts, rockets);
}

TEST_F(BotScenarioTest, AStreamNeverWaitsForAZombieBehindAHostageByFiringIntoThatHostage) {
    // On level 42 the zombies walk up behind the hostage, out of sight of the M4
    // for moments at a time: the bot must hold its stream off the hostage while
    // it waits, and take another zombie that shows.
    const auto events = PlayFrom(42, 30);
    const auto m4Shots = std::ranges::count_if(events, [](const auto& event) {
        return event["event"] == "ShotFired" && event["gun"] == "M4";
    });
    EXPECT_GT(m4Shots, 10);
    for (const auto& event : events) {
        EXPECT_FALSE(event["event"] == "HostageDamaged" && event["source"] == "Bullet")
            << event.dump();
        EXPECT_FALSE(event["event"] == "BulletHit" && event["layer"] == "Hostage") << event.dump();
    }
}

TEST_F(BotScenarioTest, TwoBotRunsWithTheSameSeedWriteTheSameTrace) {
    for (const std::string skill : {"expert", "human"}) {
        SCOPED_TRACE(skill);
        std::vector<std::string> traces;
        for (const char* run : {"a", "b"}) {
            fs::remove_all(m_Dir / "data");
            const fs::path trace = m_Dir / (skill + run + ".jsonl");
            const Outcome outcome = Run("--headless --bot --bot-skill " + skill +
                                        " --seed 7 --seconds 40 --trace '" + trace.string() + "'");
            ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
            traces.push_back(Read(trace));
        }
        EXPECT_NE(traces[0].find("\"BotTarget\""), std::string::npos);
        EXPECT_NE(traces[0].find("\"LevelPassed\""), std::string::npos);
        EXPECT_TRUE(traces[0] == traces[1]) << "the two seeded runs' traces differ";
    }
}

// The human model waits a person's reaction between spotting its first zombie
// and firing at it, and takes longer over a level than the expert.
TEST_F(BotScenarioTest, TheHumanModelReactsLikeAPersonAndStillWinsTheFirstLevel) {
    std::map<std::string, double> levelTime;
    for (const std::string skill : {"expert", "human"}) {
        SCOPED_TRACE(skill);
        fs::remove_all(m_Dir / "data");
        const fs::path trace = m_Dir / (skill + ".jsonl");
        const Outcome outcome = Run("--headless --bot --bot-skill " + skill +
                                    " --seed 3 --seconds 30 --trace '" + trace.string() + "'");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto events = ReadTrace(trace);
        ASSERT_TRUE(LevelsOf(events).at(1).Passed);
        std::optional<double> spotted, fired, passed, loaded;
        for (const auto& event : events) {
            const std::string name = event["event"];
            const double time = event["time"];
            if (name == "LevelLoaded" && !loaded) loaded = time;
            if (name == "BotTarget" && !spotted) spotted = time;
            if (name == "ShotFired" && !fired) fired = time;
            if (name == "GameStateChanged" && event["state"] == "LevelPassed" && !passed)
                passed = time;
        }
        ASSERT_TRUE(loaded && passed && spotted && fired);
        if (skill == "human") {
            EXPECT_GE(*fired - *spotted, 0.2);
        }
        levelTime[skill] = *passed - *loaded;
    }
    EXPECT_GT(levelTime["human"], levelTime["expert"]);
}

}  // namespace
