#pragma once
// Joins a window to an App: its events become the App's input, each frame is
// built from the scene and shown, and the App's sounds and screenshots go to
// it. Keys of its own, read from the App's input (so a script can press them
// too) and seen by the game as well: F3 shows the colliders and navigation
// mesh as lines, F12 saves a screenshot named by the clock in the data folder.
// While it lives it is the current haptics service (unless another one was
// installed first): pulses become rumbles of the window's controller. It is
// the current link opener as well, opening links with the window's system.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/Audio.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/RumbleQueue.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/LinkOpener.h"

namespace Engine {

class FrontEndDriver final : public Module,
                             FrontEndHost,
                             AudioOutput,
                             ScreenCaptureOutput,
                             LinkOpener {
public:
    ModuleRank Rank() const override { return ModuleRank::Presentation; }
    static constexpr const char* DebugViewKey = "F3";
    static constexpr const char* ScreenshotKey = "F12";

    // The window must outlive the App.
    FrontEndDriver(App& app, FrontEnd& frontEnd);
    ~FrontEndDriver() override;
    FrontEndDriver(const FrontEndDriver&) = delete;
    FrontEndDriver& operator=(const FrontEndDriver&) = delete;

    // The run loop's hook before each frame: reports the screen and passes the
    // window's events on; false once the window was closed.
    bool PumpEvents();
    // Draws the scene now at scale times the screen size and writes it as a
    // PNG; throws std::runtime_error when it cannot.
    void SaveScreenshot(const std::filesystem::path& file, int scale = 1);
    bool ShowsDebugLines() const { return m_DebugLines; }

    void OnRender(App& app) override;

private:
    void PointerDown(Vec2 position) override;
    void PointerMove(Vec2 position) override;
    void PointerUp() override;
    void KeyDown(const std::string& key) override;
    void KeyUp(const std::string& key) override;
    void Warning(const std::string& message) override;
    void Play(const std::filesystem::path& file, float volume, float pan) override;
    void PlayMusic(const std::filesystem::path& file, float volume) override;
    void SetMusicVolume(float volume) override;
    void Capture(const std::filesystem::path& file, int scale) override;
    void OpenLink(const std::string& url) override;
    void ReportScreen();

    App& m_App;
    FrontEnd& m_FrontEnd;
    bool m_DebugLines = false;
    std::vector<std::pair<std::filesystem::path, int>> m_Captures;  // written after the next frame
    RumbleQueue m_Rumbles;
};

}  // namespace Engine
