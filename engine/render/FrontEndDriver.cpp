/*
 * Forwards calls both ways between the App's modules and the window, holding only the debug
 * switch, the waiting screenshots and the rumble queue itself. PumpEvents comes before a frame so
 * that input and screen size are current; OnRender then shows the frame, passes on a due rumble
 * and writes the waiting screenshots.
 */
#include "engine/render/FrontEndDriver.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/FrameBuilder.h"

namespace Engine {

FrontEndDriver::FrontEndDriver(App& app, FrontEnd& frontEnd) : m_App(app), m_FrontEnd(frontEnd) {
    m_FrontEnd.Attach(*this);
    Audio::Of(app).SetOutput(this);
    ScreenCapture::Of(app).SetOutput(this);
    if (!Haptics::Current()) Haptics::SetCurrent(&m_Rumbles);
    if (!LinkOpener::Current()) LinkOpener::SetCurrent(this);
    // Gives Input the real screen size at once, before the first PumpEvents.
    ReportScreen();
}

// Comparing with its own objects first leaves a service that someone else installed in place.
FrontEndDriver::~FrontEndDriver() {
    if (Haptics::Current() == &m_Rumbles) Haptics::SetCurrent(nullptr);
    if (LinkOpener::Current() == this) LinkOpener::SetCurrent(nullptr);
}

void FrontEndDriver::OpenLink(const std::string& url) {
    m_FrontEnd.OpenLink(url);
}

void FrontEndDriver::ReportScreen() {
    Input& input = Input::Of(m_App);
    input.SetScreenSize(m_FrontEnd.ScreenSize());
    input.SetReportedDpi(m_FrontEnd.Dpi());
    input.SetSafeInsets(m_FrontEnd.SafeInsets());
}

bool FrontEndDriver::PumpEvents() {
    const bool open = m_FrontEnd.PumpEvents();
    // Reported after the events, so a resize among them already counts for the coming frame.
    ReportScreen();
    return open;
}

void FrontEndDriver::SaveScreenshot(const std::filesystem::path& file, int scale) {
    // A scale below 1 counts as 1; scale 2 on an 800x600 screen builds a 1600x1200 frame.
    const Vec2 size = m_FrontEnd.ScreenSize() * static_cast<float>(std::max(scale, 1));
    m_FrontEnd.SavePng(BuildFrame(m_App, size, m_DebugLines), file);
}

void FrontEndDriver::OnRender(App& app) {
    // The keys are read as the game reads them, so scripted presses work alike.
    const Input& input = Input::Of(app);
    // Read before the frame is built, so the switch shows in this very frame.
    if (input.KeyPressedThisFrame(DebugViewKey)) m_DebugLines = !m_DebugLines;
    if (input.KeyPressedThisFrame(ScreenshotKey)) ScreenCapture::Of(app).CaptureTimestamped();

    m_FrontEnd.Present(BuildFrame(app, m_FrontEnd.ScreenSize(), m_DebugLines));
    if (const Rumble rumble = m_Rumbles.Update(app.GetTime().RealTime()); rumble.Seconds > 0)
        m_FrontEnd.Rumble(rumble.Strength, rumble.Seconds);
    // The exchange empties the queue before any file is written, so a capture added meanwhile
    // waits for the next frame and cannot disturb the loop. A failed one is logged and dropped,
    // and the rest are still written.
    for (const auto& [file, scale] : std::exchange(m_Captures, {})) {
        try {
            SaveScreenshot(file, scale);
            Log::Info("screenshot saved to {}", file.string());
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
}

void FrontEndDriver::PointerDown(Vec2 position) {
    Input::Of(m_App).PointerDown(position);
}

void FrontEndDriver::PointerMove(Vec2 position) {
    Input::Of(m_App).PointerMove(position);
}

void FrontEndDriver::PointerUp() {
    Input::Of(m_App).PointerUp();
}

void FrontEndDriver::KeyDown(const std::string& key) {
    Input::Of(m_App).KeyDown(key);
}

void FrontEndDriver::KeyUp(const std::string& key) {
    Input::Of(m_App).KeyUp(key);
}

void FrontEndDriver::Warning(const std::string& message) {
    Log::Warning("window: {}", message);
}

void FrontEndDriver::Play(const std::filesystem::path& file, float volume, float pan) {
    m_FrontEnd.PlaySound(file, volume, pan);
}

void FrontEndDriver::PlayMusic(const std::filesystem::path& file, float volume) {
    m_FrontEnd.PlayMusic(file, volume);
}

void FrontEndDriver::SetMusicVolume(float volume) {
    m_FrontEnd.SetMusicVolume(volume);
}

void FrontEndDriver::Capture(const std::filesystem::path& file, int scale) {
    m_Captures.emplace_back(file, scale);
}

}  // namespace Engine
