/*
 * Checks the rotation, angle and distance helpers in Math.h. Rotations are often compared by what
 * they do to a vector, because a quaternion and its negative describe the same rotation.
 * ExpectNear compares component by component, so angles on either side of the 0 / 360 seam count
 * as different.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

using namespace Engine;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathTest, RotationSignsFollowTheLeftHandedWorld) {
    // Positive pitch tips forward down: at 10 degrees y is about -0.174 and z about 0.985.
    ExpectNear(EulerToQuat({10, 0, 0}) * Axis::Forward,
               {0, -std::sin(glm::radians(10.0f)), std::cos(glm::radians(10.0f))});
    ExpectNear(EulerToQuat({0, 90, 0}) * Axis::Forward, Axis::Right);
    ExpectNear(EulerToQuat({0, 0, 90}) * Axis::Right, Axis::Up);
}

TEST(MathTest, EulerAnglesApplyZThenXThenY) {
    const Vec3 angles{30, 40, 50};
    // The rightmost factor acts first, so this product rolls about Z, then pitches about X, then
    // yaws about Y.
    const Quat expected =
        EulerToQuat({0, 40, 0}) * EulerToQuat({30, 0, 0}) * EulerToQuat({0, 0, 50});
    const Vec3 probe{0.3f, -0.5f, 0.8f};
    ExpectNear(EulerToQuat(angles) * probe, expected * probe);
}

struct RoundTrip {
    Vec3 Written;
    Vec3 Read;
};

class EulerRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(EulerRoundTrip, ReadsBackInZeroTo360) {
    ExpectNear(QuatToEuler(EulerToQuat(GetParam().Written)), GetParam().Read, 2e-3f);
}

// Negative angles gain a full turn: -170 reads as 190 and -9.28 as 350.72, while 720 drops two
// turns and reads as 0.
INSTANTIATE_TEST_SUITE_P(Math, EulerRoundTrip,
                         ::testing::Values(RoundTrip{{0, 0, 0}, {0, 0, 0}},
                                           RoundTrip{{22, 0, 0}, {22, 0, 0}},
                                           RoundTrip{{-10, 0, 0}, {350, 0, 0}},
                                           RoundTrip{{30, 40, 50}, {30, 40, 50}},
                                           RoundTrip{{-45, -170, 9.47f}, {315, 190, 9.47f}},
                                           RoundTrip{{0, 0, -9.28f}, {0, 0, 350.72f}},
                                           RoundTrip{{89, 720, 0}, {89, 0, 0}},
                                           // Steep pitches keep their yaw and roll.
                                           RoundTrip{{89.5f, 30, 20}, {89.5f, 30, 20}},
                                           RoundTrip{{-89.8f, 45, 10}, {270.2f, 45, 10}}));

TEST(MathTest, StraightUpOrDownReadsBackAsTheSameRotationWithoutRoll) {
    // At a right-angle pitch yaw and roll turn about the same axis, so only their combination
    // survives: 30 and 20 read back as yaw 10 at +90 and yaw 50 at -90, with roll 0.
    for (const float pitch : {90.0f, -90.0f}) {
        const Quat written = EulerToQuat({pitch, 30, 20});
        const Vec3 read = QuatToEuler(written);
        EXPECT_NEAR(read.z, 0, 1e-3f) << pitch;
        EXPECT_GT(std::abs(glm::dot(EulerToQuat(read), written)), 1 - 1e-6f) << pitch;
    }
}

TEST(MathTest, LookRotationFacesForwardWithWorldUp) {
    const Quat q = LookRotation({1, 0, 1});
    ExpectNear(q * Axis::Forward, glm::normalize(Vec3(1, 0, 1)));
    EXPECT_NEAR((q * Axis::Up).y, 1.0f, 1e-5f);
    // Degenerate cases: straight up still faces up, and zero keeps identity.
    ExpectNear(LookRotation(Axis::Up) * Axis::Forward, Axis::Up);
    ExpectNear(LookRotation({0, -2, 0}) * Axis::Forward, {0, -1, 0});
    ExpectNear(LookRotation(Vec3(0)) * Axis::Forward, Axis::Forward);
}

TEST(MathTest, SmallHelpers) {
    EXPECT_EQ(SafeNormalize(Vec3(0)), Vec3(0));
    ExpectNear(SafeNormalize({0, 3, 4}), {0, 0.6f, 0.8f});
    EXPECT_FLOAT_EQ(WrapDegrees(-90), 270);
    EXPECT_FLOAT_EQ(WrapDegrees(720), 0);
    // (3 - 1.77) / 0.56 is about 2.2, clamped to 1.
    EXPECT_FLOAT_EQ(InverseLerp(1.77f, 2.33f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
}

TEST(MathTest, DistanceToASegmentMeasuresToItsNearestPointEndsIncluded) {
    // Beside the middle, past either end, and a segment whose ends meet.
    EXPECT_FLOAT_EQ(DistanceToSegment(Vec2(1, 2), Vec2(0, 0), Vec2(4, 0)), 2);
    EXPECT_FLOAT_EQ(DistanceToSegment(Vec2(-3, 4), Vec2(0, 0), Vec2(4, 0)), 5);
    EXPECT_FLOAT_EQ(DistanceToSegment(Vec3(4, 3, 4), Vec3(0, 0, 0), Vec3(0, 0, 4)), 5);
    // The nearest point is the end at z = 2, so the distance is sqrt(49 + 4).
    EXPECT_FLOAT_EQ(DistanceToSegment(Vec3(7, 0, 0), Vec3(0, 0, 6), Vec3(0, 0, 2)), 7.2801099f);
    // With no length to project onto, this is plain point distance: sqrt(1 + 4 + 4).
    EXPECT_FLOAT_EQ(DistanceToSegment(Vec3(1, 2, 2), Vec3(0), Vec3(0)), 3);
}

}  // namespace
