/*
 * Turns blend progress into a weight and mixes two camera poses by a weight.
 */
#include "engine/camera/CameraBlend.h"

namespace Engine {

float BlendWeight(BlendStyle style, float progress) {
    const float t = glm::clamp(progress, 0.0f, 1.0f);
    const float u = 1 - t;
    // Each curve but Cut runs from 0 at t = 0 to 1 at t = 1. At t = 0.25 EaseInOut gives 0.0625 *
    // 2.5 = 0.156, EaseIn 0.0625 and EaseOut 0.4375.
    switch (style) {
        case BlendStyle::Cut:
            return 1;
        case BlendStyle::Linear:
            return t;
        case BlendStyle::EaseInOut:
            return t * t * (3 - 2 * t);
        case BlendStyle::EaseIn:
            return t * t;
        case BlendStyle::EaseOut:
            return 1 - u * u;
        case BlendStyle::HardIn:
            return t * t * t;
        case BlendStyle::HardOut:
            return 1 - u * u * u;
    }
    // Reached only for a value outside the enumerators.
    return t;
}

CameraPose MixPoses(const CameraPose& from, const CameraPose& to, float weight) {
    return {glm::mix(from.Position, to.Position, weight),
            glm::slerp(from.Rotation, to.Rotation, weight),
            glm::mix(from.FieldOfView, to.FieldOfView, weight)};
}

}  // namespace Engine
