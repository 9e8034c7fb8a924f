// The game played through its screens' buttons, headless, as the bot plays it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "engine/store/Store.h"

using namespace RunnerTesting;

namespace {

// Plays through the menu, a level and the passed and game-over screens by pressing buttons at
// chosen frames, then checks the order of states, screens and levels in the trace. Timing carries
// the tests: frames run at 60 a second, so each press is placed before or after the moment a
// button appears or an effect is due. Values pulls one field out of the events of one kind, while
// SavedLevel and Engine::Store read what the finished run left in the save file. "progress" moves
// the game one step on: from the menu into play, from play to a pass, from a pass to the next
// level.
class ScreensScenarioTest : public RunnerTest {
protected:
    // Fields are returned as JSON text, so numbers and strings fit one list. The number 1 becomes
    // 1, but a string keeps its quotes, which is why the expected values are written as
    // R"("MainMenu")".
    static std::vector<std::string> Values(const std::vector<nlohmann::json>& trace,
                                           const std::string& event, const std::string& field) {
        std::vector<std::string> values;
        for (const auto& line : trace)
            if (line["event"] == event) values.push_back(line[field].dump());
        return values;
    }
    int SavedLevel() const {
        // Gives 0 when no level has been saved. Call it after Play, when the run has ended and let
        // go of the file.
        return Engine::Store(m_Dir / "data" / "save.db").GetInt("CurrentLevelKey", 0);
    }
};

TEST_F(ScreensScenarioTest, OnAFreshInstallTheStartButtonStartsLevelOne) {
    const auto trace =
        Play(R"({"frame": 10, "action": "button", "path": "Canvas/MainMenu/StartButton"})", 20);
    EXPECT_EQ(States(trace), (std::vector<std::string>{"MainMenu", "Playing"}));
    EXPECT_EQ(Values(trace, "ScreenShown", "screen"),
              (std::vector<std::string>{R"("MainMenu")", R"("PlayPanel")"}));
    EXPECT_EQ(Values(trace, "LevelTextChanged", "text"), std::vector<std::string>{R"("LEVEL 1")"});
}

TEST_F(ScreensScenarioTest, ContinueAfterAPassPlaysLevelTwoAndSavesIt) {
    // The no-thanks button shows after the praise (1 s) and its delay (1.5 s);
    // the coins fly for a second, and 0.2 s later the next level loads. The bare
    // defaults give level 1 the light variant.
    const auto trace =
        Play(R"({"frame": 10, "action": "button", "path": "Canvas/MainMenu/StartButton"}
{"frame": 20, "action": "debug", "command": "progress"}
{"frame": 185, "action": "button", "path": "Canvas/LevelPassed/LightMainPanel/ActualPanel/NoClaimButton"})",
             280, "--remote-config none");
    EXPECT_EQ(States(trace),
              (std::vector<std::string>{"MainMenu", "Playing", "LevelPassed", "Playing"}));
    EXPECT_EQ(Values(trace, "LevelLoaded", "levelNumber"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Values(trace, "LevelTextChanged", "text").back(), R"("LEVEL 2")");
    EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(ScreensScenarioTest, AQuickContinueEndsTheConfettiAndItsPulsesWithTheScreen) {
    // The three bursts come 0.2, 0.7 and 1.2 s after the screen opens: going on
    // at 0.33 s leaves two that must not follow into the next level.
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "vibration", "on": true}
{"frame": 10, "action": "button", "path": "Canvas/MainMenu/StartButton"}
{"frame": 20, "action": "debug", "command": "progress"}
{"frame": 40, "action": "debug", "command": "progress"})",
                            160);
    ASSERT_EQ(States(trace),
              (std::vector<std::string>{"MainMenu", "Playing", "LevelPassed", "Playing"}));
    int frameOfNextLevel = 0;
    // Keeps the frame of the last change, which the state list above has shown to be the return to
    // Playing.
    for (const auto& line : Named(trace, "GameStateChanged")) frameOfNextLevel = line["frame"];
    const auto bursts = Named(trace, "ConfettiBurst");
    // A loop over an empty list checks nothing, so at least one burst must have come.
    ASSERT_FALSE(bursts.empty());
    for (const auto& burst : bursts) EXPECT_LT(burst["frame"].get<int>(), frameOfNextLevel);
    ASSERT_FALSE(Named(trace, "Haptic").empty());
    for (const auto& pulse : Named(trace, "Haptic"))
        EXPECT_LT(pulse["frame"].get<int>(), frameOfNextLevel) << pulse.dump();
}

