#pragma once
// How the main camera moves from one virtual camera to the next.

#include "engine/core/Math.h"

namespace Engine {

enum class BlendStyle {
    Cut,        // jumps at once, whatever the duration
    Linear,     // even pace
    EaseInOut,  // slow start and end (smoothstep)
    EaseIn,     // slow start, quadratic
    EaseOut,    // slow end, quadratic
    HardIn,     // slower start, cubic
    HardOut,    // slower end, cubic
};

struct CameraBlend {
    BlendStyle Style = BlendStyle::EaseInOut;
    float Duration = 2;  // seconds; 0 or less is a cut

    bool IsCut() const { return Style == BlendStyle::Cut || !(Duration > 0); }
    friend bool operator==(const CameraBlend&, const CameraBlend&) = default;
};

// The weight of the new camera at `progress` (0..1, clamped) through a blend.
float BlendWeight(BlendStyle style, float progress);

// What the director copies onto the main camera.
struct CameraPose {
    Vec3 Position{0};
    Quat Rotation = IdentityRotation;
    float FieldOfView = 60;  // vertical, degrees
};

// Position lerp, rotation slerp and field-of-view lerp by `weight` (0 gives from).
CameraPose MixPoses(const CameraPose& from, const CameraPose& to, float weight);

}  // namespace Engine
