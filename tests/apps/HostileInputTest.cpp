// Bad content and configuration through the runner: each is reported with its
// file and place, and the game goes on; failed writes are told, not ignored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

// Most cases write a damaged file, run the game on it and look for the exact message in its error
// output. The exit codes carry the distinction: 0 when bad content is reported and play goes on, 2
// when the command line is refused, 1 when an output cannot be written.
class HostileInputTest : public RunnerTest {
protected:
    // A copy of the shipped content to damage.
    fs::path CopyContent() const {
        // The copy lies in the test's own directory, so the shipped files stay intact. Copying
        // without an overwrite option fails on files that already exist, so a second call needs
        // the old copy removed first.
        const fs::path content = m_Dir / "content";
        fs::copy(fs::path(BRISKLET_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
        return content;
    }
};

TEST_F(HostileInputTest, ANumberTooLargeInALevelIsReportedWhenPlayReachesItAndPlayGoesOn) {
    const fs::path content = CopyContent();
    std::string level = Read(content / "Levels" / "Level002.json");
    // The 13 characters replaced are exactly the key, the colon, the space and the bracket. 1e400
    // is valid JSON syntax but beyond the largest double, about 1.8e308, so the fault is one of
    // range and not of grammar.
    level.replace(level.find("\"position\": ["), 13, "\"position\": [1e400, ");
    Write("content/Levels/Level002.json", level);
    const fs::path script =
        Write("s.jsonl", R"({"frame":5,"action":"debug","command":"goto","level":2}
{"frame":20,"action":"debug","command":"goto","level":3})");
    const fs::path trace = m_Dir / "t.jsonl";
    const Outcome outcome =
        Run("--headless --frames 40 --content '" + content.string() + "' --script '" +
            script.string() + "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(outcome.Err.find("Levels/Level002.json: number out of range at line "),
              std::string::npos)
        << outcome.Err;
    const auto loads = Named(ReadTrace(trace), "LevelLoaded");
    // One load is the level the game starts with and the other is level 3; the damaged level 2
    // adds none.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads.back()["levelNumber"], 3);
}

TEST_F(HostileInputTest, ABadCatalogueIsReportedWithItsPlaceAndTheRunEndsNormally) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // The first text fails while being parsed, so its message gives a position: the number begins
    // at column 16, after the brace, the 12-character key, the colon and a space. The second
    // parses well but holds a count above 100000, so its message names the path to the value
    // instead.
    for (const Case c : {Case{R"({"LevelCount": 1e400})",
                              "LevelInfo.json: number out of range at line 1, column 16"},
                         Case{R"({"LevelCount": 60, "LastUpdated": 0, "LevelMetas": [],
                  "LevelSets": [{"Name": "Levels", "Count": 2000000000}]})",
                              "LevelSets[0].Count: expected an integer from 0 to 100000"}}) {
        SCOPED_TRACE(c.Text);
        const fs::path content = m_Dir / "content";
        // Each case starts from a fresh copy, and CopyContent could not write over the one left by
        // the case before.
        fs::remove_all(content);
        CopyContent();
        Write("content/LevelInfo.json", c.Text);
        const Outcome outcome = Run("--headless --frames 30 --content '" + content.string() + "'");
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_NE(outcome.Err.find(c.Message), std::string::npos) << outcome.Err;
    }
}

TEST_F(HostileInputTest, ARemoteFileWithANumberTooLargeIsLoggedWithItsPlaceAndPlayGoesOn) {
    // The number is on the second line, after two spaces, the 14-character key, a colon and a
    // space, hence column 19.
    const fs::path config = Write("remote.json", "{\n  \"bannerActive\": 1e400\n}");
    const fs::path trace = m_Dir / "trace.jsonl";
    const Outcome outcome = Run("--headless --frames 5 --remote-config '" + config.string() +
                                "' --trace '" + trace.string() + "'");
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(outcome.Err.find("remote.json: number out of range at line 2, column 19: 1e400"),
              std::string::npos)
        << outcome.Err;
    EXPECT_TRUE(Named(ReadTrace(trace), "RemoteConfigLoaded").empty());
    // A file that cannot be found is an error in the arguments and stops the run with 2, unlike a
    // file that is there but has bad content.
    EXPECT_EQ(Run("--headless --frames 5 --remote-config '" + (m_Dir / "none.json").string() + "'")
                  .ExitCode,
              2)
        << "a missing file is still refused";
}

