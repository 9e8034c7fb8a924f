#pragma once
// Screenshots as game code asks for them: a PNG of the next drawn frame at
// Scale times the screen size, drawn offscreen at that size. The window writes
// them; a headless run has nothing to capture and logs that instead.

#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/App.h"

namespace Engine {

// Where requests go when something draws frames.
class ScreenCaptureOutput {
public:
    virtual ~ScreenCaptureOutput() = default;
    virtual void Capture(const std::filesystem::path& file, int scale) = 0;
};

class ScreenCapture final : public Module {
public:
    // Finds the App's screenshot service, installing it on first use.
    static ScreenCapture& Of(App& app);

    explicit ScreenCapture(std::filesystem::path dataDir) : m_DataDir(std::move(dataDir)) {}

    // "Screenshot_" + yyyyMMdd-HHmmss + ".png" for a local time.
    static std::string TimestampedName(const std::tm& local);

    // A relative file lands in the data folder; scale is at least 1.
    void Capture(const std::filesystem::path& file, int scale = 1);
    // Named by the local clock now.
    void CaptureTimestamped(int scale = 1);
    // nullptr goes back to logging only. The output must outlive its use here.
    void SetOutput(ScreenCaptureOutput* output) { m_Output = output; }

private:
    std::filesystem::path m_DataDir;
    ScreenCaptureOutput* m_Output = nullptr;
};

}  // namespace Engine
