/*
 * Creates physics components by type name from a registry, fills them from JSON as authored
 * content would be, and checks the values or their effect on the world. Collider and body tests go
 * through Authored, which applies the values to a component on an active object. The settings
 * tests instead keep the holder inactive until the values are applied, since activation is the
 * moment the layer pairs are switched off.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

class PhysicsComponentsTest : public PhysicsScene {
protected:
    PhysicsComponentsTest() { RegisterPhysicsComponents(m_Registry); }

    // Every call makes another object named "Authored" at the origin, so bounds can be read as
    // plain offsets. T must be the class registered under the given type name, because the
    // static_cast does not check it.
    template <class T>
    T& Authored(const std::string& type, const nlohmann::json& values) {
        Object& o = Make("Authored", {0, 0, 0});
        auto& component = static_cast<T&>(o.AddComponent(m_Registry.Create(type)));
        m_Registry.Apply(component, values);
        return component;
    }

    // Constructed after the base fixture's m_App and destroyed before it, so the scene's teardown
    // cannot count on the registry.
    ComponentRegistry m_Registry;
};

TEST_F(PhysicsComponentsTest, AuthoredCollidersReadTheirFields) {
    auto& capsule = Authored<CapsuleCollider>("CapsuleCollider", {{"Radius", 0.2},
                                                                  {"Height", 1.5},
                                                                  {"Direction", 2},
                                                                  {"IsTrigger", true},
                                                                  {"Friction", 0.1}});
    auto& box = Authored<BoxCollider>(
        "BoxCollider", {{"Size", {1, 2, 3}}, {"Center", {0, 1, 0}}, {"Bounciness", 0.5}});

    EXPECT_EQ(capsule.Radius(), 0.2f);
    EXPECT_EQ(capsule.Height(), 1.5f);
    EXPECT_EQ(capsule.Direction(), 2);
    EXPECT_TRUE(capsule.IsTrigger());
    EXPECT_EQ(capsule.Friction(), 0.1f);
    EXPECT_EQ(box.Size(), Vec3(1, 2, 3));
    // Centre (0, 1, 0) plus half the size, (0.5, 1, 1.5), gives the upper corner; no step is
    // needed for the bounds to follow.
    EXPECT_EQ(box.WorldBounds().Max, Vec3(0.5f, 2, 1.5f));
    EXPECT_EQ(box.Bounciness(), 0.5f);
}

TEST_F(PhysicsComponentsTest, AuthoredBodiesAndJointsReadTheirFields) {
    // The authored key is "IsKinematic" while the member it fills is Kinematic.
    auto& body = Authored<Rigidbody>(
        "Rigidbody", {{"Mass", 70}, {"Drag", 0.5}, {"IsKinematic", true}, {"UseGravity", false}});
    auto& joint = Authored<ConeTwistJoint>(
        "ConeTwistJoint", {{"Anchor", {0, 0.4, 0}}, {"Axis", {0, 1, 0}}, {"TwistLimit", 10}});

    EXPECT_EQ(body.Mass, 70.0f);
    EXPECT_EQ(body.Drag, 0.5f);
    EXPECT_TRUE(body.Kinematic);
    EXPECT_FALSE(body.UseGravity);
    EXPECT_EQ(joint.Anchor, Vec3(0, 0.4f, 0));
    EXPECT_EQ(joint.Axis, Vec3(0, 1, 0));
    EXPECT_EQ(joint.TwistLimit, 10.0f);
    // These types are only checked for being registered, not created.
    EXPECT_NE(m_Registry.Find("FixedJoint"), nullptr);
    EXPECT_NE(m_Registry.Find("SphereCollider"), nullptr);
    EXPECT_NE(m_Registry.Find("MeshCollider"), nullptr);
}

// Authored settings take effect when their object is first active, as in a scene load.
TEST_F(PhysicsComponentsTest, PhysicsSettingsTurnOffTheirLayerPairsUntilDestroyed) {
    // Turned off by hand first, and listed below as 5 and 3, so that the end of the test can tell
    // restoring from simply enabling all listed pairs.
    World().SetLayersCollide(3, 5, false);
    Object& holder = Make("Physics", {0, 0, 0});
    holder.SetActive(false);
    Component& settings = holder.AddComponent(m_Registry.Create("PhysicsSettings"));
    // In these braces a list of name and value pairs becomes a JSON object and other lists become
    // arrays, so this is an array of three objects.
    m_Registry.Apply(settings,
                     {{"IgnoredLayerPairs",
                       {{{"A", 12}, {"B", 12}}, {{"A", 5}, {"B", 3}}, {{"A", 2}, {"B", 7}}}}});
    EXPECT_TRUE(World().LayersCollide(12, 12));

    holder.SetActive(true);
    EXPECT_FALSE(World().LayersCollide(12, 12));
    // Asked as 7 x 2 though authored as 2 x 7, since the order within a pair must not matter.
    EXPECT_FALSE(World().LayersCollide(7, 2));
    // Both layers appear in the list, but in different pairs, so this combination stays on.
    EXPECT_TRUE(World().LayersCollide(12, 2));

    // Only what the settings turned off comes back; 3 x 5 was off before them.
    GetScene().DestroyImmediate(holder);
    EXPECT_TRUE(World().LayersCollide(12, 12));
    EXPECT_TRUE(World().LayersCollide(2, 7));
    EXPECT_FALSE(World().LayersCollide(3, 5));
}

TEST_F(PhysicsComponentsTest, PhysicsSettingsReportALayerOutOfRangeAndKeepTheRest) {
    // The capture has to exist before the holder is activated, as that is when the message is
    // logged.
    Log::Capture log;
    Object& holder = Make("Physics", {0, 0, 0});
    holder.SetActive(false);
    Component& settings = holder.AddComponent(m_Registry.Create("PhysicsSettings"));
    m_Registry.Apply(settings,
                     {{"IgnoredLayerPairs", {{{"A", 32}, {"B", 1}}, {{"A", 4}, {"B", 4}}}}});
    holder.SetActive(true);

    EXPECT_TRUE(log.Contains("physics settings 'Physics': no layer pair 32 x 1"));
    EXPECT_FALSE(World().LayersCollide(4, 4));
}

// Bodies on an ignored pair pass through each other but still land on the ground.
TEST_F(PhysicsComponentsTest, BodiesOfAnIgnoredLayerPairFallThroughEachOtherOntoTheGround) {
    Object& holder = Make("Physics", {0, 0, 0});
    holder.SetActive(false);
    Component& settings = holder.AddComponent(m_Registry.Create("PhysicsSettings"));
    m_Registry.Apply(settings, {{"IgnoredLayerPairs", {{{"A", 12}, {"B", 12}}}}});
    holder.SetActive(true);
    Ground();
    Rigidbody& lower = DynamicSphere("Lower", {0, 0.5f, 0}, 0.5f);
    Rigidbody& upper = DynamicSphere("Upper", {0, 1.6f, 0}, 0.5f);
    // Both balls change layer before the first step; the ground keeps its own layer and so still
    // stops them.
    lower.GetObject().SetLayer(12);
    upper.GetObject().SetLayer(12);

    Steps(120);

    EXPECT_NEAR(lower.GetTransform().Position().y, 0.5f, 0.05f);
    // The upper ball starts 0.1 clear of the lower one. If they collided it would be held up near
    // 1.5 rather than reach 0.5, the height of a resting ball.
    EXPECT_NEAR(upper.GetTransform().Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace PhysicsTest
