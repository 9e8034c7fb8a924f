/*
 * Exercises joints by letting the simulation run and then measuring where the bodies ended up.
 * Each test builds its objects in the PhysicsScene fixture, advances it with Steps and compares
 * positions within small tolerances. The tests cover bodies joined to each other, a body joined to
 * no other and so held in place, and joints whose own body is removed, replaced or switched off
 * while the scene runs.
 */
#include "engine/physics/Joint.h"
#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

using JointTest = PhysicsScene;

Vec3 Position(const Object& o) {
    return o.GetTransform().Position();
}

TEST_F(JointTest, KinematicChainLetGoFallsAndComesToRestOnTheGround) {
    Ground();
    std::vector<Object*> links;
    for (int i = 0; i < 4; ++i) {
        Object& link = Make("Link" + std::to_string(i), {static_cast<float>(i), 3, 0});
        AddBox(link, {1, 0.3f, 0.3f});
        link.AddComponent<Rigidbody>().Kinematic = true;
        if (!links.empty()) {
            auto& joint = link.AddComponent<ConeTwistJoint>();
            joint.ConnectedBody = links.back()->GetComponent<Rigidbody>();
            // Half a link to the left of the centre. For link 1 at x = 1 that is x = 0.5, the
            // right end of link 0, so the joints start with no gap to pull shut.
            joint.Anchor = {-0.5f, 0, 0};
        }
        links.push_back(&link);
    }
    Steps(10);
    // Kinematic bodies are moved by neither gravity nor joints, so the position must be exactly
    // the one given.
    ASSERT_EQ(Position(*links[2]), Vec3(2, 3, 0));

    for (Object* link : links) link->GetComponent<Rigidbody>()->Kinematic = false;
    Steps(400);

    for (std::size_t i = 0; i < links.size(); ++i) {
        const Rigidbody& body = *links[i]->GetComponent<Rigidbody>();
        // The links are 0.3 m thick, so lying flat on the ground puts their centres at 0.15.
        EXPECT_NEAR(Position(*links[i]).y, 0.15f, 0.03f) << "link " << i;
        EXPECT_LT(glm::length(body.Velocity()), 0.05f) << "link " << i;
        if (i == 0) continue;
        // Both ends of a joint are taken to world space; the chain has held if they still meet.
        const Vec3 jointHere = links[i]->GetTransform().TransformPoint({-0.5f, 0, 0});
        const Vec3 jointThere = links[i - 1]->GetTransform().TransformPoint({0.5f, 0, 0});
        EXPECT_LT(glm::distance(jointHere, jointThere), 0.02f) << "joint " << i;
    }
}

TEST_F(JointTest, FixedJointKeepsTwoBodiesInTheirRestPose) {
    Ground();
    Object& hull = Make("Hull", {0, 2, 0});
    AddBox(hull, {1, 0.5f, 1});
    hull.AddComponent<Rigidbody>();
    Object& turret = Make("Turret", {0.3f, 2.6f, 0});
    turret.GetTransform().SetEulerAngles({0, 30, 0});
    AddBox(turret, Vec3(0.4f));
    turret.AddComponent<Rigidbody>().Mass = 0.5f;
    turret.AddComponent<FixedJoint>().ConnectedBody = hull.GetComponent<Rigidbody>();
    // Sets the pair spinning about z, so the joint has to carry rotation as well as the fall.
    hull.GetComponent<Rigidbody>()->AddTorque({0, 0, 3}, ForceMode::Impulse);

    Steps(150);

    // Measured in the hull's own space, where the tumbling cancels out. The start offset is (0.3,
    // 2.6 - 2, 0) = (0.3, 0.6, 0).
    const Vec3 offset = hull.GetTransform().InverseTransformPoint(Position(turret));
    EXPECT_NEAR(glm::distance(offset, Vec3(0.3f, 0.6f, 0)), 0, 0.02f);
    const Quat relative =
        glm::inverse(hull.GetTransform().Rotation()) * turret.GetTransform().Rotation();
    // A quaternion and its negative are the same rotation, hence the abs; a value of 1 means the
    // 30 degree turn is unchanged.
    EXPECT_NEAR(std::abs(glm::dot(relative, EulerToQuat({0, 30, 0}))), 1, 1e-3f);
    EXPECT_LT(Position(hull).y, 1.0f);
}

// Even once the body has fallen asleep hanging there.
TEST_F(JointTest, DestroyingTheJointLetsTheBodyGo) {
    Object& lamp = Make("Lamp", {0, 5, 0});
    AddSphere(lamp, 0.3f);
    auto& body = lamp.AddComponent<Rigidbody>();
    auto& hook = lamp.AddComponent<FixedJoint>();
    Steps(60);
    ASSERT_NEAR(Position(lamp).y, 5, 0.01f);
    // Sleep is a condition of the test: removing the joint must wake the body, or it would stay
    // hanging in the air.
    ASSERT_TRUE(body.IsSleeping());

    GetScene().Destroy(hook);
    Steps(30);

    EXPECT_LT(Position(lamp).y, 4.0f);
}

// The joint holds whatever body its object has now: one switched off and on,
// or one destroyed and another added.
TEST_F(JointTest, AJointHoldsTheBodyItsObjectHasNow) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "switched off and on");
        Object& lamp = Make("Lamp", {0, 5, 0});
        AddSphere(lamp, 0.3f);
        auto* body = &lamp.AddComponent<Rigidbody>();
        lamp.AddComponent<FixedJoint>();
        Steps(10);
        if (replace) {
            GetScene().Destroy(*body);
            // One step runs with no body on the lamp, so the joint has to pick up the new one by
            // itself.
            Steps(1);
            body = &lamp.AddComponent<Rigidbody>();
        } else {
            body->SetEnabled(false);
            Steps(1);
            body->SetEnabled(true);
        }
        Steps(60);
        EXPECT_NEAR(Position(lamp).y, 5, 0.01f);
        // Both passes use the same spot, so the first lamp has to be gone before the second is
        // made.
        GetScene().Destroy(lamp);
        Steps(1);
    }
}

}  // namespace
}  // namespace PhysicsTest
