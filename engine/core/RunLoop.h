#pragma once
// Drives an App frame after frame until a limit is reached or it quits.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/App.h"

namespace Engine {

struct RunLimits {
    std::optional<uint64_t> Frames;
    // Of unscaled time: the game time plus any pause, so that a run paused by
    // an ad left open still ends.
    std::optional<double> Seconds;
    // Paced at the target frame rate with measured frame times; otherwise every
    // frame lasts exactly 1 / target rate and the loop runs as fast as it can.
    bool Realtime = false;
};

// `beforeFrame` runs before each frame (a front end pumps its events there);
// returning false ends the run.
void RunLoop(App& app, const RunLimits& limits, const std::function<bool()>& beforeFrame = {});

}  // namespace Engine
