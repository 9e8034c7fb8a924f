#pragma once
// World conventions: +X right, +Y up, +Z forward (left-handed), angles in degrees.
// Euler angles apply z first, then x, then y: q = Ry(y) * Rx(x) * Rz(z).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quat IdentityRotation{1, 0, 0, 0};

// Rotation from Euler angles in degrees (z, then x, then y).
Quat EulerToQuat(Vec3 degrees);
// The inverse of EulerToQuat, each angle in [0, 360).
Vec3 QuatToEuler(Quat rotation);
// Rotation whose forward is `forward` and whose up leans to `up`. A zero forward gives
// identity; a forward parallel to `up` falls back to the shortest turn from +Z.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
// Unit vector, or zero for a zero vector (never NaN).
Vec3 SafeNormalize(Vec3 v);
// Angle wrapped into [0, 360).
float WrapDegrees(float degrees);
// (v - a) / (b - a) clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);

// Distance from `point` to the nearest point of the segment from `a` to `b`
// (to `a` when the two ends meet), on the plane or in space.
template <class V>
float DistanceToSegment(V point, V a, V b) {
    const V ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0 ? glm::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, a + ab * t);
}

}  // namespace Engine
