// The analytics collector over real HTTP: batches go to a collector on
// 127.0.0.1 that fails, stalls and recovers, and every event arrives once, in
// order, leaving the queue only when the collector acknowledged it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/services/CollectorAnalytics.h"
#include "engine/services/HttpPoster.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestCollector.h"

namespace {

using Engine::CollectorAnalytics;
using Answer = TestSupport::TestCollector::Answer;

// Short enough that a stalled request fails quickly, long enough for a loaded machine.
constexpr double TimeoutSeconds = 0.5;

// Open uses the same folder each time, so a second client in one test finds the queue the first
// one left, as a restarted game would. m_Folder is declared before app because the app is built
// from its path.
class CollectorAnalyticsTest : public ::testing::Test {
protected:
    std::unique_ptr<CollectorAnalytics> Open(const std::string& url) {
        return std::make_unique<CollectorAnalytics>(app, m_Folder.Path() / "analytics", url,
                                                    Engine::MakeCurlPoster(TimeoutSeconds));
    }
    // Delivers, as each frame does, until the collector keeps `count` events
    // and the clients took in its last answer, or 20 s have passed.
    static void DeliverUntil(CollectorAnalytics& clients,
                             const TestSupport::TestCollector& collector, std::size_t count) {
        // A steady clock does not jump when the system time is set, so the limit of 20 s holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((collector.Kept().size() < count || clients.Waiting() > 0) &&
               std::chrono::steady_clock::now() < deadline) {
            // Both conditions are needed to stop. The collector can already keep the last event
            // while its answer is still on the way, and the client lets go of that event only in a
            // later Deliver.
            clients.Deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    static std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event["name"]);
        return names;
    }

    TestSupport::ScratchFolder m_Folder;
    Engine::App app{{1, m_Folder.Path()}};
    // Stalls for 1 s, twice the 0.5 s the client waits, so the client gives up first.
    TestSupport::TestCollector collector{2 * TimeoutSeconds};
};

TEST_F(CollectorAnalyticsTest, EveryEventArrivesOnceInOrderAcrossFailuresAndAStall) {
    // Two failures, a stall longer than the client waits, then a collector that works.
    collector.SetPlan([](int request) {
        return request <= 2 ? Answer::Fail : request == 3 ? Answer::Stall : Answer::Acknowledge;
    });
    auto clients = Open(collector.Url());
    clients->Initialize(nullptr);
    std::vector<std::string> sent;
    for (int i = 1; i <= 250; ++i) {
        sent.push_back("e" + std::to_string(i));
        clients->LogAppEvent(sent.back(), i, {{"Level", std::to_string(i)}});
        // Delivers five times while events are still being logged, so requests fail while the
        // queue grows and new events must line up behind those that are tried again.
        if (i % 50 == 0) clients->Deliver();
    }
    DeliverUntil(*clients, collector, sent.size());

    const std::vector<nlohmann::json> received = collector.Received();
    // Nothing came twice: what failed or stalled was never acknowledged.
    EXPECT_EQ(Names(received), sent);
    // The numbers start at 1 and have no gaps, which would show a lost event even if the names
    // were wrong in the same way.
    for (std::size_t i = 0; i < received.size(); ++i)
        EXPECT_EQ(received[i]["seq"], i + 1) << "event " << i;
    // Index 6 is the seventh event. The level stays the string it was logged as, while the value
    // arrives as a number.
    EXPECT_EQ(received.at(6), (nlohmann::json{{"seq", 7},
                                              {"service", "social"},
                                              {"name", "e7"},
                                              {"value", 7.0},
                                              {"params", {{"Level", "7"}}}}));
    const std::vector<Answer> answers = collector.Answers();
    // Three answers fail or stall, so at least three more must follow: the 250 events do not fit
    // into fewer than three batches here. The check also guards the range of three answers taken
    // below.
    ASSERT_GE(answers.size(), 6u);
    EXPECT_EQ(std::vector<Answer>(answers.begin(), answers.begin() + 3),
              (std::vector<Answer>{Answer::Fail, Answer::Fail, Answer::Stall}));
    EXPECT_EQ(clients->Waiting(), 0u);
}

