#pragma once
// Drives an App from the browser's animation frames: each frame passes the
// page's events on, then steps the App by the measured time (the App clamps
// it and runs physics in its fixed steps), then lets afterFrame run (the
// data folder's write-back, the trace's flush). Returns at once; the browser
// calls back until the App quits.

#include <functional>

#include "engine/core/App.h"
#include "engine/render/FrontEndDriver.h"

namespace Engine::Web {

// Everything must outlive the loop, which runs for the life of the page.
void RunInAnimationFrames(App& app, FrontEndDriver& driver, std::function<void()> afterFrame);

// Seconds of work per frame (events, step and drawing), for the page to read
// as Module.frameTime(): the mean over the last FrameTimeWindow frames.
inline constexpr int FrameTimeWindow = 120;

}  // namespace Engine::Web
