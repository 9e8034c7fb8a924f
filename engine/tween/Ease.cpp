/*
 * Computes each easing curve as a direct formula of t, without clamping it.
 */
#include "engine/tween/Ease.h"

namespace Engine {

float ApplyEase(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutQuad:
            // The halves meet in the middle: at t = 0.5 the second gives 1 - 2 * 0.25 = 0.5.
            return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - rest * rest * rest;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    }
    return t;
}

}  // namespace Engine