TEST_F(HostileInputTest, ARemoteLevelSetOutsideTheCatalogueIsLoggedAndTheMainSetPlays) {
    // The names cover a path upwards, an absolute path, an overlong name, a wrong letter case and
    // a plain unknown name. The case matters: "levels" does not stand for "Levels".
    for (const std::string& set :
         std::vector<std::string>{"../x", "/etc", std::string(300, 'L'), "levels", "Nowhere"}) {
        SCOPED_TRACE(set.substr(0, 20));
        const nlohmann::json levelConfig = {{"LevelSet", set}, {"BonusLevelSet", set}};
        // levelConfig is a string that itself holds JSON, so the inner object is dumped to text
        // first and then escaped again by the outer dump.
        const fs::path config =
            Write("remote.json", nlohmann::json{{"levelConfig", levelConfig.dump()}}.dump());
        const fs::path trace = m_Dir / "t.jsonl";
        const Outcome outcome = Run("--headless --frames 10 --remote-config '" + config.string() +
                                    "' --trace '" + trace.string() + "'");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        // The message quotes at most 64 characters of the name, so the 300-letter one appears cut.
        EXPECT_NE(outcome.Err.find("remote LevelSet \"" + set.substr(0, 64) +
                                   "\" is not a level set of LevelInfo.json; playing \"Levels\""),
                  std::string::npos)
            << outcome.Err;
        const auto loads = Named(ReadTrace(trace), "LevelLoaded");
        // The five runs share one trace path, so a single load also shows that no lines of an
        // earlier run remain.
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0]["path"], "Levels/Level001");
    }
}

TEST_F(HostileInputTest, AHugeRemoteLevelRangeIsCutToTheLevelsThatCanExist) {
    const fs::path config = Write(
        "remote.json", nlohmann::json{{"levelConfig", R"({"LevelOrder": "2000000000-1"})"}}.dump());
    const fs::path trace = m_Dir / "t.jsonl";
    const Outcome outcome = Run("--headless --frames 10 --remote-config '" + config.string() +
                                "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(outcome.Err.find("keeps only level numbers 1 to 100000"), std::string::npos)
        << outcome.Err;
    const auto loads = Named(ReadTrace(trace), "LevelLoaded");
    ASSERT_EQ(loads.size(), 1u);
    // The range runs downwards. Of the numbers kept, 100000 to 1, the first that has a level is
    // 60.
    EXPECT_EQ(loads[0]["path"], "Levels/Level060") << "the order counts down from the last level";
}

TEST_F(HostileInputTest, AnOutputNamingTheSaveIsRefusedAndTheSaveKeepsItsCoins) {
    const fs::path script =
        Write("coins.jsonl", R"({"frame":3,"action":"debug","command":"coins","amount":777})");
    ASSERT_EQ(Run("--headless --frames 5 --script '" + script.string() + "'").ExitCode, 0);
    const fs::path save = m_Dir / "data" / "save.db";
    // The whole file is kept as bytes, so the later comparison would notice any write to it and
    // not just a changed coin count.
    const std::string saved = Read(save);
    for (const char* option : {"--trace", "--log", "--screenshot"}) {
        SCOPED_TRACE(option);
        const Outcome outcome =
            Run(std::string("--headless --frames 5 ") + option + " '" + save.string() + "'");
        EXPECT_EQ(outcome.ExitCode, 2);
        EXPECT_EQ(Read(save), saved);
    }
}

TEST_F(HostileInputTest, AFullDiskUnderTheTraceOrTheLogIsToldOnceAndFailsTheRun) {
    struct Case {
        std::string Arguments;
        const char* Message;
    };
    // An unknown level set logs an error, so the log has something to write.
    const fs::path config =
        Write("remote.json", nlohmann::json{{"levelConfig", R"({"LevelSet": "x"})"}}.dump());
    // On Linux /dev/full opens normally but fails every write as if the disk were full, so the
    // error comes up during the run and not at the start.
    for (const Case& c : {Case{"--trace /dev/full", "cannot write trace file /dev/full"},
                          Case{"--log /dev/full --remote-config '" + config.string() + "'",
                               "cannot write log file /dev/full"}}) {
        SCOPED_TRACE(c.Arguments);
        const Outcome outcome = Run("--headless --frames 300 " + c.Arguments);
        EXPECT_EQ(outcome.ExitCode, 1);
        // Every occurrence is counted, because 300 frames give many chances to repeat the message
        // and it must appear just once.
        std::size_t told = 0;
        for (auto at = outcome.Err.find(c.Message); at != std::string::npos;
             at = outcome.Err.find(c.Message, at + 1))
            ++told;
        EXPECT_EQ(told, 1u) << outcome.Err;
    }
}

}  // namespace
