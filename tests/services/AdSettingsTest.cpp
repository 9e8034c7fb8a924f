/*
 * Checks how ad settings are parsed from JSON, loaded from files and laid over earlier settings.
 * ParseAdSettings takes a parsed document, ReadAdSettings takes one file and the settings to start
 * from, and LoadAdSettings takes a list of files. The first two return the settings together with
 * a list of problems, so a bad member costs only itself and a bad file changes nothing. Each
 * problem text starts with the file, which the tests rely on to find the cause.
 */
#include "engine/services/AdSettings.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace Engine {
namespace {

const std::string Key(86, 'k');

TEST(AdSettingsTest, ReadsEveryMember) {
    const auto read = ParseAdSettings(nlohmann::json::parse(R"({"applicationKey": ")" + Key + R"(",
            "rewardedVideoAdUnits": ["0123456789abcdef"], "bannerAdUnits": [],
            "interstitialAdUnits": ["fedcba9876543210"], "initialize": false,
            "initializeSeconds": 2, "loadSeconds": 0.25, "seed": 9,
            "banner": {"fill": 0.5}, "interstitial": {"misses": [2, 4], "closeSeconds": 1},
            "rewarded": {"fill": 0, "videoSeconds": 7.5, "result": "skipped"}})"),
                                      "ads.json");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(read.Problems.empty()) << read.Problems.front();
    const AdSettings& s = read.Settings;
    EXPECT_EQ(s.Account.ApplicationKey, Key);
    EXPECT_EQ(s.Account.RewardedVideoAdUnits, std::vector<std::string>{"0123456789abcdef"});
    EXPECT_EQ(s.Account.InterstitialAdUnits, std::vector<std::string>{"fedcba9876543210"});
    EXPECT_FALSE(s.Initializes);
    EXPECT_FLOAT_EQ(s.InitializeSeconds, 2);
    EXPECT_FLOAT_EQ(s.LoadSeconds, 0.25f);
    EXPECT_EQ(s.Seed, 9u);
    EXPECT_FLOAT_EQ(s.Banner.Fill, 0.5f);
    EXPECT_EQ(s.Interstitial.Misses, (std::vector<int32_t>{2, 4}));
    EXPECT_FLOAT_EQ(s.InterstitialCloseSeconds, 1);
    EXPECT_FLOAT_EQ(s.Rewarded.Fill, 0);
    EXPECT_FLOAT_EQ(s.VideoSeconds, 7.5f);
    EXPECT_EQ(s.UntouchedResult, RewardedResult::Skipped);
}

// Document holds one bad member beside a good one, and Place is the path that the problem has to
// name after the file.
struct BadValue {
    const char* Document;
    const char* Place;
};

class AdSettingsBadValueTest : public ::testing::TestWithParam<BadValue> {};

// Each bad value is named with the file and its place, and the rest is read.
TEST_P(AdSettingsBadValueTest, IsReportedAndKeepsTheDefault) {
    const auto read = ParseAdSettings(nlohmann::json::parse(GetParam().Document), "ads.json");
    // Stops the test here if the count is wrong, since the next check reads the first problem.
    ASSERT_EQ(read.Problems.size(), 1u);
    EXPECT_NE(read.Problems[0].find(std::string("ads.json: ") + GetParam().Place),
              std::string::npos)
        << read.Problems[0];
    // Compares with a fresh AdSettings, so the test still holds when the shipped defaults of these
    // members change.
    const AdSettings defaults;
    EXPECT_FLOAT_EQ(read.Settings.VideoSeconds, defaults.VideoSeconds);
    EXPECT_FLOAT_EQ(read.Settings.Interstitial.Fill, defaults.Interstitial.Fill);
    EXPECT_EQ(read.Settings.UntouchedResult, defaults.UntouchedResult);
    EXPECT_TRUE(read.Settings.Initializes);
    EXPECT_TRUE(read.Settings.Account.ApplicationKey.empty());
    EXPECT_FLOAT_EQ(read.Settings.LoadSeconds, 0.25f);  // the good member beside it
}

