// The JSON Lines analytics clients and their durable queue: every event lands
// in its service's file once, in order, whatever a kill or a full disk does.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/services/EventQueue.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Engine::EventQueue;
using Engine::JsonLinesAnalytics;

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    std::filesystem::path Folder() const { return m_Folder.Path() / "analytics"; }
    std::unique_ptr<JsonLinesAnalytics> Open() {
        return std::make_unique<JsonLinesAnalytics>(app, Folder());
    }
    // Parses each line, so a half-written one throws and fails the test. The ordered type keeps
    // the members as they stand in the file, which lets a test compare the text of a whole line.
    std::vector<nlohmann::ordered_json> Lines(const std::string& service) const {
        std::vector<nlohmann::ordered_json> lines;
        std::istringstream text(TestSupport::ReadText(Folder() / (service + ".jsonl")));
        for (std::string line; std::getline(text, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    // An entry of the queue's file, as a run killed before delivering it left it.
    void Queue(const std::string& service, const std::string& line) const {
        std::filesystem::create_directories(Folder());
        // The queue object is a temporary and is destroyed at the end of the statement, so the
        // database is closed again before the clients open it.
        EventQueue(Folder() / "queue.db").Push(service, line);
    }

    TestSupport::ScratchFolder m_Folder;
    Engine::App app{{1, m_Folder.Path()}};
};

// One sequence runs through all services: social gets 1 and 4, publisher 2 and attribution 3. Gaps
// within one file are therefore normal.
TEST_F(JsonLinesAnalyticsTest, EachServiceWritesItsOwnLinesInOrderWithTheirKinds) {
    auto clients = Open();
    clients->Initialize({});
    clients->LogAppEvent("StartLevel", {}, {{"Level", "3"}});
    clients->LevelCompleted(3, {{"Duration", 12.5}});
    clients->TrackEvent("h3rz9p");
    clients->LogAppEvent("RetryLevel", 2, {{"Level", 3}, {"RetryCount", 2}});

    EXPECT_EQ(Lines("social").at(0).dump(),
              R"({"seq":1,"name":"StartLevel","value":null,"params":{"Level":"3"}})");
    // The value is written as a decimal number, 2.0, while the parameters keep the kind they were
    // given: 3 here and the string "3" in the line above.
    EXPECT_EQ(Lines("social").at(1).dump(),
              R"({"seq":4,"name":"RetryLevel","value":2.0,"params":{"Level":3,"RetryCount":2}})");
    EXPECT_EQ(Lines("publisher").at(0).dump(),
              R"({"seq":2,"name":"LevelCompleted","level":3,"value":3,"params":{"Duration":12.5}})");
    EXPECT_EQ(Lines("attribution").at(0)["name"], "h3rz9p");
    EXPECT_EQ(clients->Waiting(), 0u);
    EXPECT_EQ(app.GetTrace().Count("AnalyticsEvent"), 4u);
}

TEST_F(JsonLinesAnalyticsTest, TheSocialLogTakesNothingBeforeItsClientIsInitialised) {
    auto clients = Open();
    clients->LogAppEvent("StartLevel", {}, {});
    clients->ActivateApp();
    // Neither call may even create the file. After Initialize only the later ActivateApp appears,
    // so the early calls were dropped and not held back.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "social.jsonl"));
    bool told = false;
    clients->Initialize([&] { told = true; });
    EXPECT_TRUE(told);
    clients->ActivateApp();
    EXPECT_EQ(Lines("social").size(), 1u);
}

// The file already holds numbers 1 and 2 as whole lines and a torn third one. At the start the
// clients must match the queue against it: what is there in full is not written again, the torn
// piece goes, and C is written in its place.
TEST_F(JsonLinesAnalyticsTest, WhatAKilledRunLeftQueuedIsWrittenOnceAtTheNextStart) {
    // Queued, not appended: it is appended now.
    Queue("social", R"({"name":"A","value":null,"params":{}})");
    // Queued and appended, then killed before the queue let go of it: not again.
    Queue("social", R"({"name":"B","value":null,"params":{}})");
    std::filesystem::create_directories(Folder());
    {
        std::ofstream file(Folder() / "social.jsonl");
        file << R"({"seq":1,"name":"A","value":null,"params":{}})" << '\n'
             << R"({"seq":2,"name":"B","value":null,"params":{}})" << '\n'
             << R"({"seq":3,"na)";  // torn by the kill
    }
    Queue("social", R"({"name":"C","value":null,"params":{}})");
    auto clients = Open();
    std::vector<std::string> names;
    for (const auto& line : Lines("social")) names.push_back(line["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(clients->Waiting(), 0u);
}

TEST_F(JsonLinesAnalyticsTest, AFullDiskKeepsTheEventQueuedUntilItCanBeWritten) {
    std::filesystem::create_directories(Folder());
    // Writes to /dev/full fail with "no space left on device", which gives a full disk without
    // filling one.
    std::filesystem::create_symlink("/dev/full", Folder() / "social.jsonl");
    auto clients = Open();
    clients->Initialize({});
    clients->LogAppEvent("First", {}, {});
    clients->LogAppEvent("Second", {}, {});
    EXPECT_EQ(clients->Waiting(), 2u);

    // Removes only the link, not the device, so the next write creates an ordinary file.
    std::filesystem::remove(Folder() / "social.jsonl");
    // Tries the waiting events again, as the end of a frame does. They must be written in the
    // order they were logged.
    clients->OnLateFrame(app);
    std::vector<std::string> names;
    for (const auto& line : Lines("social")) names.push_back(line["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(clients->Waiting(), 0u);
}

TEST_F(JsonLinesAnalyticsTest, AQueuePastItsBoundDropsTheOldest) {
    std::filesystem::create_directories(Folder());
    // The bound is 3, so the fourth push drops "1" and the fifth drops "2". Asking for up to 10
    // events then returns just the three that are left.
    EventQueue queue(Folder() / "queue.db", 3);
    for (const char* line : {"1", "2", "3", "4", "5"}) queue.Push("social", line);
    std::vector<std::string> kept;
    for (const auto& event : queue.Oldest(10)) kept.push_back(event.Line);
    EXPECT_EQ(kept, (std::vector<std::string>{"3", "4", "5"}));
}

// A child process logs events without end until it is killed, and the parent then opens the same
// folder as the next run would.
TEST_F(JsonLinesAnalyticsTest, AKillNineLosesNoAcceptedEventAndWritesNoneTwice) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::App childApp({1, m_Folder.Path()});
        JsonLinesAnalytics clients(childApp, Folder());
        for (int i = 1;; ++i) {
            clients.TrackEvent("e" + std::to_string(i));
            // Sent only after the twentieth TrackEvent has returned, so the parent knows that at
            // least 20 events were accepted.
            if (i == 20) (void)!write(ready[1], "r", 1);
        }
    }
    // The parent gives up its write end, so if the child dies early the read below returns 0
    // instead of waiting for ever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // Lets the child go on for a while, so that the kill lands at an arbitrary point of its work.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so it can no longer write to the files or hold the
    // queue open.
    waitpid(child, nullptr, 0);
    close(ready[0]);

    auto clients = Open();
    clients->TrackEvent("after");
    const std::vector<nlohmann::ordered_json> lines = Lines("attribution");
    // Twenty events from the child and "after" make at least 21 lines.
    ASSERT_GE(lines.size(), 21u);
    // Line i must hold event i+1, which rules out a lost, a doubled and a swapped event at once.
    // The last line is left out because it belongs to the new run.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i]["name"], "e" + std::to_string(i + 1)) << "line " << i;
    EXPECT_EQ(lines.back()["name"], "after");
    EXPECT_EQ(clients->Waiting(), 0u);
}

}  // namespace
