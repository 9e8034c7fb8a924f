/*
 * Runs the file-backed remote configuration inside an App whose time the tests step by hand, so
 * deliveries can be pinned to exact frames. The service loads the file at once or after a delay,
 * then looks at it again at intervals and announces each new delivery through Loaded. A bad file
 * must be logged once and leave the earlier values in place. The fixture writes the file, installs
 * the service and records the frame of each announcement, and the tests compare those frames and
 * the values read back.
 */
#include "engine/services/FileRemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class FileRemoteConfigTest : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, so tests that run side by side do not share a
    // file. Whatever an aborted run left there is removed first.
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(name, '/', '-');  // parameterised names hold a slash
        m_Dir = fs::temp_directory_path() / ("brisklet-remote-config-" + name);
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        m_File = m_Dir / "remote.json";
        Rewrite(R"({"bannerActive": 1, "testName": "first"})");
    }
    void TearDown() override {
        // The service lives in m_App, which outlives this call, so the global pointer is cleared
        // here rather than left for the next test to find.
        RemoteConfig::SetCurrent(nullptr);
        fs::remove_all(m_Dir);
    }

    // Writes the file and moves its modification time on, so the change shows
    // even where the clock's resolution is coarse.
    void Rewrite(const std::string& text) {
        const auto before = fs::exists(m_File) ? fs::last_write_time(m_File) : fs::file_time_type();
        // The temporary stream closes at the end of this statement. The write time must be set
        // after that, or the closing write would replace it.
        std::ofstream(m_File) << text;
        // Taking the later of the two times and adding a second makes the stamp grow with each
        // rewrite. A file written at 10.0 s is stamped 11.0; rewritten at 10.2 s it gets 12.0,
        // although the clock itself is still behind the first stamp.
        fs::last_write_time(
            m_File, std::max(fs::last_write_time(m_File), before) + std::chrono::seconds(1));
    }

    FileRemoteConfig& Install(double delay = 0) {
        auto& config = m_App.Install(std::make_unique<FileRemoteConfig>(m_App, m_File, delay));
        // Subscribes only after the constructor has run. Without a delay the first load is already
        // over by then, so m_LoadedFrames records only later deliveries; with a delay it records
        // the first one too.
        m_Subscription = config.Loaded.Subscribe([this] { m_LoadedFrames.push_back(Frame()); });
        return config;
    }

    uint64_t Frame() const { return m_App.GetTime().FrameCount(); }

    // Steps until the app's own real time has passed, so the loop does not wait for the wall
    // clock. At the usual 1/60 s, one second is 60 frames.
    void RunSeconds(double seconds, float delta = 1.0f / 60) {
        const double end = m_App.GetTime().RealTime() + seconds;
        while (m_App.GetTime().RealTime() < end) m_App.Step(delta);
    }

    fs::path m_Dir;
    fs::path m_File;
    App m_App;
    std::vector<uint64_t> m_LoadedFrames;
    // Declared last, so it is destroyed before the service inside m_App and before the list its
    // callback fills.
    Subscription m_Subscription;
};

TEST_F(FileRemoteConfigTest, WithoutDelayTheValuesAreThereAtOnce) {
    const FileRemoteConfig& config = Install();
    EXPECT_EQ(RemoteConfig::Current(), &config);
    EXPECT_TRUE(config.IsCoreRunning());
    EXPECT_TRUE(config.HasConfig());
    EXPECT_EQ(config.GetString("testName", "D"), "first");
    RunSeconds(2);
    EXPECT_TRUE(m_LoadedFrames.empty()) << "an unchanged file is not delivered again";
}

// DeliveryFrame is the first frame at which the summed real time reaches Delay. For a delay of
// 0.25 s and frames of 0.1 s that is frame 3, since two frames reach only 0.2 s.
struct DelayCase {
    double Delay;
    float FrameDelta;
    float TimeScale;
    uint64_t DeliveryFrame;
};

class FileRemoteConfigDelay : public FileRemoteConfigTest,
                              public ::testing::WithParamInterface<DelayCase> {};

