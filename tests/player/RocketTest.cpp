// The rocket: its aim at the view centre, a flight at real-time speed, the blast
// that reaches everything within its radius once, its burn-out and its bounded
// life; and the launcher that hides its loaded rocket while the next is chambered.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "PlayerFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/config/Registry.h"
#include "game/player/Bullet.h"
#include "game/player/RocketBullet.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "game/world/props/BulletCollisionAction.h"
#include "tests/support/TraceFile.h"

using Brisklet::Layer;

namespace {

// Counts the blasts it is caught in, with what each handed it.
class BlastCounter : public BulletCollisionAction {
public:
    struct Call {
        Engine::Vec3 Point;
        float Force;
        Engine::Vec3 Direction;
    };
    std::vector<Call> Calls;

    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override {
        Calls.push_back({hitPoint, bullet.Force(), bullet.Direction()});
    }
};

class RocketTest : public PlayerTest::PlayerFixture {
protected:
    // High above the level, away from the player's line of sight, flying along +Z.
    static constexpr Engine::Vec3 Launch{0, 100, 0};
    static constexpr float BlastRadius = 2;

    void SetUp() override {
        PlayerFixture::SetUp();
        Write("Rocket.json", R"({"name": "Rocket", "components": [{"type": "RocketBullet",
            "Damage": 300, "Force": 20, "Radius": 2, "Renderer": "Body", "Trail": "Trail",
            "HitParticle": "Spark", "ConcreteBulletHole": "Mark"}],
            "children": [{"name": "Body", "components": [{"type": "MeshRenderer"}]},
                         {"name": "Trail"}]})");
        StartPlaying();
        app->GetTrace().Open(m_TraceFile.Path() / "trace.jsonl");
    }

    // A box of the given size (a thin wall by default) centred `offset` from the launch point.
    Engine::Object& Box(const std::string& name, Layer layer, Engine::Vec3 offset,
                        Engine::Object* parent = nullptr, Engine::Vec3 size = {4, 4, 0.1f}) {
        Engine::Object& box = app->GetScene().CreateObject(name, parent);
        box.SetLayer(static_cast<int>(layer));
        box.SetTag("Concrete");
        box.GetTransform().SetPosition(Launch + offset);
        box.AddComponent<Engine::BoxCollider>().SetSize(size);
        return box;
    }
    // A zombie of 1000 health with a small limb at each offset.
    Zombie& ZombieWith(const std::string& name, const std::vector<Engine::Vec3>& limbs) {
        Engine::Object& object = app->GetScene().CreateObject(name);
        Zombie& zombie = object.AddComponent<Zombie>();
        zombie.MaxHealth = 1000;
        zombie.SetCurrentHealth(1000);
        for (std::size_t i = 0; i < limbs.size(); ++i)
            Box(name + std::to_string(i), Layer::Zombie, limbs[i], &object, Engine::Vec3(0.3f))
                .AddComponent<ZombieLimb>()
                .MaxHealth = 5000;
        return zombie;
    }
    Engine::Handle<Engine::Object> Fire(Engine::Vec3 at = Launch,
                                        Engine::Quat facing = Engine::IdentityRotation) {
        auto* resources = app->FindModule<Engine::Resources>();
        return &Engine::Instantiate(app->GetScene(), *resources->LoadTemplate("Rocket"), at,
                                    facing);
    }
    static RocketBullet& RocketOf(const Engine::Handle<Engine::Object>& rocket) {
        return *rocket->GetComponent<RocketBullet>();
    }
    // Steps until the rocket has burnt out, at most `frames` frames; the frames taken.
    int StepUntilExploded(const Engine::Handle<Engine::Object>& rocket, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (!rocket || !RocketOf(rocket).IsAlive) return i;
            Step();
        }
        return -1;
    }
    std::vector<nlohmann::json> Events(const std::string& name) {
        app->GetTrace().Flush();
        return TestSupport::Named(TestSupport::ReadTrace(m_TraceFile.Path() / "trace.jsonl"), name);
    }

    TestSupport::ScratchFolder m_TraceFile;
};

