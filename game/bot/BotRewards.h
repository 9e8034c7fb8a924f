#pragma once
// The bot between levels: it watches an ad on screen to its end and taps its
// close button, as a person does (never the skip button). The choices it makes
// on the reward screens are drawn from a random source of its own, seeded from
// the run's seed and the level, so a run is the same every time and the game's
// own draws stay untouched.

#include <cstdint>
#include <functional>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace Brisklet {

class BotRewards {
public:
    using Tap = std::function<void(Engine::Vec2)>;

    // Acts when an ad covers the screen: taps its close button once it shows,
    // waits meanwhile. Returns whether it took the frame.
    bool Act(Engine::App& app, const Tap& tap);
};

}  // namespace Brisklet
