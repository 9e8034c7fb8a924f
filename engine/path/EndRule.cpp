/*
 * Maps a distance of either sign onto a path; looping and ping-pong both reduce it to one period
 * first.
 */
#include "engine/path/EndRule.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// distance modulo period, in [0, period).
float Wrap(float distance, float period) {
    const float wrapped = std::fmod(distance, period);
    // fmod keeps the sign: -3 over 10 stays -3 and becomes 7. A tiny negative could round up to
    // the period itself, hence the cap just below it.
    if (wrapped < 0) return std::min(wrapped + period, std::nextafter(period, 0.0f));
    return wrapped;
}

}  // namespace

float ResolveDistance(float distance, float length, EndRule rule) {
    if (!(length > 0)) return 0;
    switch (rule) {
        case EndRule::Loop:
            return Wrap(distance, length);
        case EndRule::Reverse: {
            // One period is there and back: with length 10, distance 13 has phase 13 of 20 and
            // gives 7.
            const float phase = Wrap(distance, 2 * length);
            return phase <= length ? phase : 2 * length - phase;
        }
        case EndRule::Stop:
            break;
    }
    return std::clamp(distance, 0.0f, length);
}

}  // namespace Engine
