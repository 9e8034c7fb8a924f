/*
 * Checks the limits before each frame, so an already met limit steps nothing, then steps the app
 * by a fixed or measured length.
 */
#include "engine/core/RunLoop.h"

#include <chrono>
#include <thread>

namespace Engine {

void RunLoop(App& app, const RunLimits& limits, const std::function<bool()>& beforeFrame) {
    using SteadyClock = std::chrono::steady_clock;
    const auto reached = [&] {
        const Time& time = app.GetTime();
        // Summed frame lengths can land just short of the limit; the 1e-9 slack avoids an extra
        // frame.
        return app.QuitRequested() || (limits.Frames && time.FrameCount() >= *limits.Frames) ||
               (limits.Seconds && time.UnscaledTime() >= *limits.Seconds - 1e-9);
    };
    auto previous = SteadyClock::now();
    while (!reached()) {
        if (beforeFrame && !beforeFrame()) break;
        const double frameLength = 1.0 / app.TargetFrameRate();
        if (!limits.Realtime) {
            app.Step(static_cast<float>(frameLength));
            continue;
        }
        // Counted from before the last step, so its work shortens the wait: at 50 frames per
        // second, 30 ms of work means no sleep and a step of about 0.03.
        std::this_thread::sleep_until(previous + std::chrono::duration<double>(frameLength));
        const auto now = SteadyClock::now();
        app.Step(std::chrono::duration<float>(now - previous).count());
        previous = now;
    }
}

}  // namespace Engine
