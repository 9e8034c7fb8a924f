#include "engine/core/SmoothDamp.h"

#include <algorithm>

namespace Engine {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    // The closed form of a critically damped spring, with the exponential
    // approximated by a rational function that stays stable for any step.
    const float omega = 2.0f / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = target + (change + temp) * decay;
    // Never past the target: a step that would cross it lands on it.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = (result - target) / std::max(deltaTime, 0.0001f);
    }
    return result;
}

}  // namespace Engine