// The bad values differ in kind: a wrong type, a number out of range, an unknown word, uppercase
// hex digits in an ad unit, and a member in the wrong place. In the last case videoSeconds is a
// known name but stands outside "rewarded", so it is reported too.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdSettingsBadValueTest,
    ::testing::Values(
        BadValue{R"({"loadSeconds": 0.25, "rewarded": {"videoSeconds": -5}})",
                 "/rewarded/videoSeconds"},
        BadValue{R"({"loadSeconds": 0.25, "rewarded": {"videoSeconds": "5"}})",
                 "/rewarded/videoSeconds"},
        BadValue{R"({"loadSeconds": 0.25, "rewarded": {"videoSeconds": 1e30}})",
                 "/rewarded/videoSeconds"},
        BadValue{R"({"loadSeconds": 0.25, "rewarded": {"result": "won"}})", "/rewarded/result"},
        BadValue{R"({"loadSeconds": 0.25, "interstitial": {"fill": 1.5}})", "/interstitial/fill"},
        BadValue{R"({"loadSeconds": 0.25, "interstitial": {"misses": [0]}})",
                 "/interstitial/misses"},
        BadValue{R"({"loadSeconds": 0.25, "banner": []})", "/banner"},
        BadValue{R"({"loadSeconds": 0.25, "initialize": 1})", "/initialize"},
        BadValue{R"({"loadSeconds": 0.25, "applicationKey": "short"})", "/applicationKey"},
        BadValue{R"({"loadSeconds": 0.25, "bannerAdUnits": ["0123456789ABCDEF"]})",
                 "/bannerAdUnits"},
        BadValue{R"({"loadSeconds": 0.25, "seed": -1})", "/seed"},
        BadValue{R"({"loadSeconds": 0.25, "videoSeconds": 3})", "/videoSeconds"}));

class AdSettingsFileTest : public ::testing::Test {
protected:
    TestSupport::ScratchFolder m_Folder;
};

// The values of a file lie over the settings before it; a file that cannot be
// read leaves them all as they were.
TEST_F(AdSettingsFileTest, LaysAFileOverTheShippedSettings) {
    // The second file names only the rewarded result, so the key can come only from the first.
    // This shows that files merge member by member and do not replace each other.
    const auto shipped = m_Folder.Write("Ads.json", R"({"applicationKey": ")" + Key + R"("})");
    const auto own = m_Folder.Write("own.json", R"({"rewarded": {"result": "failed"}})");
    const AdSettings settings = LoadAdSettings({shipped, own});
    EXPECT_EQ(settings.Account.ApplicationKey, Key);
    EXPECT_EQ(settings.UntouchedResult, RewardedResult::Failed);
}

TEST_F(AdSettingsFileTest, UnreadableFilesAreOneProblemEach) {
    AdSettings shipped;
    // A value set by the caller, so the check below can tell settings that were kept from settings
    // that were reset.
    shipped.VideoSeconds = 9;
    const auto fifo = m_Folder.Path() / "fifo";
    // Opening a FIFO for plain reading blocks until something opens it for writing, and nothing
    // here does. A reader that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // NaN is not valid JSON, so the whole file fails to parse; the list below does parse but is
    // not an object.
    const auto nan = m_Folder.Write("nan.json", R"({"rewarded": {"videoSeconds": NaN}})");
    const auto list = m_Folder.Write("list.json", "[1, 2]");
    for (const auto& file : {fifo, nan, list, m_Folder.Path() / "missing.json"}) {
        const auto read = ReadAdSettings(file, shipped);
        ASSERT_EQ(read.Problems.size(), 1u) << file;
        // Searching backwards from position 0 can match only at the start, so this means "begins
        // with the file's path".
        EXPECT_EQ(read.Problems[0].rfind(file.string() + ": ", 0), 0u) << read.Problems[0];
        EXPECT_FLOAT_EQ(read.Settings.VideoSeconds, 9) << file;
    }
}

}  // namespace
}  // namespace Engine
