/*
 * Steps an App once per browser animation frame and measures how long each frame's work takes.
 * RunInAnimationFrames fills the single Loop and registers RunFrame, which stores each work time
 * in a ring; BriskletMeanFrameTime averages that ring when the page asks. Events are pumped before
 * the step, so the step sees the newest input.
 */
#include "engine/render/web/WebLoop.h"

#include <emscripten.h>

#include <array>
#include <numeric>

namespace Engine::Web {
namespace {

struct Loop {
    App& Target;
    FrontEndDriver& Driver;
    std::function<void()> AfterFrame;
    double Previous = 0;
    std::array<double, FrameTimeWindow> WorkTimes{};
    std::size_t Frames = 0;
};

Loop* s_Loop = nullptr;

void RunFrame(void* context) {
    Loop& loop = *static_cast<Loop*>(context);
    const double start = emscripten_get_now();
    loop.Driver.PumpEvents();
    loop.Target.Step(static_cast<float>((start - loop.Previous) / 1000));
    loop.Previous = start;
    if (loop.AfterFrame) loop.AfterFrame();
    // Frames keeps counting and the remainder picks the slot: with 120 slots, frame index 120
    // overwrites slot 0.
    loop.WorkTimes[loop.Frames++ % loop.WorkTimes.size()] = (emscripten_get_now() - start) / 1000;
    if (loop.Target.QuitRequested()) emscripten_cancel_main_loop();
}

}  // namespace

void RunInAnimationFrames(App& app, FrontEndDriver& driver, std::function<void()> afterFrame) {
    // On the heap, because this function returns before the first frame runs.
    s_Loop = new Loop{app, driver, std::move(afterFrame)};
    // Backdated by one frame, so the first step is about 16.7 ms at 60 frames per second, not the
    // time since the page loaded.
    s_Loop->Previous = emscripten_get_now() - 1000.0 / app.TargetFrameRate();
    // clang-format off
    EM_ASM(Module.frameTime = () => Module._BriskletMeanFrameTime(););
    // clang-format on
    // 0: at the browser's animation frames; false: return to the caller now.
    emscripten_set_main_loop_arg(RunFrame, s_Loop, 0, false);
}

}  // namespace Engine::Web

extern "C" EMSCRIPTEN_KEEPALIVE double BriskletMeanFrameTime() {
    using Engine::Web::s_Loop;
    if (!s_Loop || s_Loop->Frames == 0) return 0;
    // Until the ring is full, only the first Frames slots hold measurements: after 30 frames the
    // sum is divided by 30, not 120.
    const std::size_t count = std::min(s_Loop->Frames, s_Loop->WorkTimes.size());
    return std::accumulate(s_Loop->WorkTimes.begin(),
                           s_Loop->WorkTimes.begin() + static_cast<long>(count), 0.0) /
           static_cast<double>(count);
}