TEST_F(RocketTest, AZombieWithSeveralLimbsInsideTheBlastTakesItOnce) {
    Box("Wall", Layer::Ground, {0, 0, 5});
    Zombie& zombie = ZombieWith("Walker", {{-1, 0, 4.5f}, {1, 0, 4.5f}, {0, 1, 4.6f}});
    const auto rocket = Fire();
    ASSERT_GE(StepUntilExploded(rocket), 0);
    EXPECT_EQ(zombie.CurrentHealth(), 700);
    const auto blasts = Events("RocketExploded");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]["zombies"], 1);
    EXPECT_EQ(blasts[0]["hostages"], 0);
    EXPECT_NEAR(blasts[0]["point"][2].get<float>(), Launch.z + 4.95f, 0.01f);
}

TEST_F(RocketTest, TheBlastReachesEveryZombieWithinItsRadiusAlsoBehindAWall) {
    Box("Wall", Layer::Ground, {0, 0, 5});
    Zombie& front = ZombieWith("Front", {{1.2f, 0, 4}});
    Zombie& behind = ZombieWith("Behind", {{0, 0, 6.5f}});
    Zombie& far = ZombieWith("Far", {{0, 0, 4.95f + BlastRadius + 0.5f}});
    const auto rocket = Fire();
    ASSERT_GE(StepUntilExploded(rocket), 0);
    // Full damage for every zombie inside, however far from the impact.
    EXPECT_EQ(front.CurrentHealth(), 700);
    EXPECT_EQ(behind.CurrentHealth(), 700);
    EXPECT_EQ(far.CurrentHealth(), 1000);
    EXPECT_EQ(Events("RocketExploded").at(0)["zombies"], 2);
}

TEST_F(RocketTest, AHostageKilledByTheBlastNoLongerBlocksLaterShots) {
    Box("Wall", Layer::Ground, {0, 0, 5});
    Engine::Object& object = app->GetScene().CreateObject("Hostage");
    Hostage& hostage = object.AddComponent<Hostage>();
    hostage.SetCurrentHealth(100);
    Engine::Object& body = Box("Body", Layer::Hostage, {0, 0, 4}, &object, Engine::Vec3(0.5f));
    ASSERT_GE(StepUntilExploded(Fire()), 0);
    EXPECT_FALSE(hostage.IsAlive());
    EXPECT_EQ(body.Layer(), static_cast<int>(Layer::Default));
    EXPECT_EQ(Events("RocketExploded").at(0)["hostages"], 1);

    // A bullet along the same line passes the body and strikes the wall.
    auto* resources = app->FindModule<Engine::Resources>();
    Engine::Instantiate(app->GetScene(), *resources->LoadTemplate("Bullet"), Launch,
                        Engine::IdentityRotation);
    Step(3);
    const auto hits = Events("BulletHit");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]["object"], "Wall");
}

TEST_F(RocketTest, ACollisionActionReactsOncePerColliderOfItInsideTheBlast) {
    Box("Wall", Layer::Ground, {0, 0, 5});
    Engine::Object& prop = app->GetScene().CreateObject("Prop");
    BlastCounter& counter = prop.AddComponent<BlastCounter>();
    Box("Near", Layer::BulletAction, {1, 0, 4}, &prop, Engine::Vec3(0.3f));
    Box("Close", Layer::BulletAction, {-1, 0, 4}, &prop, Engine::Vec3(0.3f));
    Box("Out", Layer::BulletAction, {0, 0, 9}, &prop, Engine::Vec3(0.3f));
    ASSERT_GE(StepUntilExploded(Fire()), 0);
    // The wall is on a layer the blast reaches too, but carries no action.
    ASSERT_EQ(counter.Calls.size(), 2u);
    for (const auto& call : counter.Calls) {
        EXPECT_NEAR(call.Point.z, Launch.z + 4.95f, 0.01f);
        EXPECT_EQ(call.Force, 20);
        EXPECT_NEAR(call.Direction.z, 1, 1e-5f);
    }
}

