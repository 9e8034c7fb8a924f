/*
 * Checks how a FrontEndDriver joins a window to the app, with a fake window in place of a real
 * one. The fake keeps the host it is attached to, hands that host to a scripted callback when
 * pumped, and stores the frames, PNG saves, sounds, rumbles and links it is given. A test sets the
 * fake's fields or calls an engine service, runs a frame where one is needed, then compares Input
 * or the stored lists with what it expects. Pumping comes before stepping, so that scripted events
 * belong to the frame that follows.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Audio.h"
#include "engine/render/FrontEndDriver.h"
#include "engine/render/RumbleQueue.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Haptics.h"
#include "engine/services/LinkOpener.h"
#include "tests/render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::FrontEndDriver;
using Engine::Vec2;

// A window that records what it is given and plays back scripted events.
class FakeFrontEnd final : public Engine::FrontEnd {
public:
    void Attach(Engine::FrontEndHost& host) override { Host = &host; }
    bool PumpEvents() override {
        // The script gets the attached host by reference, so Attach must have run before a pump
        // that has a script.
        if (Events) Events(*Host);
        // A script plays for one pump only. If it stayed, each later RunFrame would press the same
        // keys again.
        Events = {};
        return Open;
    }
    Vec2 ScreenSize() const override { return Size; }
    float Dpi() const override { return ReportedDpi; }
    void Present(const Engine::Frame& frame) override { Presented.push_back(frame); }
    void SavePng(const Engine::Frame& frame, const std::filesystem::path& file) override {
        // The path leads the message, which is how the logging test can look for "x.png: cannot be
        // written".
        if (FailSaving) throw std::runtime_error(file.string() + ": cannot be written");
        // Only the path and the frame's size are kept; the size is enough to tell a scaled capture
        // from a plain one.
        Saved.emplace_back(file, frame.ScreenSize);
    }
    void PlaySound(const std::filesystem::path& file, float volume, float /*pan*/) override {
        Sounds.emplace_back(file, volume);
    }
    void PlayMusic(const std::filesystem::path& file, float /*volume*/) override { Music = file; }
    void SetMusicVolume(float /*volume*/) override {}
    void Rumble(float strength, double seconds) override {
        Rumbles.emplace_back(strength, seconds);
    }
    void OpenLink(const std::string& url) override { Links.push_back(url); }

    // Not owned, and null until Attach. The warning test uses it without pumping first, so
    // installing the driver has to attach it.
    Engine::FrontEndHost* Host = nullptr;
    std::function<void(Engine::FrontEndHost&)> Events;
    bool Open = true;
    bool FailSaving = false;
    Vec2 Size{360, 640};
    // Zero means that the window reports no density; Input is then expected to give FallbackDpi.
    float ReportedDpi = 0;
    std::vector<Engine::Frame> Presented;
    std::vector<std::pair<std::filesystem::path, Vec2>> Saved;
    std::vector<std::pair<std::filesystem::path, float>> Sounds;
    std::filesystem::path Music;
    std::vector<std::pair<float, double>> Rumbles;
    std::vector<std::string> Links;
};

class FrontEndDriverTest : public RenderFixture {
protected:
    // Pumps the window's events, then runs the frame they belong to.
    bool RunFrame() {
        // The result is kept while the frame still runs, so a closing window gets its last Step
        // before false is returned.
        const bool open = driver.PumpEvents();
        Step();
        return open;
    }

    // Declared ahead of driver because members initialise in declaration order and the driver's
    // initialiser takes this window.
    FakeFrontEnd window;
    // The app receives ownership through the unique_ptr; this is a plain reference to the
    // installed driver.
    FrontEndDriver& driver = app.Install(std::make_unique<FrontEndDriver>(app, window));
    Engine::Input& input = Engine::Input::Of(app);
};

TEST_F(FrontEndDriverTest, TheWindowsSizeAndDensityReachTheGame) {
    // Read before any frame has run, so the size must be there as soon as the driver is installed.
    EXPECT_EQ(input.ScreenSize(), Vec2(360, 640));
    EXPECT_EQ(input.Dpi(), Engine::Input::FallbackDpi);

    window.Size = {720, 1280};
    window.ReportedDpi = 326;
    RunFrame();
    EXPECT_EQ(input.ScreenSize(), Vec2(720, 1280));
    EXPECT_EQ(input.Dpi(), 326);
}

