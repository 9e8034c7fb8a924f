#pragma once
// Drives an App frame after frame until a limit is reached or it quits.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/App.h"

namespace Engine {

struct RunLimits {
    std::optional<uint64_t> Frames;
    std::optional<double> Seconds;  // of scaled game time
    // Paced at the target frame rate with measured frame times; otherwise every
    // frame lasts exactly 1 / target rate and the loop runs as fast as it can.
    bool Realtime = false;
};

// `beforeFrame` runs before each frame (a front end pumps its events there);
// returning false ends the run.
void RunLoop(App& app, const RunLimits& limits, const std::function<bool()>& beforeFrame = {});

}  // namespace Engine
