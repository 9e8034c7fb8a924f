#pragma once
// Critically damped smoothing towards a moving target: the follower closes in
// without overshoot, reaching the target in about `smoothTime` seconds.

#include "engine/core/Math.h"

namespace Engine {

// One step of `deltaTime` seconds from `current` towards `target`; `velocity`
// carries the follower's speed from step to step.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace Engine
