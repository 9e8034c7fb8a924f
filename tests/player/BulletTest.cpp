// A bullet's flight: the per-step sweep, the order of its hits, what ends a
// sweep, the marks it leaves and its 2-second life.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/Bullet.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "game/world/props/BridgeRoadBulletCollision.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/Explosive.h"
#include "game/world/props/OilStain.h"
#include "game/world/props/RoadBarricade.h"
#include "tests/support/TraceFile.h"

using Brisklet::Layer;

namespace {

// Drives a real bullet from the Bullet template through colliders placed on its path and checks
// what it hurts, marks and records. The fixture starts a level, then opens a trace file. A test
// builds its targets at distances along +Z from Muzzle, fires, runs one physics step, and reads
// the result from component state, from the bullet's handle and from the trace. Reading the trace
// closes it, so that comes after the last step. The parameterised suites reuse the same helpers
// for hostages, for layers that end the sweep and for props.
class BulletTest : public PlayerTest::PlayerFixture {
protected:
    // High above the level, flying along +Z: 5 m a physics step.
    static constexpr Engine::Vec3 Muzzle{0, 100, 0};

    // The level has to be running before the trace is opened: the bullet template, the scene and
    // the clock used by the helpers all come from the started app, and the file then holds what
    // the test itself causes.
    void SetUp() override {
        PlayerFixture::SetUp();
        StartPlaying();
        app->GetTrace().Open(m_TraceFile.Path() / "trace.jsonl");
    }

    // Distances count from Muzzle, not from the parent, because the position is set in world space
    // after parenting. The box is 0.1 m deep, so a wall at z = 2 spans 1.95 to 2.05 and neighbours
    // 0.2 m apart do not overlap. Keep z below 5, the reach of one step, if the bullet is to meet
    // it in the first sweep.
    Engine::Object& Wall(const std::string& name, Layer layer, float z,
                         Engine::Object* parent = nullptr) {
        Engine::Object& wall = app->GetScene().CreateObject(name, parent);
        wall.SetLayer(static_cast<int>(layer));
        // Tagged surfaces receive a mark; the test of the untagged wall overrides this tag to get
        // the other outcome.
        wall.SetTag("Concrete");
        wall.GetTransform().SetPosition(Muzzle + Engine::Vec3(0, 0, z));
        wall.AddComponent<Engine::BoxCollider>().SetSize({4, 4, 0.1f});
        return wall;
    }
    // A zombie whose limbs stand in the line of fire at the given distances,
    // named after it with their index.
    Engine::Object& ZombieWith(const std::string& name, std::vector<float> limbs) {
        // The Zombie component sits on the root while the colliders sit on its children, so a hit
        // on a limb has to find its way up to the zombie. With two limbs, "First" gives "First0"
        // and "First1", and those names appear in the trace.
        Engine::Object& zombie = app->GetScene().CreateObject(name);
        zombie.AddComponent<Zombie>().MaxHealth = 100;
        zombie.GetComponent<Zombie>()->SetCurrentHealth(100);
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            Engine::Object& limb = Wall(name + std::to_string(i), Layer::Zombie, limbs[i], &zombie);
            // Far more than the 75 health one bullet takes, so a single hit does not use up the
            // limb.
            limb.AddComponent<ZombieLimb>().MaxHealth = 1000;
        }
        return zombie;
    }
    // Needs an object that carries a Zombie component, since the pointer is used unchecked. One
    // bullet takes 75, so a zombie from ZombieWith reads 100 when missed and 25 when hit once.
    static int32_t HealthOf(Engine::Object& zombie) {
        return zombie.GetComponent<Zombie>()->CurrentHealth();
    }
    // As with the zombie, the health is on the root and the collider on a child named "Body",
    // which is the name a hit is traced under.
    Hostage& HostageAt(float z) {
        Engine::Object& hostage = app->GetScene().CreateObject("Hostage");
        Hostage& component = hostage.AddComponent<Hostage>();
        component.SetCurrentHealth(100);
        Wall("Body", Layer::Hostage, z, &hostage);
        return component;
    }
    // Returns a handle rather than a reference, because the bullet may be destroyed during the
    // step; the handle then tests false instead of dangling. The identity rotation points the
    // bullet along +Z, the axis the targets are placed on.
    Engine::Handle<Engine::Object> Fire() {
        auto* resources = app->FindModule<Engine::Resources>();
        return &Engine::Instantiate(app->GetScene(), *resources->LoadTemplate("Bullet"), Muzzle,
                                    Engine::IdentityRotation);
    }
    // Frames enough for exactly one physics step.
    void OnePhysicsStep() {
        // Frames and physics steps do not run at the same rate, so a single frame may contain no
        // physics step. Stepping until the count changes makes sure the sweep has run, and stops
        // at the end of that frame so that removals have taken effect too.
        const uint64_t steps = app->GetTime().PhysicsStepCount();
        while (app->GetTime().PhysicsStepCount() == steps) Step();
    }
    // Closing the file first makes what was written readable. Nothing reopens it, so events of any
    // later step would be missing: fire and step first, then call this.
    std::vector<nlohmann::json> Events(const std::string& name) {
        app->GetTrace().Close();
        return TestSupport::Named(TestSupport::ReadTrace(m_TraceFile.Path() / "trace.jsonl"), name);
    }
    // Keeps the order of the trace, so comparing the result with a list checks the order of the
    // hits as well as their names.
    static std::vector<std::string> Objects(const std::vector<nlohmann::json>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit["object"]);
        return names;
    }
    // A mark hangs under the surface it was made on, so looking from the object tells which of
    // several walls was marked.
    static bool Marked(const Engine::Object& object) { return object.Find("Mark") != nullptr; }

    // Gives each test a folder of its own for trace.jsonl.
    TestSupport::ScratchFolder m_TraceFile;
};

