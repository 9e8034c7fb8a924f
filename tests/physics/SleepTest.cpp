// A body still for the sleep delay sleeps on its own, whatever moves beside it,
// and wakes when pushed, struck or let go; a slow touch leaves it asleep.

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Joint.h"
#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

using SleepTest = PhysicsScene;

TEST_F(SleepTest, AStillBodySleepsBesideANeighbourThatKeepsMoving) {
    Ground();
    Rigidbody& crate = DynamicSphere("Crate", {0, 0.5f, 0}, 0.5f);
    // Spinning where it stands, close enough for their bounds to overlap.
    Rigidbody& top = DynamicSphere("Top", {1.05f, 0.5f, 0}, 0.5f);
    for (int i = 0; i < 90; ++i) {
        top.SetAngularVelocity({0, 5, 0});
        Steps(1);
    }

    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_FALSE(top.IsSleeping());
}

struct Pass {
    const char* Name;
    float Offset;  // of the kinematic ball's path from the sleeping one's centre
    bool Wakes;
};

class Passes : public PhysicsScene, public ::testing::WithParamInterface<Pass> {};

// A character's carrier walking past the dead leaves them be; one walking into
// them shoves them aside.
TEST_P(Passes, AKinematicBodyWakesASleepingBodyOnlyByWalkingIntoIt) {
    Ground();
    Rigidbody& crate = DynamicSphere("Crate", {0, 0.5f, 0}, 0.5f);
    Steps(60);
    ASSERT_TRUE(crate.IsSleeping());
    const Vec3 lying = crate.GetTransform().Position();
    const float z = GetParam().Offset;
    Rigidbody& carrier = DynamicSphere("Carrier", {-3, 0.5f, z}, 0.5f);
    carrier.Kinematic = true;

    bool woke = false;
    for (int i = 1; i <= 60; ++i) {
        carrier.GetTransform().SetPosition({-3 + 0.04f * static_cast<float>(i), 0.5f, z});
        Steps(1);
        woke = woke || !crate.IsSleeping();
    }

    EXPECT_EQ(woke, GetParam().Wakes);
    EXPECT_EQ(crate.GetTransform().Position() != lying, GetParam().Wakes);
}
INSTANTIATE_TEST_SUITE_P(Paths, Passes,
                         ::testing::Values(Pass{"Past", 1.03f, false}, Pass{"Into", 0, true}),
                         CaseName<Pass>);

struct Drop {
    const char* Name;
    float Height;  // of the falling ball's bottom above the sleeping one's top
    bool Wakes;
};

class Drops : public PhysicsScene, public ::testing::WithParamInterface<Drop> {};

TEST_P(Drops, WakeASleepingBodyOnlyWhenTheyStrikeIt) {
    Ground();
    Object& crate = StaticBox("Crate", {0, 0.5f, 0}, Vec3(1));
    crate.AddComponent<Rigidbody>();
    Steps(60);
    ASSERT_TRUE(crate.GetComponent<Rigidbody>()->IsSleeping());

    Rigidbody& ball = DynamicSphere("Ball", {0, 1.5f + GetParam().Height, 0}, 0.5f);
    bool woke = false;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        woke = woke || !crate.GetComponent<Rigidbody>()->IsSleeping();
    }

    EXPECT_EQ(woke, GetParam().Wakes);
    // Either way the ball comes to rest on the crate.
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.5f, 0.05f);
}
INSTANTIATE_TEST_SUITE_P(Heights, Drops,
                         ::testing::Values(Drop{"FromAMetre", 1, true},
                                           Drop{"LaidOnTop", 0.001f, false}),
                         CaseName<Drop>);

TEST_F(SleepTest, PushingOneOfTwoJointedSleepingBodiesWakesBoth) {
    Ground();
    Rigidbody& left = DynamicSphere("Left", {0, 0.5f, 0}, 0.5f);
    Rigidbody& right = DynamicSphere("Right", {1, 0.5f, 0}, 0.5f);
    auto& joint = right.GetObject().AddComponent<FixedJoint>();
    joint.ConnectedBody = &left;
    Steps(90);
    ASSERT_TRUE(left.IsSleeping());
    ASSERT_TRUE(right.IsSleeping());

    left.AddForce({0, 0, 2}, ForceMode::VelocityChange);
    Steps(5);

    EXPECT_FALSE(right.IsSleeping());
    EXPECT_GT(right.GetTransform().Position().z, 0.01f);
}

// Asleep, the pair is kept as touching without being looked at again.
TEST_F(SleepTest, ABodyWokenWhereItLayHasNoNewCollisionWithWhatItLayOn) {
    Ground();
    Rigidbody& crate = DynamicSphere("Crate", {0, 0.6f, 0}, 0.5f);
    auto& log = crate.GetObject().AddComponent<ContactLog>();
    Steps(90);
    ASSERT_TRUE(crate.IsSleeping());

    crate.WakeUp();
    Steps(5);

    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_EQ(log.Events, (std::vector<std::string>{"collide:Ground"}));
}

struct Waking {
    const char* Name;
    std::function<void(Rigidbody& top, Rigidbody& bottom)> Wake;
};

class Wakings : public PhysicsScene, public ::testing::WithParamInterface<Waking> {};

// Put to sleep in the air, a chain held by the world lets nothing go; woken,
// however, it hangs on where it was, every joint holding again.
TEST_P(Wakings, AChainHungFromTheWorldPutToSleepHangsOnWhenWoken) {
    Ground();
    std::vector<Rigidbody*> links;
    for (int i = 0; i < 2; ++i) {
        Object& link = Make("Link" + std::to_string(i), {0, 3 - static_cast<float>(i), 0});
        AddBox(link, {0.3f, 1, 0.3f});
        auto& joint = link.AddComponent<ConeTwistJoint>();
        joint.Anchor = {0, 0.5f, 0};
        if (!links.empty()) joint.ConnectedBody = links.back();
        links.push_back(&link.AddComponent<Rigidbody>());
    }
    Steps(30);
    for (Rigidbody* link : links) link->Sleep();
    Steps(30);
    ASSERT_TRUE(links[0]->IsSleeping());
    ASSERT_TRUE(links[1]->IsSleeping());

    GetParam().Wake(*links[0], *links[1]);
    Steps(60);

    EXPECT_NEAR(links[0]->GetTransform().Position().y, 3, 0.1f);
    EXPECT_NEAR(links[1]->GetTransform().Position().y, 2, 0.1f);
}
INSTANTIATE_TEST_SUITE_P(
    Ways, Wakings,
    ::testing::Values(Waking{"TopWokenUp", [](Rigidbody& top, Rigidbody&) { top.WakeUp(); }},
                      Waking{"BottomPushed",
                             [](Rigidbody&, Rigidbody& bottom) {
                                 bottom.AddForce({0, 0, 1}, ForceMode::VelocityChange);
                             }}),
    CaseName<Waking>);

}  // namespace
}  // namespace PhysicsTest
