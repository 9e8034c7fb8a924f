#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

Quat EulerToQuat(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Axis::Right);
    const Quat qy = glm::angleAxis(r.y, Axis::Up);
    const Quat qz = glm::angleAxis(r.z, Axis::Forward);
    return qy * qx * qz;
}

Vec3 QuatToEuler(Quat rotation) {
    // For M = Ry * Rx * Rz: m[2][1] = -sin x, m[2][0] = cos x sin y, m[2][2] = cos x cos y,
    // m[0][1] = cos x sin z, m[1][1] = cos x cos z (glm is column-major: m[col][row]).
    // In double, and with cos x taken from its own terms rather than from sin x, the
    // angles stay exact until cos x is lost in the rounding of a float rotation.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const double x = std::atan2(-m[2][1], cosX);
    double y = 0;
    double z = 0;
    constexpr double Singular = 1e-6;
    if (cosX > Singular) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Pitch straight up or down: yaw and roll turn about one axis; it all goes to yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(static_cast<float>(glm::degrees(x))),
            WrapDegrees(static_cast<float>(glm::degrees(y))),
            WrapDegrees(static_cast<float>(glm::degrees(z)))};
}

namespace {

// The smallest rotation that turns +Z onto the unit vector `to`.
Quat ShortestTurnFromForward(Vec3 to) {
    const float cosine = glm::dot(Axis::Forward, to);
    if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), Axis::Up);
    const Vec3 axis = glm::cross(Axis::Forward, to);
    return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-12f) return IdentityRotation;
    const Vec3 z = forward / length;
    Vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) return ShortestTurnFromForward(z);
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Vec3 SafeNormalize(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : Vec3(0);
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    return glm::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace Engine