TEST_F(BulletTest, ASweepHandlesItsHitsNearestFirstAndMarksEverySurfaceItCrossed) {
    // Created in the order far, near, middle, so that neither creation order nor its reverse gives
    // the expected nearest-first result. All three stand within the 5 m of one step.
    Engine::Object& far = Wall("Far", Layer::Ground, 3);
    Engine::Object& near = Wall("Near", Layer::Obstacle, 1);
    Engine::Object& middle = Wall("Middle", Layer::Destructible, 2);
    const auto bullet = Fire();
    OnePhysicsStep();
    EXPECT_FALSE(bullet);  // removed at the end of the step that hit
    const auto hits = Events("BulletHit");
    EXPECT_EQ(Objects(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_LT(hits[0]["distance"].get<float>(), hits[1]["distance"].get<float>());
    EXPECT_EQ(hits[0]["layer"], "Obstacle");
    EXPECT_TRUE(Marked(near) && Marked(middle) && Marked(far));
}

TEST_F(BulletTest, OneSweepHurtsEveryZombieInLineOnceEach) {
    // Five limbs stand in one sweep, but each zombie may lose health once: 100 - 75 = 25. A second
    // hit on either would bring it below zero, and a second limb would add an entry to the trace.
    Engine::Object& first = ZombieWith("First", {1, 1.3f});
    Engine::Object& second = ZombieWith("Second", {2, 2.2f, 2.4f});
    const auto bullet = Fire();
    OnePhysicsStep();
    EXPECT_FALSE(bullet);
    // Both zombies take the bullet once, whichever of their limbs the sweep met first.
    EXPECT_EQ(Objects(Events("BulletHit")), (std::vector<std::string>{"First0", "Second0"}));
    EXPECT_EQ(HealthOf(first), 25);
    EXPECT_EQ(HealthOf(second), 25);
}

TEST_F(BulletTest, AZombieBehindTheGroundOfTheSameSweepStillTakesTheBullet) {
    // Level authors rely on it: a ground or obstacle hit does not shield what
    // lies behind it in the same step, only a hostage.
    Wall("Floor", Layer::Ground, 1);
    Engine::Object& zombie = ZombieWith("Behind", {2});
    Fire();
    OnePhysicsStep();
    EXPECT_EQ(HealthOf(zombie), 25);
}

// What lies in front of a hostage in the same sweep, and whether the hostage is hurt.
struct HostageCase {
    const char* Name;
    // Empty means that nothing stands before the hostage.
    std::optional<Layer> InFront;
    bool Hurt;
};

class HostageRuleTest : public BulletTest, public ::testing::WithParamInterface<HostageCase> {};

// The front object stands at 1 m and the hostage at 2 m, so one sweep reaches both. With Ground in
// front the health stays 100 and no damage event is written; with nothing in front it drops to 100
// - 75 = 25 with one event.
TEST_P(HostageRuleTest, AHostageIsHurtOnlyAsTheFirstHitOfAStep) {
    // A zombie needs its component and limbs, so a plain wall on that layer would not do. An empty
    // optional compares unequal to any layer and falls through both branches.
    if (GetParam().InFront == Layer::Zombie)
        ZombieWith("Zombie", {1});
    else if (GetParam().InFront)
        Wall("Front", *GetParam().InFront, 1);
    Hostage& hostage = HostageAt(2);
    Fire();
    OnePhysicsStep();
    EXPECT_EQ(hostage.CurrentHealth(), GetParam().Hurt ? 25 : 100);
    EXPECT_EQ(Events("HostageDamaged").size(), GetParam().Hurt ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Fronts, HostageRuleTest,
                         ::testing::Values(HostageCase{"Nothing", std::nullopt, true},
                                           HostageCase{"Zombie", Layer::Zombie, false},
                                           HostageCase{"Ground", Layer::Ground, false},
                                           HostageCase{"Obstacle", Layer::Obstacle, false},
                                           HostageCase{"Destructible", Layer::Destructible, false}),
                         [](const auto& entry) { return std::string(entry.param.Name); });

// The health is already 0 before the shot, so this covers a body that was not killed by the
// bullet. The hit moves the body to the Default layer, which is what takes it out of the way of
// later bullets.
TEST_F(BulletTest, ADeadHostageStruckFirstLetsLaterShotsThrough) {
    Engine::Object& hostage = app->GetScene().CreateObject("Hostage");
    hostage.AddComponent<Hostage>().SetCurrentHealth(0);
    Engine::Object& body = Wall("Body", Layer::Hostage, 2, &hostage);
    Fire();
    OnePhysicsStep();
    EXPECT_EQ(body.Layer(), static_cast<int>(Layer::Default));
}

TEST_F(BulletTest, AHostageKilledByABulletLetsLaterShotsThrough) {
    Hostage& hostage = HostageAt(2);
    // 50 is less than the 75 a bullet takes, so one shot kills.
    hostage.SetCurrentHealth(50);
    Engine::Object& body = *hostage.GetObject().Find("Body");
    Fire();
    OnePhysicsStep();
    EXPECT_FALSE(hostage.IsAlive());
    EXPECT_EQ(body.Layer(), static_cast<int>(Layer::Default));
    // Added after the first shot, so that "Back" in the trace can come from the second bullet
    // alone. That bullet passes the dead body without recording it again, which gives one "Body"
    // and then "Back".
    Wall("Back", Layer::Ground, 3);
    Fire();
    OnePhysicsStep();
    EXPECT_EQ(Objects(Events("BulletHit")), (std::vector<std::string>{"Body", "Back"}));
}

// Layers that stop the sweep without taking the bullet: it flies on.
class SweepStopTest : public BulletTest, public ::testing::WithParamInterface<Layer> {};

// A stopped sweep still records the hit on the stopping object, but handles nothing behind it. The
// bullet then moves its full 5 m, past the wall at 2 m, which therefore never gets a mark.
TEST_P(SweepStopTest, EndsTheSweepWithoutAMarkAndTheBulletFliesOn) {
    Engine::Object& stop = Wall("Stop", GetParam(), 1);
    Engine::Object& behind = Wall("Behind", Layer::Ground, 2);
    const auto bullet = Fire();
    OnePhysicsStep();
    // Stops the test here if the bullet is gone, since the next line reads through the handle.
    ASSERT_TRUE(bullet);
    EXPECT_GT(bullet->GetTransform().Position().z, 4.9f);
    EXPECT_FALSE(Marked(stop));
    EXPECT_FALSE(Marked(behind));
    EXPECT_EQ(Objects(Events("BulletHit")), std::vector<std::string>{"Stop"});
}

INSTANTIATE_TEST_SUITE_P(Layers, SweepStopTest,
                         ::testing::Values(Layer::GhostTruck, Layer::MoneyBubble));

TEST_F(BulletTest, ABulletThatHitsNothingIsRemovedTwoSecondsAfterItWasFired) {
    const auto bullet = Fire();
    // At 5 m a step, more than 450 m means over 90 steps without being stopped. The second wait
    // brings the total to 2.05 s, just past the end of the bullet's life.
    StepSeconds(1.9);
    ASSERT_TRUE(bullet);
    EXPECT_GT(bullet->GetTransform().Position().z, 450);
    StepSeconds(0.15);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Events("BulletExpired").size(), 1u);
    EXPECT_TRUE(Events("BulletHit").empty());
}

TEST_F(BulletTest, AnUntaggedSurfaceGetsTheHitEffectInsteadOfAMark) {
    Engine::Object& wall = Wall("Plain", Layer::Ground, 1);
    wall.SetTag("");
    Fire();
    OnePhysicsStep();
    EXPECT_FALSE(Marked(wall));
    int sparks = 0;
    // The effect is looked for among the scene's roots, not under the wall. Each match adds 1 to
    // the sum, so two effects from one hit would fail the check.
    for (const Engine::Object* root : app->GetScene().Roots()) sparks += root->Name() == "Spark";
    EXPECT_EQ(sparks, 1);
}

// A prop the bullet meets: the layer of its collider, and whether its receiver took the hit.
struct PropCase {
    const char* Name;
    Layer HitLayer;
    // Puts the receiver on the hit object or its parent; returns the check.
    std::function<std::function<bool()>(Engine::Object& hit, Engine::Object& parent)> Build;
};

class PropReceiverTest : public BulletTest, public ::testing::WithParamInterface<PropCase> {
protected:
    // Parent and collider share one position, so the receiver can sit on either. Returns the check
    // that Build made for this kind of prop.
    std::function<bool()> PlaceProp(float z) {
        Engine::Object& parent = app->GetScene().CreateObject("Prop");
        parent.GetTransform().SetPosition(Muzzle + Engine::Vec3(0, 0, z));
        Engine::Object& hit = Wall("PropCollider", GetParam().HitLayer, z, &parent);
        return GetParam().Build(hit, parent);
    }
};

TEST_P(PropReceiverTest, TheReceiverOfTheHitLayerTakesTheBullet) {
    const auto tookIt = PlaceProp(2);
    const auto bullet = Fire();
    OnePhysicsStep();
    EXPECT_TRUE(tookIt());
    EXPECT_FALSE(bullet);
}

// The zombie at 1 m takes the bullet, so a destructible, explosive, oil stain or barricade at 2 m
// must stay untouched. BulletAction is the one layer whose check is expected to be true here.
TEST_P(PropReceiverTest, APropBehindAZombieOfTheSameSweepIsSpared) {
    ZombieWith("Zombie", {1});
    const auto tookIt = PlaceProp(2);
    Fire();
    OnePhysicsStep();
    // A collision action still hears of the hit: it only moves or marks a prop.
    EXPECT_EQ(tookIt(), GetParam().HitLayer == Layer::BulletAction);
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropReceiverTest,
    ::testing::Values(
        PropCase{"Destructible", Layer::Destructible,
                 [](Engine::Object&, Engine::Object& parent) -> std::function<bool()> {
                     // The receiver is on the parent while the collider is on the child, so the
                     // hit must be passed upwards. The reference stays usable because the broken
                     // object is still there when the check runs.
                     auto& prop = parent.AddComponent<DestructibleObject>();
                     return [&prop] { return prop.IsBroken; };
                 }},
        PropCase{"Explosive", Layer::Explosive,
                 [](Engine::Object& hit, Engine::Object&) -> std::function<bool()> {
                     // A spent explosive is gone by the end of the frame.
                     Engine::Handle<Explosive> prop = &hit.AddComponent<Explosive>();
                     // A handle is captured, not a reference, because the explosive may already be
                     // destroyed. The empty handle is tested first and counts as exploded, so the
                     // second half is reached only while the component exists.
                     return [prop] { return !prop || prop->HasExploded(); };
                 }},
        PropCase{"OilStain", Layer::OilStain,
                 [](Engine::Object& hit, Engine::Object&) -> std::function<bool()> {
                     auto& prop = hit.AddComponent<OilStain>();
                     return [&prop] { return prop.IsFired(); };
                 }},
        PropCase{"RoadBarricade", Layer::RoadBarricade,
                 [](Engine::Object&, Engine::Object& parent) -> std::function<bool()> {
                     auto& prop = parent.AddComponent<RoadBarricadeBlock>();
                     return [&prop] { return prop.IsBroken; };
                 }},
        PropCase{"BulletAction", Layer::BulletAction,
                 [](Engine::Object&, Engine::Object& parent) -> std::function<bool()> {
                     auto& body = parent.AddComponent<Engine::Rigidbody>();
                     // With a trigger count of 1 a single bullet is enough, and the body it
                     // releases shows that by no longer being kinematic.
                     parent.AddComponent<BridgeRoadBulletCollision>().BulletCountToTrigger = 1;
                     return [&body] { return !body.Kinematic; };
                 }}),
    [](const auto& entry) { return std::string(entry.param.Name); });

}  // namespace
