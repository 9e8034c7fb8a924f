/*
 * Resolves where a screenshot goes and hands the request to the attached output, or logs it when
 * there is none.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <chrono>

#include <fmt/chrono.h>

#include "engine/core/Log.h"

namespace Engine {

ScreenCapture& ScreenCapture::Of(App& app) {
    if (ScreenCapture* capture = app.FindModule<ScreenCapture>()) return *capture;
    return app.Install(std::make_unique<ScreenCapture>(app.DataDir()));
}

std::string ScreenCapture::TimestampedName(const std::tm& local) {
    return fmt::format("Screenshot_{:%Y%m%d-%H%M%S}.png", local);
}

void ScreenCapture::Capture(const std::filesystem::path& file, int scale) {
    // Only relative paths are joined to the data folder; an absolute one is used unchanged.
    const std::filesystem::path target = file.is_absolute() ? file : m_DataDir / file;
    if (m_Output) {
        // Raises a zero or negative scale to 1 before the output sees it.
        m_Output->Capture(target, std::max(scale, 1));
    } else {
        Log::Info("screenshot {}: nothing is drawn in a headless run", target.string());
    }
}

void ScreenCapture::CaptureTimestamped(int scale) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills the caller's own struct, unlike localtime, which shares a static one.
    localtime_r(&now, &local);
    Capture(TimestampedName(local), scale);
}

}  // namespace Engine