TEST_P(FileRemoteConfigDelay, DeliversOnTheFirstFrameWhoseRealTimeReachesTheDelay) {
    const DelayCase& c = GetParam();
    m_App.GetTime().SetTimeScale(c.TimeScale);
    const FileRemoteConfig& config = Install(c.Delay);
    EXPECT_TRUE(config.IsCoreRunning());
    // Runs ten frames past the delivery, so a second announcement would show up in the list
    // compared below.
    while (Frame() < c.DeliveryFrame + 10) {
        EXPECT_EQ(config.HasConfig(), Frame() >= c.DeliveryFrame) << "frame " << Frame();
        m_App.Step(c.FrameDelta);
    }
    EXPECT_EQ(m_LoadedFrames, std::vector<uint64_t>{c.DeliveryFrame});
    EXPECT_EQ(config.GetInt("bannerActive", -1), 1);
}

INSTANTIATE_TEST_SUITE_P(FileRemoteConfig, FileRemoteConfigDelay,
                         ::testing::Values(DelayCase{0.5, 0.1f, 1, 5}, DelayCase{0.5, 0.01f, 1, 50},
                                           DelayCase{1.0, 1.0f / 60, 1, 60},
                                           DelayCase{0.25, 0.1f, 1, 3},
                                           // Real time runs on while the game is frozen.
                                           DelayCase{0.5, 0.1f, 0, 5}));

TEST_F(FileRemoteConfigTest, AChangedFileIsDeliveredAgainWithinAboutHalfASecond) {
    const FileRemoteConfig& config = Install();
    RunSeconds(1);
    Rewrite(R"({"bannerActive": 0, "testName": "second", "spinInterval": 3})");
    const uint64_t changedAt = Frame();
    // The extra 0.05 s is three frames of slack, because a check falls on a frame and not exactly
    // on the interval.
    RunSeconds(FileRemoteConfig::CheckInterval + 0.05);
    ASSERT_EQ(m_LoadedFrames.size(), 1u);
    // 31 frames of 1/60 s are about 0.52 s. The subtraction is unsigned, so a delivery before the
    // change would give a huge number and fail as well.
    EXPECT_LE(m_LoadedFrames[0] - changedAt, 31u);
    EXPECT_EQ(config.GetString("testName", "D"), "second");
    EXPECT_EQ(config.GetInt("bannerActive", -1), 0);
    EXPECT_EQ(config.GetInt("spinInterval", -1), 3);
}

TEST_F(FileRemoteConfigTest, AChangeBeforeADelayedDeliveryIsWhatGetsDelivered) {
    const FileRemoteConfig& config = Install(3);
    RunSeconds(1);
    Rewrite(R"({"testName": "second"})");
    RunSeconds(3);
    ASSERT_EQ(m_LoadedFrames.size(), 1u);
    // Three seconds at 60 frames a second. The change after one second neither brings the delivery
    // forward nor adds a second one in the remaining second of the run.
    EXPECT_EQ(m_LoadedFrames[0], 180u);
    EXPECT_EQ(config.GetString("testName", "D"), "second");
}

struct BadReload {
    const char* Text;  // nullptr removes the file
    const char* Problem;
};

class FileRemoteConfigBadReload : public FileRemoteConfigTest,
                                  public ::testing::WithParamInterface<BadReload> {};

TEST_P(FileRemoteConfigBadReload, LogsOneErrorAndKeepsThePreviousValues) {
    const FileRemoteConfig& config = Install();
    RunSeconds(1);
    // Starts after the good first load, so only lines from the reload are counted.
    Log::Capture log;
    if (GetParam().Text) {
        Rewrite(GetParam().Text);
    } else {
        fs::remove(m_File);
    }
    // Long enough for several checks of the same bad file, which may add only one line to the log
    // between them.
    RunSeconds(3);
    EXPECT_TRUE(m_LoadedFrames.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(m_File.string() + ": " + GetParam().Problem), std::string::npos)
        << log.Lines()[0];
    EXPECT_EQ(config.GetString("testName", "D"), "first");

    // A repaired file is delivered again.
    Rewrite(R"({"testName": "repaired"})");
    RunSeconds(1);
    EXPECT_EQ(m_LoadedFrames.size(), 1u);
    EXPECT_EQ(config.GetString("testName", "D"), "repaired");
}

