/*
 * Runs the same busy scene twice in one process and demands bit-for-bit equal results. RunPile
 * builds its own App on each call, so the second run starts from a new scene, and it copies the
 * poses into plain floats before that App goes away.
 */
#include "engine/physics/Joint.h"
#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

// A pile of bodies, a jointed pair and a blast, run for four seconds; every pose in order.
std::vector<float> RunPile() {
    App app;
    Scene& scene = app.GetScene();
    const auto make = [&](const std::string& name, Vec3 at) -> Object& {
        Object& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o;
    };
    make("Ground", {0, -0.5f, 0}).AddComponent<BoxCollider>().SetSize({20, 1, 20});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        // Offsets and tilts follow from i alone, with no random source: piece 5 is a box at (0.6,
        // 5.6, 0.1) turned 50 degrees about X.
        Object& o = make("Piece" + std::to_string(i),
                         {0.3f * static_cast<float>(i % 3), 0.6f + static_cast<float>(i),
                          0.1f * static_cast<float>(i % 2)});
        o.GetTransform().SetEulerAngles({10.0f * static_cast<float>(i), 0, 5});
        if (i % 2) {
            o.AddComponent<BoxCollider>().SetSize({0.6f, 0.4f, 0.5f});
        } else {
            o.AddComponent<SphereCollider>().SetRadius(0.3f);
        }
        bodies.push_back(&o.AddComponent<Rigidbody>());
    }
    auto& joint = bodies[1]->GetObject().AddComponent<ConeTwistJoint>();
    joint.ConnectedBody = bodies[0];
    for (int step = 0; step < 200; ++step) {
        // The blast comes before step 60 runs, so the pile has had 60 steps to fall and has 140
        // left to scatter.
        if (step == 60)
            for (Rigidbody* body : bodies)
                body->AddExplosionForce(30, {0, 0, 0}, 8, 1, ForceMode::Impulse);
        app.Step(Time::FixedStep);
    }
    std::vector<float> poses;
    for (const Rigidbody* body : bodies) {
        const Vec3 p = body->GetTransform().Position();
        const Quat q = body->GetTransform().Rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return poses;
}

TEST(DeterminismTest, SameSceneTwiceGivesTheSamePoses) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();

    // Exact comparison of 84 floats, seven for each of 12 bodies; a tolerance would let small
    // drift between runs pass.
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace PhysicsTest
