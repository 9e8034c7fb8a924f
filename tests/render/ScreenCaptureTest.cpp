/*
 * Puts a recording output in place of a drawing one and checks the paths, names and scales that
 * ScreenCapture hands to it. SetOutput has to come before Capture, because without an output the
 * request ends as a line in the log.
 */
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "tests/render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::ScreenCapture;

class RecordingOutput final : public Engine::ScreenCaptureOutput {
public:
    void Capture(const std::filesystem::path& file, int scale) override {
        Captured.emplace_back(file, scale);
    }
    std::vector<std::pair<std::filesystem::path, int>> Captured;
};

TEST(ScreenCaptureNameTest, FollowsTheDateAndTimeFormat) {
    std::tm local{};
    // A tm counts years from 1900 and months from 0, so tm_mon 2 is March. The single-digit values
    // show the padding: 9:05:03 becomes 090503.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 7;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 3;
    EXPECT_EQ(ScreenCapture::TimestampedName(local), "Screenshot_20240307-090503.png");
}

class ScreenCaptureTest : public ::testing::Test {
protected:
    // The path is the data folder that relative captures are resolved against. Nothing is written
    // there, as the output only records.
    Engine::App app{{1, "/data"}};
    RecordingOutput output;
};

TEST_F(ScreenCaptureTest, RelativeFilesLandInTheDataFolder) {
    ScreenCapture::Of(app).SetOutput(&output);
    ScreenCapture::Of(app).Capture("a.png", 2);
    // An absolute path is kept as it is, and a scale of 0 is raised to 1.
    ScreenCapture::Of(app).Capture("/tmp/b.png", 0);

    ASSERT_EQ(output.Captured.size(), 2u);
    EXPECT_EQ(output.Captured[0], std::make_pair(std::filesystem::path("/data/a.png"), 2));
    EXPECT_EQ(output.Captured[1], std::make_pair(std::filesystem::path("/tmp/b.png"), 1));
}

TEST_F(ScreenCaptureTest, ATimestampedCaptureIsNamedByTheClock) {
    ScreenCapture::Of(app).SetOutput(&output);
    ScreenCapture::Of(app).CaptureTimestamped();
    ASSERT_EQ(output.Captured.size(), 1u);
    EXPECT_EQ(output.Captured[0].first.parent_path(), "/data");
    // The real clock names the file, so only the form of the name can be checked.
    EXPECT_TRUE(IsTimestampedScreenshotName(output.Captured[0].first.filename().string()))
        << output.Captured[0].first;
}

TEST_F(ScreenCaptureTest, AHeadlessRunOnlySaysSo) {
    const Engine::Log::Capture log;
    ScreenCapture::Of(app).Capture("a.png");
    EXPECT_TRUE(log.Contains("/data/a.png: nothing is drawn in a headless run"));
}

}  // namespace
}  // namespace RenderTest
