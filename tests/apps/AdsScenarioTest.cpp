// The ads through the runner: the pacing over real levels with an ads file and
// a remote configuration, the debug command that ends an ad, and bad ads files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

// Runs the headless runner on a generated script and checks the pacing of its ads from the JSON
// trace it writes. PassLevels builds the input, Files supplies the remote and ads settings as
// arguments, PlayWith runs the two together, and InterstitialLevels reduces the trace to level
// numbers. LastErr keeps the error output of the latest run only, so a test must read it before
// playing again.
class AdsScenarioTest : public RunnerTest {
protected:
    // The frame count has to reach past the last scripted frame. Script and trace names are fixed,
    // so a second call in one test overwrites the first's files; the returned events are
    // unaffected.
    std::vector<nlohmann::json> PlayWith(const std::string& script, int frames,
                                         const std::string& arguments) {
        const fs::path scriptFile = Write("s.jsonl", script);
        const fs::path trace = m_Dir / "t.jsonl";
        const Outcome outcome =
            Run(fmt::format("--headless --frames {} --script '{}' --trace '{}' {}", frames,
                            scriptFile.string(), trace.string(), arguments));
        // Being an EXPECT, a failed run doesn't stop here: LastErr is still set and the trace
        // still read.
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        LastErr = outcome.Err;
        return ReadTrace(trace);
    }
    // Levels passed by debug commands, one every 200 frames; an ad up at a pass
    // is ended before the game goes on, once the reward step has opened.
    static std::string PassLevels(int levels) {
        std::string script =
            R"({"frame": 100, "action": "button", "path": "Canvas/MainMenu/StartButton"})"
            "\n";
        for (int i = 0; i < levels; ++i) {
            // Level i + 1 is cleared at 200 + 200 * i, its ad ended 125 frames later and the game
            // moved on 10 after that. Six levels thus end at frame 1335, seven at 1535, inside the
            // 1500 and 1700 frames the tests play.
            const int frame = 200 + 200 * i;
            // Doubled braces come out of fmt as single JSON braces; only the three bare pairs take
            // frames.
            script += fmt::format(
                R"({{"frame": {}, "action": "debug", "command": "kill-zombies"}})"
                "\n"
                R"({{"frame": {}, "action": "debug", "command": "ad", "result": "finished"}})"
                "\n"
                R"({{"frame": {}, "action": "debug", "command": "progress"}})"
                "\n",
                frame, frame + 125, frame + 135);
        }
        return script;
    }
    // The level numbers at which an interstitial showed.
    static std::vector<int> InterstitialLevels(const std::vector<nlohmann::json>& trace) {
        std::vector<int> levels;
        int level = 0;
        for (const auto& line : trace) {
            // An ad counts for the last level loaded before it, so one shown after a pass belongs
            // to the level just passed.
            if (line["event"] == "LevelLoaded") level = line["levelNumber"];
            if (line["event"] == "AdShown" && line["kind"] == "Interstitial")
                levels.push_back(level);
        }
        return levels;
    }
    std::string Files(const std::string& remote, const std::string& ads) {
        return fmt::format("--remote-config '{}' --ads '{}'", Write("remote.json", remote).string(),
                           Write("ads.json", ads).string());
    }
};

TEST_F(AdsScenarioTest, LevelPacingTwoFromLevelTwo) {
    const auto trace =
        PlayWith(PassLevels(6), 1500,
                 Files(R"({"intersititialLevelInterval": 2, "interstitialStart": 2})", "{}"));
    EXPECT_EQ(InterstitialLevels(trace), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(Named(trace, "Summary").back()["errors"], 0);
}

TEST_F(AdsScenarioTest, AnInterstitialNotReadyAtFourComesAtFive) {
    const auto trace =
        PlayWith(PassLevels(6), 1500,
                 Files(R"({"intersititialLevelInterval": 2, "interstitialStart": 2})",
                       R"({"interstitial": {"misses": [2]}})"));
    // The second interstitial, due at 4, misses and slips to 5. The interval of two then runs from
    // 5, making the next due at 7, beyond the six levels played.
    EXPECT_EQ(InterstitialLevels(trace), (std::vector<int>{2, 5}));
    // Each one shown pauses the game until it closes.
    EXPECT_EQ(Named(trace, "AdClosed").size(), 2u);
}

TEST_F(AdsScenarioTest, ASpinIntervalOfThreeShowsTheSpinStepAfterLevelsOneFourSeven) {
    const auto trace = PlayWith(PassLevels(7), 1700, Files(R"({"spinInterval": 3})", "{}"));
    std::vector<std::string> variants;
    for (const auto& line : Named(trace, "RewardVariantShown")) variants.push_back(line["variant"]);
    EXPECT_EQ(variants, (std::vector<std::string>{"Spin", "Light", "Light", "Spin", "Light",
                                                  "Light", "Spin"}));
    // Each wheel starts with its sound.
    int spins = 0;
    for (const auto& line : Named(trace, "SoundPlayed")) spins += line["clip"] == "Spin";
    EXPECT_EQ(spins, 3);
}

TEST_F(AdsScenarioTest, AResultWithNoAdOnScreenIsIgnoredAndLogged) {
    const auto trace = PlayWith(
        R"({"frame": 100, "action": "debug", "command": "ad", "result": "finished"})", 120, "");
    EXPECT_TRUE(Named(trace, "AdClosed").empty());
    EXPECT_NE(LastErr.find("with no ad on screen is ignored"), std::string::npos) << LastErr;
}

TEST_F(AdsScenarioTest, ABadAdsFileIsReportedAndTheDefaultsPlay) {
    const fs::path fifo = m_Dir / "ads.fifo";
    ASSERT_EQ(std::system(("mkfifo '" + fifo.string() + "'").c_str()), 0);
    // The FIFO must stay last: the check after the loop reads LastErr, which by then holds only
    // the final run's output.
    for (const std::string& file :
         {Write("bad.json", R"({"rewarded": {"videoSeconds": -1, "fill": "all"}, "x": 1})")
              .string(),
          fifo.string()}) {
        const auto trace = PlayWith(R"({"frame": 10, "action": "debug", "command": "report"})", 120,
                                    "--ads '" + file + "'");
        EXPECT_NE(LastErr.find(file), std::string::npos) << LastErr;
        EXPECT_EQ(Named(trace, "BannerShown").size(), 1u);  // the defaults: every ad fills
    }
    EXPECT_NE(LastErr.find("is not a regular file"), std::string::npos) << LastErr;
}

}  // namespace