// The inner scope stands for a first run. Its clients are destroyed while the collector still
// fails, so the three events stay in the queue on disk for the next clients.
TEST_F(CollectorAnalyticsTest, EventsAcceptedWhileTheCollectorIsDownGoAtTheNextStart) {
    collector.SetPlan([](int) { return Answer::Fail; });
    {
        auto clients = Open(collector.Url());
        for (int level = 1; level <= 3; ++level) clients->LevelStarted(level, {});
        // Twenty frames of 5 ms give the failing requests time to be answered and tried again;
        // none of that may take an event out of the queue.
        for (int frame = 0; frame < 20; ++frame) {
            clients->Deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(clients->Waiting(), 3u);
    }
    EXPECT_TRUE(collector.Received().empty());

    // Must come after the scope above. Destroying the clients sends what still waits, so a working
    // collector at that point would have taken the events already and the second start would prove
    // nothing.
    collector.SetPlan([](int) { return Answer::Acknowledge; });
    auto clients = Open(collector.Url());
    // Logged after the restart, so it has to arrive behind the three older events.
    clients->CustomEvent("bonus_level_started", 4, {});
    DeliverUntil(*clients, collector, 4);
    EXPECT_EQ(Names(collector.Received()),
              (std::vector<std::string>{"LevelStarted", "LevelStarted", "LevelStarted",
                                        "bonus_level_started"}));
    EXPECT_EQ(collector.Received().back()["level"], 4);
    EXPECT_EQ(clients->Waiting(), 0u);
}

TEST_F(CollectorAnalyticsTest, ACleanExitSendsWhatStillWaits) {
    {
        auto clients = Open(collector.Url());
        // No call to Deliver follows, so these five events can reach the collector only when the
        // clients are destroyed at the end of the scope.
        for (int i = 0; i < 5; ++i) clients->TrackEvent("h3rz9p");
    }
    EXPECT_EQ(collector.Received().size(), 5u);
}

TEST(HttpUrlTest, OnlyHttpAddressesWithAHostAreTaken) {
    struct Case {
        std::string Text;
        bool Valid;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/events", true},
        {"https://collector.example/a?b=c", true},
        {"http://", false},
        {"http:///events", false},
        {"ftp://collector.example/", false},
        {"file:///etc/passwd", false},
        {"collector.example", false},
        {"http://collector.example/a b", false},
        {"http://collector.example/\r\nX-Header: 1", false},
    };
    for (const Case& test : cases) EXPECT_EQ(Engine::IsHttpUrl(test.Text), test.Valid) << test.Text;
}

TEST(CollectorSettingsTest, TheAddressIsTakenOnlyFromAnObjectWithAnHttpUrl) {
    TestSupport::ScratchFolder folder;
    struct Case {
        std::string Text;
        std::optional<std::string> Url;
    };
    const Case cases[] = {
        {R"({"url": "https://collector.example/events"})", "https://collector.example/events"},
        {R"({"url": "file:///etc/passwd"})", std::nullopt},
        {R"({"url": 8080})", std::nullopt},
        {R"({"address": "https://collector.example"})", std::nullopt},
        {R"(["https://collector.example"])", std::nullopt},
        {"{not json", std::nullopt},
    };
    // Each pass writes the same file anew. A wrong type, a wrong member name, a list and broken
    // JSON all give an empty result instead of an exception.
    for (const Case& test : cases)
        EXPECT_EQ(Engine::ReadCollectorUrl(folder.Write("analytics.json", test.Text)), test.Url)
            << test.Text;
    EXPECT_EQ(Engine::ReadCollectorUrl(folder.Path() / "none.json"), std::nullopt);
}

}  // namespace