// The column in the number case points at the number itself: the brace is column 1, the quoted
// name takes 2 to 11, the colon is 12, the space 13, and 1e400 begins at 14. It is valid JSON but
// too large for a double.
INSTANTIATE_TEST_SUITE_P(FileRemoteConfig, FileRemoteConfigBadReload,
                         ::testing::Values(BadReload{R"({"testName": )", "malformed JSON"},
                                           BadReload{"[1, 2]", "expected a JSON object"},
                                           BadReload{"", "malformed JSON"},
                                           BadReload{"{\"testName\": 1e400}",
                                                     "number out of range at line 1, column 14"},
                                           BadReload{nullptr, "cannot read"}));

TEST_F(FileRemoteConfigTest, AnUnreadableFileIsRefusedWithOneLineNamingFileAndProblem) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "no file");
        fs::remove(m_File);
        if (folder) fs::create_directory(m_File);
        try {
            // The constructor has to throw, so the line after it is reached only when the file was
            // accepted by mistake.
            FileRemoteConfig config(m_App, m_File);
            ADD_FAILURE() << "the file was accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(m_File.string() + ": ", 0), 0u) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        // A constructor that throws runs no destructor, so the service must not have made itself
        // current before the file was found unreadable.
        EXPECT_EQ(RemoteConfig::Current(), nullptr);
        fs::remove(m_File);
    }
}

// A delivery is a delivery: a bad file at start is what a bad file later is.
TEST_P(FileRemoteConfigBadReload, AtStartIsLoggedAndPlayGoesOnWithTheDefaultsTillAGoodOne) {
    if (!GetParam().Text) return;  // a missing file at start is refused, above
    Rewrite(GetParam().Text);
    // Must exist before Install, because without a delay the file is read, and its problem logged,
    // inside the constructor.
    Log::Capture log;
    const FileRemoteConfig& config = Install();
    EXPECT_EQ(RemoteConfig::Current(), &config);
    RunSeconds(3);
    EXPECT_FALSE(config.HasConfig());
    EXPECT_TRUE(m_LoadedFrames.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(m_File.string() + ": " + GetParam().Problem), std::string::npos)
        << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("defaults"), std::string::npos) << log.Lines()[0];

    // The service that started without values keeps watching the file, so a good one is picked up
    // without a restart.
    Rewrite(R"({"testName": "repaired"})");
    RunSeconds(1);
    EXPECT_EQ(m_LoadedFrames.size(), 1u);
    EXPECT_EQ(config.GetString("testName", "D"), "repaired");
}

TEST_F(FileRemoteConfigTest, EveryDeliveryIsTraced) {
    const fs::path tracePath = m_Dir / "trace.jsonl";
    m_App.GetTrace().Open(tracePath);
    Install(0.5);
    RunSeconds(1);
    Rewrite(R"({"a": 1, "b": 2, "c": 3})");
    RunSeconds(1);
    // Closed before it is read back, so that buffered lines are in the file.
    m_App.GetTrace().Close();

    std::vector<nlohmann::json> deliveries;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "RemoteConfigLoaded") deliveries.push_back(event);
    }
    // The first delivery comes at 0.5 s, which is frame 30, with the two members SetUp wrote; the
    // second has the three members of the rewrite.
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0]["frame"], 30);
    EXPECT_EQ(deliveries[0]["path"], m_File.string());
    EXPECT_EQ(deliveries[0]["keys"], 2);
    EXPECT_EQ(deliveries[1]["keys"], 3);
}

TEST_F(FileRemoteConfigTest, DestructionClearsTheCurrentServiceOnlyIfItIsStillCurrent) {
    auto first = std::make_unique<FileRemoteConfig>(m_App, m_File);
    auto second = std::make_unique<FileRemoteConfig>(m_App, m_File);
    EXPECT_EQ(RemoteConfig::Current(), second.get());
    // The second service replaced the first as the current one, so destroying the first must leave
    // the pointer alone. Clearing it without a check would cut off a service that still runs.
    first.reset();
    EXPECT_EQ(RemoteConfig::Current(), second.get());
    second.reset();
    EXPECT_EQ(RemoteConfig::Current(), nullptr);
}

}  // namespace
}  // namespace Engine