TEST_F(FrontEndDriverTest, PointerAndKeysFromTheWindowAreTheGamesInput) {
    window.Events = [](Engine::FrontEndHost& host) {
        host.PointerDown({10, 20});
        host.KeyDown("Space");
    };
    RunFrame();
    EXPECT_TRUE(input.PointerPressedThisFrame());
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
    EXPECT_TRUE(input.KeyPressedThisFrame("Space"));

    // The move comes before the release, so the released pointer is expected at the new position
    // and not at {10, 20}.
    window.Events = [](Engine::FrontEndHost& host) {
        host.PointerMove({30, 40});
        host.PointerUp();
        host.KeyUp("Space");
    };
    RunFrame();
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_EQ(input.PointerPosition(), Vec2(30, 40));
    EXPECT_FALSE(input.KeyHeld("Space"));
}

TEST_F(FrontEndDriverTest, EveryFrameIsDrawnFromTheScene) {
    AddCamera("Camera");
    AddRenderer("Box", "Default");
    RunFrame();
    RunFrame();
    ASSERT_EQ(window.Presented.size(), 2u);
    // The second frame is examined, so that a scene drawn once and not again would fail.
    EXPECT_EQ(window.Presented[1].ScreenSize, Vec2(360, 640));
    ASSERT_EQ(window.Presented[1].Cameras.size(), 1u);
    EXPECT_EQ(window.Presented[1].Cameras[0].Opaque.size(), 1u);
}

TEST_F(FrontEndDriverTest, ClosingTheWindowEndsTheRun) {
    EXPECT_TRUE(RunFrame());
    // The fake returns Open from PumpEvents, and the driver has to pass that answer on.
    window.Open = false;
    EXPECT_FALSE(RunFrame());
}

TEST_F(FrontEndDriverTest, TheDebugKeyTogglesTheDebugLines) {
    AddCamera("Camera");
    // The collider gives the debug view something to draw lines for.
    scene.CreateObject("Wall").AddComponent<Engine::BoxCollider>();
    window.Events = [](Engine::FrontEndHost& host) { host.KeyDown(FrontEndDriver::DebugViewKey); };
    RunFrame();
    EXPECT_TRUE(driver.ShowsDebugLines());
    EXPECT_FALSE(window.Presented.back().DebugLines.empty());
    // Toggling does not use the key up: the game still sees the press in the same frame.
    EXPECT_TRUE(input.KeyPressedThisFrame(FrontEndDriver::DebugViewKey));

    // The key is still down from the first script, so it has to go up before it can be pressed
    // anew.
    window.Events = [](Engine::FrontEndHost& host) {
        host.KeyUp(FrontEndDriver::DebugViewKey);
        host.KeyDown(FrontEndDriver::DebugViewKey);
    };
    RunFrame();
    EXPECT_FALSE(driver.ShowsDebugLines());
    EXPECT_TRUE(window.Presented.back().DebugLines.empty());
}

TEST_F(FrontEndDriverTest, AScriptedKeyWorksLikeARealOne) {
    // This goes into Input without any window event, so the driver has to find its debug key
    // there.
    input.KeyTap(FrontEndDriver::DebugViewKey);
    RunFrame();
    EXPECT_TRUE(driver.ShowsDebugLines());
}

TEST_F(FrontEndDriverTest, TheScreenshotKeySavesATimestampedPngInTheDataFolderAfterTheFrame) {
    window.Events = [](Engine::FrontEndHost& host) { host.KeyDown(FrontEndDriver::ScreenshotKey); };
    // Pumping and stepping are called apart here, instead of through RunFrame, to look between
    // them: the key alone saves nothing, the finished frame does.
    driver.PumpEvents();
    EXPECT_TRUE(window.Saved.empty());
    Step();

    ASSERT_EQ(window.Saved.size(), 1u);
    EXPECT_EQ(window.Saved[0].first.parent_path(), app.DataDir());
    EXPECT_TRUE(IsTimestampedScreenshotName(window.Saved[0].first.filename().string()));
    EXPECT_EQ(window.Saved[0].second, Vec2(360, 640));
}

