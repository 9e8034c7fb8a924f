/*
 * Checks how a rigid body answers pushes, gravity, drag, sleep and kinematic control by stepping a
 * small scene and comparing velocity and position with values worked out by hand. Tests of pure
 * pushes start from a ball floating at rest, so the change after one step is the effect of the
 * push alone. The others put spheres straight into the scene and set their flags before the first
 * step. Forces are queued and show up after the next step, so a test pushes, steps and then reads.
 * A step lasts 0.02 s, which the expected numbers build on.
 */
#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

using RigidbodyTest = PhysicsScene;

// The tolerance holds for each axis separately, not for the length of the difference. Failures do
// not end the test, so one call can report up to three axes.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 2 kg ball of radius 0.5 (inertia 0.2 kg·m²) floating without gravity or drag.
class FloatingBall : public RigidbodyTest {
protected:
    Rigidbody& Ball() {
        Rigidbody& ball = DynamicSphere("Ball", {0, 0, 0}, 0.5f, 2);
        // Gravity goes off before the first step; otherwise that step would leave the ball moving
        // at about -0.2 m/s and spoil the expected velocities.
        ball.UseGravity = false;
        ball.AngularDrag = 0;
        Steps(1);
        return ball;
    }
};

struct PushCase {
    const char* Name;
    ForceMode Mode;
    float Change;  // for a push of 4 on 2 kg; for a torque of 1 on 0.2 kg·m²
    float Spin;
};

class Pushes : public FloatingBall, public ::testing::WithParamInterface<PushCase> {};

// The velocity must still be zero right after the push, because forces wait for the step. The
// position then moves by the new velocity, not the old one: an impulse giving 2 m/s shifts the
// ball 0.04 m in that same step.
TEST_P(Pushes, ChangeVelocityOverTheNextStep) {
    Rigidbody& ball = Ball();
    ball.AddForce({4, 0, 0}, GetParam().Mode);
    ball.AddTorque({0, 0, 1}, GetParam().Mode);
    EXPECT_EQ(ball.Velocity(), Vec3(0));

    Steps(1);

    ExpectNear(ball.Velocity(), {GetParam().Change, 0, 0});
    ExpectNear(ball.AngularVelocity(), {0, 0, GetParam().Spin});
    EXPECT_NEAR(ball.GetTransform().Position().x, GetParam().Change * Time::FixedStep, 1e-4f);
}

// Force is scaled by the step and divided by mass or inertia: 4 x 0.02 / 2 = 0.04 and 1 x 0.02 /
// 0.2 = 0.1. Acceleration skips the division, Impulse skips the step (4 / 2 = 2, 1 / 0.2 = 5), and
// VelocityChange skips both.
INSTANTIATE_TEST_SUITE_P(
    Modes, Pushes,
    ::testing::Values(PushCase{"Force", ForceMode::Force, 0.04f, 0.1f},
                      PushCase{"Acceleration", ForceMode::Acceleration, 0.08f, 0.02f},
                      PushCase{"Impulse", ForceMode::Impulse, 2, 5},
                      PushCase{"VelocityChange", ForceMode::VelocityChange, 4, 1}),
    CaseName<PushCase>);

TEST_F(FloatingBall, PushOffCentreAlsoSpinsAsTheImpulseWould) {
    Rigidbody& ball = Ball();
    ball.AddForceAtPosition({0, 0, 2}, {1, 0, 0}, ForceMode::Impulse);
    Steps(1);

    ExpectNear(ball.Velocity(), {0, 0, 1});
    ExpectNear(ball.AngularVelocity(), {0, -10, 0}, 1e-2f);
}

// No step is needed here, since set velocities can be read back at once. The expected value is
// velocity plus spin cross offset: (0, 2, 0) x (0, 0, 1) adds 2 along X, and (0, 2, 0) x (1, 0, 0)
// adds -2 along Z.
TEST_F(FloatingBall, PointVelocityAddsTheSpin) {
    Rigidbody& ball = Ball();
    ball.SetVelocity({1, 0, 0});
    ball.SetAngularVelocity({0, 2, 0});

    ExpectNear(ball.PointVelocity({0, 0, 1}), {3, 0, 0});
    ExpectNear(ball.PointVelocity({1, 0, 0}), {1, 0, -2});
}

