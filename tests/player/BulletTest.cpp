// A bullet's flight: the per-step sweep, the order of its hits, what ends a
// sweep, the marks it leaves and its 2-second life.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "game/player/Bullet.h"

using Brisklet::Layer;

namespace {

class BulletTest : public PlayerTest::PlayerFixture {
protected:
    // High above the level, flying along +Z: 5 m a physics step.
    static constexpr Engine::Vec3 Muzzle{0, 100, 0};

    void SetUp() override {
        PlayerFixture::SetUp();
        StartPlaying();
        app->GetTrace().Open(m_TraceFile.Path() / "trace.jsonl");
    }

    Engine::Object& Wall(const std::string& name, Layer layer, float z,
                         Engine::Object* parent = nullptr) {
        Engine::Object& wall = app->GetScene().CreateObject(name, parent);
        wall.SetLayer(static_cast<int>(layer));
        wall.SetTag("Concrete");
        wall.GetTransform().SetPosition(Muzzle + Engine::Vec3(0, 0, z));
        wall.AddComponent<Engine::BoxCollider>().Size = {4, 4, 0.1f};
        return wall;
    }
    Engine::Handle<Engine::Object> Fire() {
        auto* resources = app->FindModule<Engine::Resources>();
        return &Engine::Instantiate(app->GetScene(), *resources->LoadTemplate("Bullet"), Muzzle,
                                    Engine::IdentityRotation);
    }
    // Frames enough for exactly one physics step.
    void OnePhysicsStep() {
        const uint64_t steps = app->GetTime().PhysicsStepCount();
        while (app->GetTime().PhysicsStepCount() == steps) Step();
    }
    std::vector<nlohmann::json> Events(const std::string& name) {
        app->GetTrace().Close();
        std::vector<nlohmann::json> found;
        std::ifstream in(m_TraceFile.Path() / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            if (auto event = nlohmann::json::parse(line); event["event"] == name)
                found.push_back(event);
        return found;
    }
    static std::vector<std::string> Objects(const std::vector<nlohmann::json>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit["object"]);
        return names;
    }
    static bool Marked(const Engine::Object& object) { return object.Find("Mark") != nullptr; }

    TestSupport::ScratchFolder m_TraceFile;
};

TEST_F(BulletTest, ASweepHandlesItsHitsNearestFirstAndMarksEverySurfaceItCrossed) {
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

TEST_F(BulletTest, AZombieCountsOnceInASweepAndShieldsAHostageBehindIt) {
    Engine::Object& zombie = app->GetScene().CreateObject("Zombie");
    zombie.AddComponent<Zombie>();
    Wall("Chest", Layer::Zombie, 1, &zombie);
    Wall("Back", Layer::Zombie, 1.3f, &zombie);
    Engine::Object& hostage = app->GetScene().CreateObject("Hostage");
    hostage.AddComponent<Hostage>().SetCurrentHealth(0);
    Engine::Object& body = Wall("Body", Layer::Hostage, 2, &hostage);
    Fire();
    OnePhysicsStep();
    EXPECT_EQ(Objects(Events("BulletHit")), (std::vector<std::string>{"Chest", "Body"}));
    // Not struck, so the dead hostage's collider still takes shots.
    EXPECT_EQ(body.Layer(), static_cast<int>(Layer::Hostage));
}

TEST_F(BulletTest, ADeadHostageStruckFirstLetsLaterShotsThrough) {
    Engine::Object& hostage = app->GetScene().CreateObject("Hostage");
    hostage.AddComponent<Hostage>().SetCurrentHealth(0);
    Engine::Object& body = Wall("Body", Layer::Hostage, 2, &hostage);
    Fire();
    OnePhysicsStep();
    EXPECT_EQ(body.Layer(), static_cast<int>(Layer::Default));
}

// Layers that stop the sweep without taking the bullet: it flies on.
class SweepStopTest : public BulletTest, public ::testing::WithParamInterface<Layer> {};

TEST_P(SweepStopTest, EndsTheSweepWithoutAMarkAndTheBulletFliesOn) {
    Engine::Object& stop = Wall("Stop", GetParam(), 1);
    Engine::Object& behind = Wall("Behind", Layer::Ground, 2);
    const auto bullet = Fire();
    OnePhysicsStep();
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
    for (const Engine::Object* root : app->GetScene().Roots()) sparks += root->Name() == "Spark";
    EXPECT_EQ(sparks, 1);
}

}  // namespace
