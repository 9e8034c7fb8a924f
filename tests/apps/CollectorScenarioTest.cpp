// The runner sending its analytics to a collector on 127.0.0.1 that fails for
// a while, with a kill -9 of the game in the middle: every event of both runs
// arrives once, in order.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "RunnerFixture.h"
#include "engine/services/EventQueue.h"
#include "tests/support/TestCollector.h"

extern char** environ;

using namespace RunnerTesting;
using Answer = TestSupport::TestCollector::Answer;

namespace {

// Levels started and won one after another, each a handful of events.
std::string PassingLevels(int first, int count) {
    std::string script;
    int frame = 10;
    for (int level = first; level < first + count; ++level) {
        script += R"({"frame":)" + std::to_string(frame) +
                  R"(,"action":"debug","command":"goto","level":)" + std::to_string(level) + "}\n";
        script += R"({"frame":)" + std::to_string(frame + 10) +
                  R"(,"action":"debug","command":"progress"})" + "\n";
        frame += 30;
    }
    return script;
}

class CollectorScenarioTest : public RunnerTest {};

TEST_F(CollectorScenarioTest, EveryEventArrivesOnceInOrderAcrossFailuresAndAKillNine) {
    TestSupport::TestCollector collector;
    // The first batch goes through; then the collector fails until the game is killed.
    collector.SetPlan(
        [](int request) { return request == 1 ? Answer::Acknowledge : Answer::Fail; });
    const std::string url = collector.Url();

    // The first run plays in real time, so that the kill comes in the middle of it.
    const fs::path firstScript = Write("first.jsonl", PassingLevels(1, 20));
    const std::string dataDir = (m_Dir / "data").string();
    const std::string scriptArg = firstScript.string();
    std::vector<std::string> arguments = {BRISKLET_RUNNER,
                                          "--headless",
                                          "--realtime",
                                          "--seconds",
                                          "30",
                                          "--data-dir",
                                          dataDir,
                                          "--script",
                                          scriptArg,
                                          "--analytics-url",
                                          url,
                                          "--log",
                                          (m_Dir / "first.log").string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, BRISKLET_RUNNER, nullptr, nullptr, argv.data(), environ), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::size_t beforeRecovery = collector.Kept().size();
    EXPECT_GT(beforeRecovery, 0u);

    // The collector is back; a second run sends what the first left and its own.
    collector.SetPlan([](int) { return Answer::Acknowledge; });
    const fs::path secondScript = Write("second.jsonl", PassingLevels(30, 3));
    const fs::path trace = m_Dir / "second.jsonl.trace";
    const Outcome outcome = Run("--headless --frames 120 --analytics-url '" + url + "' --script '" +
                                secondScript.string() + "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    const std::vector<nlohmann::json> kept = collector.Kept();
    ASSERT_GT(kept.size(), beforeRecovery);
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i]["seq"], i + 1) << "an event is missing or out of order";
    // Anything the collector got twice is the same event sent again, never another.
    for (const nlohmann::json& event : collector.Received())
        EXPECT_EQ(event, kept.at(event["seq"].get<std::size_t>() - 1));
    // The second run's own events close the list, as its trace has them.
    std::vector<std::string> traced;
    for (const auto& line : Named(ReadTrace(trace), "AnalyticsEvent"))
        traced.push_back(line["name"]);
    ASSERT_FALSE(traced.empty());
    // The killed run left events queued, which the second run sent first.
    ASSERT_GT(kept.size(), beforeRecovery + traced.size());
    std::vector<std::string> last;
    for (std::size_t i = kept.size() - traced.size(); i < kept.size(); ++i)
        last.push_back(kept[i]["name"]);
    EXPECT_EQ(last, traced);
    EXPECT_EQ(Engine::EventQueue(m_Dir / "data" / "analytics" / "collector.db").Size(), 0u);
}

TEST_F(CollectorScenarioTest, AnAddressThatIsNotHttpIsRefused) {
    for (const char* url : {"file:///etc/passwd", "collector.example", "http://"}) {
        const Outcome outcome =
            Run(std::string("--headless --frames 1 --analytics-url '") + url + "'");
        EXPECT_EQ(outcome.ExitCode, 2) << url;
        EXPECT_NE(outcome.Err.find("--analytics-url"), std::string::npos) << outcome.Err;
    }
}

}  // namespace