struct ExplosionCase {
    const char* Name;
    Vec3 Centre;
    float Radius;
    float Upward;
    Vec3 Change;  // of the ball at the origin, for an impulse of 10 on 2 kg
};

class Explosions : public FloatingBall, public ::testing::WithParamInterface<ExplosionCase> {};

// The push acts through the centre of mass, so the ball must not start to spin in any of the
// cases.
TEST_P(Explosions, PushAwayLessWithDistanceAndNotBeyondTheRadius) {
    Rigidbody& ball = Ball();
    const ExplosionCase& c = GetParam();
    ball.AddExplosionForce(10, c.Centre, c.Radius, c.Upward, ForceMode::Impulse);
    Steps(1);

    ExpectNear(ball.Velocity(), c.Change);
    ExpectNear(ball.AngularVelocity(), Vec3(0));
}

// Full strength is 10 / 2 = 5 m/s, scaled by 1 - distance / radius: at 1 m of 5 that leaves 4, at
// 3 m it leaves 2. The upward modifier lowers the centre by 3 m to (3, -3, 0), so both direction
// and distance, sqrt(18), are taken from there. The factor 7.0710678 is 10 / sqrt(2), the impulse
// along each axis of that diagonal.
INSTANTIATE_TEST_SUITE_P(
    Blasts, Explosions,
    ::testing::Values(ExplosionCase{"Near", {1, 0, 0}, 5, 0, {-4, 0, 0}},
                      ExplosionCase{"Farther", {3, 0, 0}, 5, 0, {-2, 0, 0}},
                      ExplosionCase{"AtTheEdge", {0, 0, 5}, 5, 0, {0, 0, 0}},
                      ExplosionCase{"BeyondTheRadius", {0, 0, -6}, 5, 0, {0, 0, 0}},
                      ExplosionCase{"NoRadiusMeansFullForce", {100, 0, 0}, 0, 0, {-5, 0, 0}},
                      ExplosionCase{"AtTheCentreGoesUp", {0, 0, 0}, 5, 0, {0, 5, 0}},
                      ExplosionCase{
                          "UpwardModifierLifts",
                          {3, 0, 0},
                          10,
                          3,
                          Vec3(-1, 1, 0) * (0.5f * (1 - std::sqrt(18.0f) / 10) * 7.0710678f)}),
    CaseName<ExplosionCase>);

// Velocity is updated before position, so step n moves the ball by n x g x 0.02² and 50 steps sum
// to 50 x 51 / 2 = 1275 such parts, a fall of about 5.003 m. Moving first would give 49 x 50 / 2
// parts, about 4.81 m, and fail.
TEST_F(RigidbodyTest, FallsUnderGravityAsSemiImplicitEuler) {
    Rigidbody& ball = DynamicSphere("Ball", {0, 10, 0}, 0.5f);
    Steps(50);

    EXPECT_NEAR(ball.Velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 10 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
}

// The reported velocity comes from how far the transform moved: 0.1 m in 0.02 s is 5 m/s. The push
// and the set velocity leave no trace, and a step without a move brings the velocity back to zero.
TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndFollowTheirTransform) {
    Rigidbody& platform = DynamicSphere("Platform", {0, 5, 0}, 0.5f);
    platform.Kinematic = true;
    Steps(1);
    platform.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    platform.SetVelocity({0, 100, 0});

    for (int i = 1; i <= 3; ++i) {
        platform.GetTransform().SetPosition({0.1f * static_cast<float>(i), 5, 0});
        Steps(1);
        ExpectNear(platform.Velocity(), {5, 0, 0});
    }
    Steps(1);
    ExpectNear(platform.Velocity(), {0, 0, 0});
    ExpectNear(platform.GetTransform().Position(), {0.3f, 5, 0}, 1e-6f);
}

