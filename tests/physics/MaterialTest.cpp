/*
 * Measures friction and bounciness by their effect on motion: how much speed a sliding crate
 * keeps, and how high a dropped ball comes back. The friction tests start a crate resting on the
 * ground at speed 3 along X and read its velocity some steps later. The bounce test builds a new
 * App per ball so that the two drops share nothing.
 */
#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

struct FrictionCase {
    const char* Name;
    float Crate;
    float Ground;
    bool KeepsSliding;
};

class Friction : public PhysicsScene, public ::testing::WithParamInterface<FrictionCase> {};

TEST_P(Friction, UsesBothCollidersValues) {
    Ground().GetComponent<BoxCollider>()->SetFriction(GetParam().Ground);
    Object& crate = Make("Crate", {0, 0.25f, 0});
    AddBox(crate, Vec3(0.5f)).SetFriction(GetParam().Crate);
    auto& body = crate.AddComponent<Rigidbody>();
    body.SetVelocity({3, 0, 0});
    Steps(50);

    // Above 2.5 of the starting 3 counts as still sliding. A zero on either collider is enough for
    // that, so taking the larger of the two values would fail both ice cases.
    EXPECT_EQ(body.Velocity().x > 2.5f, GetParam().KeepsSliding) << body.Velocity().x;
}

INSTANTIATE_TEST_SUITE_P(Pairs, Friction,
                         ::testing::Values(FrictionCase{"BothRough", 1, 1, false},
                                           FrictionCase{"IceCrate", 0, 1, true},
                                           FrictionCase{"IceGround", 1, 0, true}),
                         CaseName<FrictionCase>);

TEST_F(PhysicsScene, FrictionSetMidSlideTakesHoldAtTheNextStep) {
    auto& ground = *Ground().GetComponent<BoxCollider>();
    ground.SetFriction(0);
    Object& crate = Make("Crate", {0, 0.25f, 0});
    AddBox(crate, Vec3(0.5f)).SetFriction(1);
    auto& body = crate.AddComponent<Rigidbody>();
    body.SetVelocity({3, 0, 0});
    Steps(20);
    ASSERT_GT(body.Velocity().x, 2.5f);

    // Only the ground's collider changes, while the crate is already touching it, so the new value
    // has to reach a contact that exists.
    ground.SetFriction(1);
    Steps(50);
    EXPECT_LT(body.Velocity().x, 0.1f);
}

TEST(Bounciness, BouncyBallReboundsAndDeadBallDoesNot) {
    const auto peakAfterBounce = [](float bounciness) {
        App app;
        Object& ground = app.GetScene().CreateObject("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({10, 1, 10});
        Object& ball = app.GetScene().CreateObject("Ball");
        ball.GetTransform().SetPosition({0, 2, 0});
        ball.AddComponent<SphereCollider>().SetBounciness(bounciness);
        auto& body = ball.AddComponent<Rigidbody>();
        float peak = 0;
        bool bounced = false;
        for (int i = 0; i < 150; ++i) {
            app.Step(Time::FixedStep);
            // Upward speed must pass 0.5 before heights count; otherwise the drop height of 2
            // would be the peak. A ball that never rebounds therefore returns exactly 0.
            bounced = bounced || body.Velocity().y > 0.5f;
            if (bounced) peak = std::max(peak, ball.GetTransform().Position().y);
        }
        return peak;
    };

    EXPECT_GT(peakAfterBounce(0.8f), 1.2f);
    EXPECT_EQ(peakAfterBounce(0), 0);
}

}  // namespace
}  // namespace PhysicsTest