// A path that names no level template: missing, outside the content folder, a folder.
class BadLevelPathTest : public ScreensScenarioTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(BadLevelPathTest, IsAnErrorAndTheLevelInPlayStays) {
    // The level starts at frame 10, the bad path is tried at 30, and the report at 60 shows
    // whether the level is still there.
    const auto trace = Play(std::string(R"({"frame": 10, "action": "debug", "command": "progress"}
{"frame": 30, "action": "debug", "command": "goto-path", "path": ")") +
                                GetParam() + R"("}
{"frame": 60, "action": "debug", "command": "report"})",
                            70);
    EXPECT_EQ(States(trace), (std::vector<std::string>{"MainMenu", "Playing"}));
    // A second load, even of the same level, would mean that the one in play was replaced.
    EXPECT_EQ(Named(trace, "LevelLoaded").size(), 1u);
    const auto reports = Named(trace, "WorldReport");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0]["zombies"].empty());
    EXPECT_FALSE(reports[0]["hostages"].empty());
    // The bad path counts as one error in the summary, yet the run goes on and Play still sees
    // exit code 0.
    EXPECT_EQ(trace.back()["errors"], 1);
    EXPECT_NE(LastErr.find("goto-path"), std::string::npos) << LastErr;
}

INSTANTIATE_TEST_SUITE_P(Paths, BadLevelPathTest,
                         ::testing::Values("Levels/Level999", "../x", "Levels", "Prefabs/Hostage"));

TEST_F(ScreensScenarioTest, RestartAfterAGameOverReplaysTheSameLevel) {
    // The restart button shows a second after the game over.
    const auto trace =
        Play(R"({"frame": 10, "action": "button", "path": "Canvas/MainMenu/StartButton"}
{"frame": 20, "action": "debug", "command": "gameover"}
{"frame": 30, "action": "button", "path": "Canvas/Gameover/RestartButton"}
{"frame": 90, "action": "button", "path": "Canvas/Gameover/RestartButton"})",
             110);
    // A restart passes through Loading, while going on after a pass returns straight to Playing.
    EXPECT_EQ(States(trace),
              (std::vector<std::string>{"MainMenu", "Playing", "GameOver", "Loading", "Playing"}));
    EXPECT_EQ(Values(trace, "LevelLoaded", "path"),
              (std::vector<std::string>{R"("Levels/Level001")", R"("Levels/Level001")"}));
    // The early press is reported on standard error with the button's path.
    EXPECT_NE(LastErr.find("Canvas/Gameover/RestartButton"), std::string::npos) << LastErr;
}

TEST_F(ScreensScenarioTest, ASecondTapOnStartWhilePlayingChangesNothing) {
    // One extra press falls in the same frame as the first and another ten frames later, covering
    // both a double tap and a late one.
    const auto trace =
        Play(R"({"frame": 10, "action": "button", "path": "Canvas/MainMenu/StartButton"}
{"frame": 10, "action": "button", "path": "Canvas/MainMenu/StartButton"}
{"frame": 20, "action": "button", "path": "Canvas/MainMenu/StartButton"})",
             40);
    EXPECT_EQ(States(trace), (std::vector<std::string>{"MainMenu", "Playing"}));
    EXPECT_EQ(Values(trace, "LevelLoaded", "levelNumber").size(), 1u);
}

TEST_F(ScreensScenarioTest, WithVibrationSwitchedOnTheConfettiPulse) {
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "vibration", "on": true}
{"frame": 10, "action": "button", "path": "Canvas/MainMenu/StartButton"}
{"frame": 20, "action": "debug", "command": "progress"})",
                            140);
    EXPECT_EQ(Values(trace, "ConfettiBurst", "index"), (std::vector<std::string>{"0", "1", "2"}));
    // Round brackets make three copies of the string, one pulse for each burst.
    EXPECT_EQ(Values(trace, "Haptic", "operation"),
              std::vector<std::string>(3, R"("VibrateConfetti")"));
    // The jingle once, among the music and the voices.
    EXPECT_EQ(std::ranges::count(Values(trace, "SoundPlayed", "clip"), R"("Success")"), 1);
    // The switch must also have reached the save file; the 0 is what a missing key would give.
    EXPECT_EQ(Engine::Store(m_Dir / "data" / "save.db").GetInt("VibrationPrefKey", 0), 1);
}

TEST_F(ScreensScenarioTest, TheVibrationCommandWantsTrueOrFalse) {
    const fs::path script =
        Write("bad.jsonl", R"({"frame": 2, "action": "debug", "command": "vibration", "on": 1})");
    // Run is used instead of Play, which expects exit code 0. The script is refused because 1 is a
    // number and not a JSON boolean.
    const Outcome outcome = Run("--headless --frames 5 --script '" + script.string() + "'");
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_NE(outcome.Err.find("\"on\""), std::string::npos) << outcome.Err;
}

}  // namespace
