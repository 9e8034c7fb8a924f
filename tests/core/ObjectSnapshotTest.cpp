/*
 * Checks that an ObjectSnapshot records an object's local pose and own active flag when
 * constructed, and that Restore writes them back later. The snapshot does not keep its object
 * alive, so Restore must also cope with a target that is gone.
 */
#include "game/core/ObjectSnapshot.h"

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Scene.h"

namespace Plumtide {
namespace {

class ObjectSnapshotTest : public ::testing::Test {
protected:
    Engine::App app;
    Engine::Scene& scene = app.GetScene();
};

TEST_F(ObjectSnapshotTest, RestorePutsBackPoseAndActiveFlag) {
    Engine::Object& magazine = scene.CreateObject("magazine");
    const Engine::Quat tilted = Engine::EulerToQuat({10, 20, 30});
    magazine.GetTransform().SetLocalPosition({1, 2, 3});
    magazine.GetTransform().SetLocalRotation(tilted);
    magazine.SetActive(false);
    const ObjectSnapshot snapshot(magazine);

    magazine.GetTransform().SetLocalPosition({0, -1, 0});
    magazine.GetTransform().SetLocalRotation(Engine::IdentityRotation);
    magazine.SetActive(true);
    snapshot.Restore();

    EXPECT_EQ(magazine.GetTransform().LocalPosition(), Engine::Vec3(1, 2, 3));
    EXPECT_NEAR(glm::dot(magazine.GetTransform().LocalRotation(), tilted), 1.0f, 1e-6f);
    EXPECT_FALSE(magazine.ActiveSelf());
}

TEST_F(ObjectSnapshotTest, RecordsTheObjectsOwnFlagNotItsParents) {
    Engine::Object& gun = scene.CreateObject("gun");
    Engine::Object& bolt = scene.CreateObject("bolt", &gun);
    gun.SetActive(false);
    const ObjectSnapshot snapshot(bolt);
    // bolt is inactive in the scene because of gun, yet its own flag is still true; recording the
    // combined state would leave bolt switched off after Restore.
    EXPECT_TRUE(snapshot.ActiveSelf);

    bolt.SetActive(false);
    snapshot.Restore();
    EXPECT_TRUE(bolt.ActiveSelf());
}

TEST_F(ObjectSnapshotTest, RestoreSkipsADestroyedObject) {
    Engine::Object& magazine = scene.CreateObject("magazine");
    const ObjectSnapshot snapshot(magazine);
    scene.DestroyImmediate(magazine);
    EXPECT_FALSE(snapshot.TargetObject);
    // Getting past this call without a crash is the check here.
    snapshot.Restore();
}

}  // namespace
}  // namespace Plumtide
