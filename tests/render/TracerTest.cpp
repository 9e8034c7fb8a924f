/*
 * Checks the streak a Tracer draws behind a moving projectile. The streak is a child of the
 * bullet; each check moves the bullet, steps the app once and works out the streak's two ends from
 * its transform.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Tracer.h"
#include "tests/render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::Vec3;

class TracerTest : public RenderFixture {
protected:
    TracerTest() {
        bullet.GetTransform().SetPosition({0, 2, 0});
        tracer.StartOffset = {0.1f, -0.2f, 0};
        tracer.Length = 5;
        tracer.Width = 0.01f;
    }
    // Where the streak's two ends are, along its own forward.
    std::pair<Vec3, Vec3> Ends() const {
        const Engine::Transform& t = tracer.GetTransform();
        // The position is the streak's middle and its z scale the full length, so each end lies
        // half of that away.
        const Vec3 half = t.Forward() * (t.LocalScale().z / 2);
        return {t.Position() - half, t.Position() + half};
    }

    Engine::Object& bullet = scene.CreateObject("Bullet");
    Engine::Tracer& tracer = scene.CreateObject("Streak", &bullet).AddComponent<Engine::Tracer>();
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(glm::distance(a, b), 0, 1e-4f) << a.x << " " << a.y << " " << a.z;
}

TEST_F(TracerTest, TheStreakRunsFromBesideTheStartToTheProjectileAndNoLongerThanItsLength) {
    Step();
    auto [tail, head] = Ends();
    // The bullet's start plus StartOffset: {0, 2, 0} + {0.1, -0.2, 0}.
    ExpectNear(tail, {0.1f, 1.8f, 0});
    ExpectNear(head, {0, 2, 0});

    // About 3.01 from the tail, still under the Length of 5, so the tail stays put.
    bullet.GetTransform().SetPosition({0, 2, 3});
    Step();
    std::tie(tail, head) = Ends();
    ExpectNear(tail, {0.1f, 1.8f, 0});
    ExpectNear(head, {0, 2, 3});
    EXPECT_EQ(tracer.GetTransform().LocalScale().x, 0.01f);

    // Now about 30 away: the head stays on the bullet and the tail has to follow.
    bullet.GetTransform().SetPosition({0, 2, 30});
    Step();
    std::tie(tail, head) = Ends();
    ExpectNear(head, {0, 2, 30});
    EXPECT_NEAR(glm::distance(tail, head), 5, 1e-4f);
}

}  // namespace
}  // namespace RenderTest