TEST_F(FrontEndDriverTest, AScaledScreenshotIsDrawnLarger) {
    // The factor applies to both sides: 360 x 3 = 1080 and 640 x 3 = 1920.
    Engine::ScreenCapture::Of(app).Capture("big.png", 3);
    Step();
    ASSERT_EQ(window.Saved.size(), 1u);
    EXPECT_EQ(window.Saved[0].second, Vec2(1080, 1920));
}

TEST_F(FrontEndDriverTest, AScreenshotThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    window.FailSaving = true;
    // The capture has to exist before Step, which is where the failed save is logged.
    const Engine::Log::Capture log;
    Engine::ScreenCapture::Of(app).Capture("x.png");
    Step();
    EXPECT_TRUE(log.Contains("x.png: cannot be written"));
    // Asked for directly, the same failure reaches the caller as an exception instead of ending in
    // the log.
    EXPECT_THROW(driver.SaveScreenshot("y.png"), std::runtime_error);
}

TEST_F(FrontEndDriverTest, SoundsAndWarningsGoThroughTheWindow) {
    // Four bytes are enough, as the fake records the path and decodes nothing.
    folder.Write("Sounds/Shot.wav", "RIFF");
    Engine::Audio::Of(app).Play("Shot", 0.5f);
    // No frame has run since Play, so the sound must reach the window within the call.
    ASSERT_EQ(window.Sounds.size(), 1u);
    EXPECT_EQ(window.Sounds[0].first, folder.Path() / "Sounds/Shot.wav");
    Engine::Audio::Of(app).PlayMusic("Shot");
    EXPECT_EQ(window.Music, folder.Path() / "Sounds/Shot.wav");

    const Engine::Log::Capture log;
    window.Host->Warning("no sound device");
    EXPECT_TRUE(log.Contains("window: no sound device"));
}

TEST_F(FrontEndDriverTest, WhileTheWindowIsUpHapticPulsesRumbleItsController) {
    ASSERT_NE(Engine::Haptics::Current(), nullptr);
    Engine::Haptics::Current()->Play(Engine::HapticPulse::HeavyImpact);
    Engine::Haptics::Current()->Play(Engine::HapticPulse::LightImpact);
    // Both pulses were asked for before the first frame. Twenty frames of 1/60 s give a third of a
    // second for both to come out, in the order they were played.
    for (int frame = 0; frame < 20; ++frame) RunFrame();
    ASSERT_EQ(window.Rumbles.size(), 2u);
    EXPECT_FLOAT_EQ(window.Rumbles[0].first,
                    Engine::RumbleOf(Engine::HapticPulse::HeavyImpact).Strength);
    EXPECT_FLOAT_EQ(window.Rumbles[1].first,
                    Engine::RumbleOf(Engine::HapticPulse::LightImpact).Strength);
}

TEST_F(FrontEndDriverTest, WhileTheWindowIsUpLinksOpenWithItsSystem) {
    ASSERT_NE(Engine::LinkOpener::Current(), nullptr);
    Engine::LinkOpener::Current()->OpenLink("market://details?id=games.example");
    EXPECT_EQ(window.Links, (std::vector<std::string>{"market://details?id=games.example"}));
}

TEST(FrontEndDriverHapticsTest, AGoneWindowLeavesNoHapticsNorLinkOpenerBehind) {
    // Declared outside the block so that it outlives the app and the driver, which holds on to it.
    FakeFrontEnd window;
    {
        Engine::App app;
        app.Install(std::make_unique<FrontEndDriver>(app, window));
        EXPECT_NE(Engine::Haptics::Current(), nullptr);
        EXPECT_NE(Engine::LinkOpener::Current(), nullptr);
    }
    // The app's end has to clear both current services, or later callers would reach a driver that
    // is gone.
    EXPECT_EQ(Engine::Haptics::Current(), nullptr);
    EXPECT_EQ(Engine::LinkOpener::Current(), nullptr);
}

}  // namespace
}  // namespace RenderTest
