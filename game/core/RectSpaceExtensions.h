#pragma once
// Where one user-interface element must be anchored to sit on another that
// lives under a different parent (the coin fly-in starts on the reward text).

#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Plumtide {

struct RectSpaceExtensions {
    // A position in `to`'s anchored coordinates that puts it on `from`.
    static Engine::Vec2 SwitchToRectSpace(const Engine::RectTransform& from,
                                          const Engine::RectTransform& to);
};

}  // namespace Plumtide
