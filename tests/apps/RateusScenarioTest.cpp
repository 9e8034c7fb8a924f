// The rating question played through its buttons, headless: when it comes,
// what the stars give, and the store page a good rating opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

// Builds little scripts of button taps and debug commands, runs the real game on them and checks
// the events it leaves in its trace. Script collects the lines and keeps the frame clock, Play
// hands them to the fixture's runner, and Field and StoreLinks reduce the trace to plain lists
// that compare in one line. Runs within a test share one data folder, so an answer given in one is
// still known in the next unless the test removes that folder first.
constexpr const char* Star = "Canvas/Rateus/Card/Stars/Star";
constexpr const char* Submit = "Canvas/Rateus/Card/SubmitButton";
constexpr const char* Cancel = "Canvas/Rateus/Card/CancelButton";
constexpr const char* StorePage = "market://details?id=games.brisklet.zombies";

class RateusScenarioTest : public RunnerTest {
protected:
    // One script line a frame, from frame 5 on, each 10 frames after the last.
    struct Script {
        std::string Text;
        int Frame = 5;

        // Stamps the action with the current frame, then moves the clock on, so after the call
        // Frame is 10 past the line just written. The first Tap of an empty script becomes
        // {"frame":5,"action":"button","path":"..."} and leaves Frame at 15.
        Script& Line(const std::string& action) {
            Text += R"({"frame":)" + std::to_string(Frame) + "," + action + "}\n";
            Frame += 10;
            return *this;
        }
        // Goes to the level and wins it, so that its level-passed screen opens.
        Script& Pass(int level) {
            Line(R"("action":"debug","command":"goto","level":)" + std::to_string(level));
            return Line(R"("action":"debug","command":"progress")");
        }
        Script& Tap(const std::string& path) {
            return Line(R"("action":"button","path":")" + path + R"(")");
        }
        Script& Stars(int stars) { return Tap(Star + std::to_string(stars)); }
    };

    std::vector<nlohmann::json> Play(const Script& script) {
        // The last line is at Frame - 10, so about 100 frames remain after it, enough for the 60
        // that a submitted rating waits. The qualifier is needed because this Play hides the
        // fixture's.
        return RunnerTest::Play(script.Text, script.Frame + 90);
    }
    static std::vector<int> Field(const std::vector<nlohmann::json>& trace,
                                  const std::string& event, const std::string& field) {
        std::vector<int> values;
        // The field has to be in each line of that event: operator[] on a const json object does
        // not add a missing key.
        for (const auto& line : Named(trace, event)) values.push_back(line[field]);
        return values;
    }
    static std::vector<std::string> StoreLinks(const std::vector<nlohmann::json>& trace) {
        std::vector<std::string> links;
        for (const auto& line : Named(trace, "StoreOpened")) links.push_back(line["url"]);
        return links;
    }
};

TEST_F(RateusScenarioTest, WithTheDefaultListTheQuestionComesAfterLevelsOneThirtyAndSixtyOnly) {
    Script script;
    // Listed levels are played together with their neighbours, so a question that came one level
    // early or late would show in the trace.
    for (const int level : {1, 2, 29, 30, 31, 59, 60, 61}) {
        script.Pass(level);
        // Dismissed: the question stays unanswered and comes back at the next listed level.
        script.Tap(Cancel);
    }
    const auto trace = Play(script);
    EXPECT_EQ(Field(trace, "RateUsShown", "level"), (std::vector<int>{1, 30, 60}));
    EXPECT_TRUE(Named(trace, "RateSubmitted").empty());
}

TEST_F(RateusScenarioTest, OnceARatingIsSubmittedTheQuestionNeverComesAgainNotEvenInANewRun) {
    Script first;
    // The second tap on Submit ends the thanks at once, so the rating is in before level 30 is
    // passed.
    first.Pass(1).Stars(3).Tap(Submit).Tap(Submit).Pass(30);
    const auto trace = Play(first);
    EXPECT_EQ(Field(trace, "RateUsShown", "level"), (std::vector<int>{1}));
    EXPECT_EQ(Field(trace, "RateSubmitted", "rating"), (std::vector<int>{3}));

    Script second;
    // Level 60 is on the default list, so only the answer kept in the data folder can silence the
    // question here.
    second.Pass(60);
    EXPECT_TRUE(Named(Play(second), "RateUsShown").empty());
}