TEST_F(RocketTest, ABurntOutRocketStaysHiddenAndLeavesItsMarkOnTheSurfaceItHit) {
    Brisklet::Registry::SetVibrationEnabled(true);
    Engine::Object& wall = Box("Wall", Layer::Ground, {0, 0, 5});
    const auto rocket = Fire();
    ASSERT_GE(StepUntilExploded(rocket), 0);
    Step(5);
    ASSERT_TRUE(rocket);
    EXPECT_FALSE(rocket->Find("Body")->GetComponent<Engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(rocket->Find("Trail")->ActiveSelf());
    // A spent rocket stays where it burnt out.
    EXPECT_LT(rocket->GetTransform().Position().z, Launch.z + 5.5f);
    EXPECT_NE(wall.Find("Mark"), nullptr);
    int sparks = 0;
    for (const Engine::Object* root : app->GetScene().Roots()) sparks += root->Name() == "Spark";
    EXPECT_EQ(sparks, 1);
    EXPECT_EQ(Events("RocketExploded").size(), 1u);
    // One pulse for the blast, however long the spent rocket lies there.
    int pulses = 0;
    for (const auto& haptic : Events("Haptic"))
        pulses += haptic["operation"] == "VibrateBombExplode";
    EXPECT_EQ(pulses, 1);
}

TEST_F(RocketTest, AScorchMarkKeepsItsOwnSizeOnAScaledSurface) {
    // A roof-like slab: a unit box scaled flat and wide.
    Engine::Object& slab = app->GetScene().CreateObject("Slab");
    slab.SetTag("Concrete");
    slab.GetTransform().SetPosition(Launch + Engine::Vec3(0, 0, 5));
    slab.GetTransform().SetLocalScale({12, 12, 0.2f});
    slab.AddComponent<Engine::BoxCollider>();
    ASSERT_GE(StepUntilExploded(Fire()), 0);
    const Engine::Object* mark = slab.Find("Mark");
    ASSERT_NE(mark, nullptr);
    const Engine::Mat4 world = mark->GetTransform().LocalToWorld();
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(glm::length(Engine::Vec3(world[axis])), 1, 1e-3f) << axis;
}

TEST_F(RocketTest, TheRocketTurnsTowardsWhatLiesUnderTheViewCentre) {
    // A board square across the player's view, 10 m out; the rocket leaves off the view's axis.
    const Engine::Transform& view = Player().PlayerCamera->GetTransform();
    Engine::Object& target = app->GetScene().CreateObject("Target");
    target.SetLayer(static_cast<int>(Layer::Obstacle));
    target.GetTransform().SetPosition(view.Position() + view.Forward() * 10.0f);
    target.GetTransform().SetRotation(view.Rotation());
    target.AddComponent<Engine::BoxCollider>().SetSize({2, 2, 0.2f});
    const Engine::Vec3 centre = view.Position() + view.Forward() * 9.9f;
    const Engine::Vec3 start = view.Position() + Engine::Vec3(0.5f, -0.4f, 0);
    const auto rocket = Fire(start);
    EXPECT_GT(glm::dot(rocket->GetTransform().Forward(), glm::normalize(centre - start)), 0.9999f);
    ASSERT_GE(StepUntilExploded(rocket), 0);
    const auto point = Events("RocketExploded").at(0)["point"];
    EXPECT_LT(glm::distance(
                  Engine::Vec3(point[0].get<float>(), point[1].get<float>(), point[2].get<float>()),
                  centre),
              0.1f);
}

// Slow motion spaces the physics steps out; the rocket keeps its real-time speed.
class RocketTimeScaleTest : public RocketTest, public ::testing::WithParamInterface<float> {};

TEST_P(RocketTimeScaleTest, KeepsItsRealTimeSpeed) {
    app->GetTime().SetTimeScale(GetParam());
    const auto rocket = Fire();
    Step(30);  // half a second of real time
    EXPECT_NEAR(rocket->GetTransform().Position().z - Launch.z, 15, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Scales, RocketTimeScaleTest, ::testing::Values(1.0f, 0.25f, 0.05f));

TEST_F(RocketTest, ARocketSlowedInFlightStillStopsAtTheWallItWouldHavePassed) {
    // A thin wall 18 m out. Once the clock slows, the rocket flies 12 m between
    // two sweeps, so the wall falls between the place of one sweep and the next.
    Box("Wall", Layer::Ground, {0, 0, 18});
    const auto rocket = Fire();
    Step(20);
    app->GetTime().SetTimeScale(0.05f);
    ASSERT_GE(StepUntilExploded(rocket, 120), 0);
    const auto blasts = Events("RocketExploded");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(blasts[0]["point"][2].get<float>(), Launch.z + 17.95f, 0.01f);
}

TEST_F(RocketTest, AtTimeScaleZeroTheRocketStaysWhereItIsAndItsLifeDoesNotRunOut) {
    const auto rocket = Fire();
    Step(6);
    const Engine::Vec3 before = rocket->GetTransform().Position();
    app->GetTime().SetTimeScale(0);
    StepSeconds(12);
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->GetTransform().Position(), before);
    app->GetTime().SetTimeScale(1);
    Step(6);
    ASSERT_TRUE(rocket);
    EXPECT_GT(rocket->GetTransform().Position().z, before.z + 2.9f);
}

TEST_F(RocketTest, ARocketThatHitsNothingEndsAfterItsLifeTime) {
    const auto rocket = Fire();
    StepSeconds(RocketBullet::LifeTime - 0.1);
    ASSERT_TRUE(rocket);
    StepSeconds(0.2);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(Events("RocketExpired").size(), 1u);
    EXPECT_TRUE(Events("RocketExploded").empty());
}

// The fixture's launcher as the shipped one: its tube shows the loaded rocket.
class RocketLauncherTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        nlohmann::json scene = nlohmann::json::parse(sceneText);
        for (auto& root : scene["objects"]) {
            if (root["name"] != "Player") continue;
            auto& guns = root["children"][0]["children"][0]["children"][2]["children"];
            for (auto& gun : guns) {
                if (gun["name"] != "RocketLauncher") continue;
                gun["components"][0]["type"] = "RocketLauncherGun";
                gun["components"][0]["VisibleBullet"] =
                    "Player/Arm/Recoil/Guns/RocketLauncher/Mesh/Part";
            }
        }
        sceneText = scene.dump();
        startingGun = GunType::RocketLauncher;
        StartPlaying();
    }
    bool Loaded() { return Find("Player/Arm/Recoil/Guns/RocketLauncher/Mesh/Part").ActiveSelf(); }
    void Shoot() {
        PressAndZoom();
        Release();
    }
};

TEST_F(RocketLauncherTest, TheLoadedRocketHidesOnAShotAndReturnsAfterThreeTenthsOfASecond) {
    ASSERT_TRUE(Loaded());
    Shoot();
    ASSERT_EQ(Shots(), 1u);
    EXPECT_FALSE(Loaded());
    StepSeconds(0.25);
    EXPECT_FALSE(Loaded());
    StepSeconds(0.1);
    EXPECT_TRUE(Loaded());
}

TEST_F(RocketLauncherTest, ALevelStartShowsTheLoadedRocketAtOnce) {
    Shoot();
    ASSERT_FALSE(Loaded());
    Player().LoadLevel({});
    EXPECT_TRUE(Loaded());
    // The chambering cut short does not hide it again.
    StepSeconds(0.5);
    EXPECT_TRUE(Loaded());
}

}  // namespace
