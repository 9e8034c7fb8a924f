/*
 * Builds shake and punch paths as lists of segments + 1 offsets and samples them by straight
 * blending. Both builders fill only the inner offsets, which leaves the two ends at zero.
 */
#include "engine/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The reverse of `direction`, tilted by up to `maxDegrees` about a random axis.
Vec3 TurnRound(Random& random, Vec3 direction, float maxDegrees) {
    const Vec3 reversed = -direction;
    if (maxDegrees <= 0) return reversed;
    const Vec3 axis = SafeNormalize(glm::cross(reversed, random.OnUnitSphere()));
    const float degrees = random.Range(0.0f, std::min(maxDegrees, 180.0f));
    // A random vector parallel to the direction gives no axis to tilt about, so the plain reversal
    // is used.
    if (axis == Vec3(0)) return reversed;
    return glm::angleAxis(glm::radians(degrees), axis) * reversed;
}

// `direction` scaled per axis by `strength`, as far as the box of +-strength allows.
Vec3 FitToStrength(Vec3 direction, Vec3 strength) {
    // Axes without strength are left out of the scale: direction (0.6, 0.8, 0) with strength (1,
    // 0, 2) has largest 0.6 and gives (1, 0, 0).
    float largest = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (strength[axis] != 0) largest = std::max(largest, std::abs(direction[axis]));
    // Dividing by a nearly zero component would blow up rounding noise.
    if (largest < 1e-6f) return Vec3(0);
    return direction * strength / largest;
}

}  // namespace

int ShakeSegments(int vibrato, float duration) {
    const double swings = static_cast<double>(vibrato) * static_cast<double>(duration);
    // Capped so that a runaway vibrato cannot ask for an unbounded path.
    return swings >= 2 ? static_cast<int>(std::min(swings, 1e6)) : 2;
}

std::vector<Vec3> ShakeOffsets(Random& random, int segments, Vec3 strength, float randomness,
                               bool fadeOut) {
    std::vector<Vec3> offsets(static_cast<std::size_t>(segments) + 1, Vec3(0));
    Vec3 direction = random.OnUnitSphere();
    for (int i = 1; i < segments; ++i) {
        if (i > 1) direction = TurnRound(random, direction, randomness);
        const float fade =
            fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments - 1) : 1.0f;
        // With 5 segments and fade-out the inner offsets are scaled by 1, 0.75, 0.5 and 0.25.
        offsets[i] = FitToStrength(direction, strength) * fade;
    }
    return offsets;
}

std::vector<Vec3> PunchOffsets(int segments, Vec3 punch, float elasticity) {
    std::vector<Vec3> offsets(static_cast<std::size_t>(segments) + 1, Vec3(0));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    const int pairs = segments / 2;
    for (int i = 1; i < segments; ++i) {
        // Offsets 1 and 2 form pair 0, 3 and 4 pair 1. With 6 segments there are 3 pairs, sized 1,
        // 2/3 and 1/3, the last having only its forward swing.
        const int pair = (i - 1) / 2;
        const float size = 1 - static_cast<float>(pair) / static_cast<float>(pairs);
        offsets[i] = punch * size * (i % 2 == 1 ? 1.0f : -back);
    }
    return offsets;
}

Vec3 SampleOffsets(const std::vector<Vec3>& offsets, float t) {
    const int segments = static_cast<int>(offsets.size()) - 1;
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 with 4 segments `along` is 4; the cap picks segment 3 fully blended, so i + 1 stays
    // inside the list.
    const int i = std::min(static_cast<int>(along), segments - 1);
    return glm::mix(offsets[i], offsets[i + 1], along - static_cast<float>(i));
}

}  // namespace Engine