// No step lies between clearing the flag and the push, so the push must not be dropped as one on a
// kinematic body. Gravity acts on Y, which is why X alone is checked: 3 x 0.02 = 0.06 m.
TEST_F(RigidbodyTest, ClearingKinematicThenPushingInOneGoMovesTheBody) {
    Rigidbody& crate = DynamicSphere("Crate", {0, 5, 0}, 0.5f);
    crate.Kinematic = true;
    Steps(2);

    crate.Kinematic = false;
    crate.AddForce({3, 0, 0}, ForceMode::VelocityChange);
    Steps(1);

    EXPECT_NEAR(crate.Velocity().x, 3, 1e-4f);
    EXPECT_NEAR(crate.GetTransform().Position().x, 0.06f, 1e-4f);
}

TEST_F(RigidbodyTest, TurningKinematicOffHandsTheBodyOverAtRest) {
    Rigidbody& crate = DynamicSphere("Crate", {0, 5, 0}, 0.5f);
    crate.Kinematic = true;
    Steps(1);
    crate.GetTransform().SetPosition({1, 5, 0});
    Steps(1);
    // Moving 1 m in one step gives 50 m/s. The test means nothing without that speed, because it
    // shows that none of it is carried over when the flag is cleared.
    ASSERT_NEAR(crate.Velocity().x, 50, 1e-2f);

    crate.Kinematic = false;
    Steps(1);

    ExpectNear(crate.Velocity(), {0, -9.81f * Time::FixedStep, 0});
    ExpectNear(crate.GetTransform().Position(),
               {1, 5 - 9.81f * Time::FixedStep * Time::FixedStep, 0});
}

// The pusher advances 0.04 m a step, or 2 m/s, and ends at x = 0. The spheres touch at 1 m between
// centres, so a ball that was passed through would stay near 0, while a pushed one is well beyond
// 0.5. The pusher itself must not be held back by the contact.
TEST_F(RigidbodyTest, MovingKinematicBodyPushesDynamicOnes) {
    Ground();
    Rigidbody& pusher = DynamicSphere("Pusher", {-2, 0.5f, 0}, 0.5f);
    pusher.Kinematic = true;
    Rigidbody& ball = DynamicSphere("Ball", {0, 0.5f, 0}, 0.5f);
    for (int i = 1; i <= 50; ++i) {
        pusher.GetTransform().SetPosition({-2 + 0.04f * static_cast<float>(i), 0.5f, 0});
        Steps(1);
    }

    EXPECT_GT(ball.GetTransform().Position().x, 0.5f);
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0, 1e-5f);
}

TEST_F(RigidbodyTest, RestingBodiesSleepAndWakeWhenAskedOrPushed) {
    Ground();
    Rigidbody& crate = DynamicSphere("Crate", {0, 0.5f, 0}, 0.5f);
    Steps(200);
    ASSERT_TRUE(crate.IsSleeping());
    crate.WakeUp();
    Steps(1);
    EXPECT_FALSE(crate.IsSleeping());
    Steps(200);
    ASSERT_TRUE(crate.IsSleeping());

    // The crate is asleep again at this point, so the push itself has to wake it. One step at 2
    // m/s covers 0.04 m; the limit of 0.02 leaves room for friction.
    crate.AddForce({0, 0, 2}, ForceMode::VelocityChange);
    Steps(1);

    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_GT(crate.GetTransform().Position().z, 0.02f);
}

TEST_F(RigidbodyTest, DragSlowsEachStepByOneOverOnePlusDragTimesStep) {
    Rigidbody& puck = DynamicSphere("Puck", {0, 0, 0}, 0.5f);
    puck.UseGravity = false;
    puck.Drag = 2;
    puck.SetVelocity({10, 0, 0});
    Steps(1);

    // 10 / 1.04 is about 9.615, while multiplying by 1 - 0.04 would give 9.6. The tolerance is
    // tight enough to tell the two formulas apart.
    EXPECT_NEAR(puck.Velocity().x, 10 / (1 + 2 * Time::FixedStep), 1e-3f);
}

}  // namespace
}  // namespace PhysicsTest