TEST_F(RateusScenarioTest, FourOrFiveStarsOpenTheStorePageAndFewerDoNot) {
    struct Case {
        std::vector<int> Presses;
        int Rating;
        bool OpensStore;
    };
    const Case cases[] = {
        {{1}, 1, false},
        {{3}, 3, false},
        {{4}, 4, true},
        {{5}, 5, true},
        // The last star pressed counts: four then two lights two stars.
        {{4, 2}, 2, false},
        {{2, 4}, 4, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.Presses));
        // A rating saved by the previous case would keep the question from coming at all.
        std::filesystem::remove_all(m_Dir / "data");
        Script script;
        script.Pass(1);
        for (const int stars : test.Presses) script.Stars(stars);
        script.Tap(Submit);
        const auto trace = Play(script);
        EXPECT_EQ(Field(trace, "RateSubmitted", "rating"), std::vector<int>{test.Rating});
        EXPECT_EQ(StoreLinks(trace), test.OpensStore ? std::vector<std::string>{StorePage}
                                                     : std::vector<std::string>{});
    }
}

TEST_F(RateusScenarioTest, SubmitWaitsASecondOfThanksUnlessPressedAgainAndReportsOnce) {
    Script once;
    once.Pass(1).Stars(5).Tap(Submit);
    // Frame is already one step ahead: the tap went out at 35 and Frame is 45, so the report is
    // due at frame 95.
    const int pressedOnce = once.Frame - 10;
    const auto waited = Play(once);
    ASSERT_EQ(Named(waited, "RateSubmitted").size(), 1u);
    // A second of real time at 60 frames a second.
    EXPECT_EQ(Named(waited, "RateSubmitted")[0]["frame"].get<int>(), pressedOnce + 60);

    std::filesystem::remove_all(m_Dir / "data");
    Script twice;
    twice.Pass(1).Stars(5).Tap(Submit).Tap(Submit);
    // The taps fall on frames 35 and 45, and the report must come at 45 rather than 95.
    const int pressedAgain = twice.Frame - 10;
    const auto skipped = Play(twice);
    ASSERT_EQ(Named(skipped, "RateSubmitted").size(), 1u);
    EXPECT_EQ(Named(skipped, "RateSubmitted")[0]["frame"].get<int>(), pressedAgain);
    EXPECT_EQ(StoreLinks(skipped), std::vector<std::string>{StorePage});
    int reported = 0;
    for (const auto& line : Named(skipped, "AnalyticsEvent"))
        if (line["name"] == "RateSubmit") {
            ++reported;
            EXPECT_EQ(line["value"], 5.0);
        }
    EXPECT_EQ(reported, 1);
}

TEST_F(RateusScenarioTest, ARemoteListOfLevelsReplacesTheDefaultOneEntirely) {
    // The list is out of order and has a space after the comma, yet both levels must be
    // recognised. Levels 1, 30 and 60, from the default list, must stay silent.
    const auto config = Write("remote.json", R"({"rateUsLevels": "31, 2"})");
    Script script;
    for (const int level : {1, 2, 30, 31, 60}) script.Pass(level).Tap(Cancel);
    const auto scriptFile = Write("list.jsonl", script.Text);
    const auto trace = m_Dir / "list-trace.jsonl";
    // Run is called directly because this test's Play has no way to pass further arguments.
    const Outcome outcome = Run("--headless --frames " + std::to_string(script.Frame + 90) +
                                " --remote-config '" + config.string() + "' --script '" +
                                scriptFile.string() + "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_EQ(Field(ReadTrace(trace), "RateUsShown", "level"), (std::vector<int>{2, 31}));
}

}  // namespace
