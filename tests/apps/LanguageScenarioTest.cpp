// The run's interface language: the device's (LC_ALL, else LANG), replaced by
// --language, and the screens' texts in it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

// The tests set the locale in their own environment, start the game from it and read the chosen
// language and the first caption back from the trace.
class LanguageScenarioTest : public RunnerTest {
protected:
    // The language and the first level caption of a short run from the main menu.
    std::pair<std::string, std::string> LanguageAndCaption(const std::string& arguments) {
        const fs::path trace = m_Dir / "t.jsonl";
        const Outcome outcome =
            Run("--headless --frames 5 " + arguments + " --trace '" + trace.string() + "'");
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto lines = ReadTrace(trace);
        const auto languages = Named(lines, "LanguageChanged");
        const auto captions = Named(lines, "LevelTextChanged");
        // These checks are EXPECT because gtest's ASSERT macros work only in functions returning
        // void. With either line missing, the empty pair returned lets the caller's comparison
        // fail without indexing an empty list.
        EXPECT_EQ(languages.size(), 1u);
        if (languages.empty() || captions.empty()) return {};
        return {languages[0]["language"], captions[0]["text"]};
    }
};

struct LanguageCase {
    const char* Locale;     // LC_ALL of the run
    const char* Arguments;  // the runner's own
    const char* Language;
    const char* Caption;
};

TEST_F(LanguageScenarioTest, TheDevicesLanguageAppliesUnlessTheRunChoosesOne) {
    // The region can decide: zh_TW gives Chinese, while zh_CN falls back to English. The last row
    // sets a locale that --language must override.
    const LanguageCase cases[] = {
        {"C.UTF-8", "", "English", "LEVEL 1"},
        {"tr_TR.UTF-8", "", "Turkish", "BÖLÜM 1"},
        {"sr_RS@latin", "", "Serbian", "NIVO 1"},
        {"zh_CN.UTF-8", "", "English", "LEVEL 1"},
        {"zh_TW.UTF-8", "", "Chinese", "第 1 關"},
        {"ar_SA.UTF-8", "--language Ukrainian", "Ukrainian", "РІВЕНЬ 1"},
    };
    // The value is copied into a string because setenv may invalidate the pointer getenv returned.
    // The checks in the loop do not end the test, so a failed case still reaches the restoring
    // call.
    const std::string saved = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    for (const LanguageCase& c : cases) {
        setenv("LC_ALL", c.Locale, 1);
        const auto [language, caption] = LanguageAndCaption(c.Arguments);
        EXPECT_EQ(language, c.Language) << c.Locale << " " << c.Arguments;
        EXPECT_EQ(caption, c.Caption) << c.Locale << " " << c.Arguments;
    }
    setenv("LC_ALL", saved.c_str(), 1);
}

TEST_F(LanguageScenarioTest, ALanguageTheGameLacksIsAUsageError) {
    const Outcome outcome = Run("--headless --frames 1 --language Klingon");
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_NE(outcome.Err.find("not a language of the game: Klingon"), std::string::npos);
}

}  // namespace
