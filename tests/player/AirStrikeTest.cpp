// The air strike: the designator's lock-on under a held finger, its crosshair,
// the target that finds the drop point, the plane and the salvo of bombs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "PlayerFixture.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/player/AirStrikeBomb.h"
#include "game/player/AirStrikeGun.h"
#include "game/player/AirStrikeTarget.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "tests/support/TraceFile.h"

using Brisklet::Layer;

namespace {

// Plays the air strike from the held finger to the last blast. SetUp turns the scene's AirStrike
// gun into the real component and writes the prefabs it drops; Play then loads the level, lays a
// floor, aims down at it and opens a trace file. Tests hold, drift or lift the finger through the
// base fixture, and read the outcome from the gun's status, the crosshair's objects and the traced
// events. Changes to the scene text or the target prefab are made before Play.
constexpr float GroundY = -5;
// Degrees down at which the view meets the ground.
constexpr float DownPitch = 40;

class AirStrikeTest : public PlayerTest::PlayerFixture {
protected:
    // The base SetUp comes first because this edits the scene text it leaves behind. The edited
    // JSON is dumped back into sceneText, and the prefab files are in place before a level starts.
    // The standard target drops six bombs over a radius of 3.
    void SetUp() override {
        PlayerFixture::SetUp();
        nlohmann::json scene = nlohmann::json::parse(sceneText);
        nlohmann::json& gun = Named(GunsIn(scene), "AirStrike")["components"][0];
        gun["type"] = "AirStrikeGun";
        gun["Bullet"] = "Target";
        gun["GroundParticlePrefab"] = "Marker";
        nlohmann::json& overlays = Named(scene["objects"], "Canvas")["children"];
        for (auto& overlay : overlays)
            if (overlay["name"] == "AirStrikeCrosshair") overlay = PanelJson();
        sceneText = scene.dump();
        Write("Marker.json", R"({"name": "Marker"})");
        Write("Plane.json", R"({"name": "Plane"})");
        Write("Bomb.json", R"({"name": "Bomb", "components": [{"type": "AirStrikeBomb",
            "Renderer": "Body"}], "children": [{"name": "Body",
            "components": [{"type": "MeshRenderer"}]}]})");
        WriteTarget(6, 3);
        m_TracePath = m_TraceFile.Path() / "trace.jsonl";
    }

    // Writes the target prefab under the same name each time, so a test can replace SetUp's
    // version by calling this before Play. With a blast radius of 2, a Radius of 3 leaves a spread
    // of 1 and a Radius of 2 leaves none.
    void WriteTarget(int bombs, float radius) {
        Write("Target.json", nlohmann::json({{"name", "Target"},
                                             {"components",
                                              {{{"type", "AirStrikeTarget"},
                                                {"BombPrefab", "Bomb"},
                                                {"PlanePrefab", "Plane"},
                                                {"BombCount", bombs},
                                                {"Radius", radius}}}}})
                                 .dump());
    }

    // The panel finds its parts by full path from the canvas, so the names of the children here
    // must match the ends of those paths. It starts inactive, as a closed crosshair does.
    static nlohmann::json PanelJson() {
        const nlohmann::json rect = {{"type", "RectTransform"}};
        const auto text = [&](const char* name) {
            return nlohmann::json{{"name", name}, {"components", {rect, {{"type", "Text"}}}}};
        };
        return {{"name", "AirStrikeCrosshair"},
                {"active", false},
                {"components",
                 {rect,
                  {{"type", "AirStrikeCrosshairPanel"},
                   {"LockingText", "Canvas/AirStrikeCrosshair/Locking"},
                   {"LockOnText", "Canvas/AirStrikeCrosshair/LockOn"},
                   {"ReleaseText", "Canvas/AirStrikeCrosshair/Release"},
                   {"ProgressBar", "Canvas/AirStrikeCrosshair/Bar"}}}},
                {"children",
                 {text("Locking"),
                  text("LockOn"),
                  text("Release"),
                  {{"name", "Bar"}, {"components", {rect, {{"type", "Image"}}}}}}}};
    }

    // The starting gun is chosen before the level starts. The floor is 0.1 thick and centred on
    // GroundY, so its top lies at -4.95. The trace file is opened last and therefore holds only
    // what happens once the aim is set. Without ground the view meets no floor.
    void Play(bool ground = true) {
        startingGun = GunType::AirStrike;
        StartPlaying();
        if (ground) {
            Engine::Object& floor = app->GetScene().CreateObject("Floor");
            floor.SetLayer(static_cast<int>(Layer::Ground));
            floor.GetTransform().SetPosition({0, GroundY, 0});
            floor.AddComponent<Engine::BoxCollider>().SetSize({400, 0.1f, 400});
        }
        Player().SetAim(0, DownPitch);
        Step();
        app->GetTrace().Open(m_TracePath);
    }

    // The cast holds only because SetUp changed this gun's type to AirStrikeGun in the scene.
    AirStrikeGun& Strike() { return *static_cast<AirStrikeGun*>(&GunOf(GunType::AirStrike)); }
    AirStrikeGunStatus GunStatus() { return Strike().Status(); }
    bool Shown(const std::string& text) {
        return Find("Canvas/AirStrikeCrosshair/" + text).ActiveSelf();
    }
    float Fill() {
        return Find("Canvas/AirStrikeCrosshair/Bar").GetComponent<Engine::Image>()->FillAmount;
    }
    // Zooms in and holds still until the strike is armed.
    void HoldUntilLocked() {
        PressAndZoom();
        // The limit of 300 frames is five seconds at 60 frames a second, well past the lock's two,
        // so a lock that never comes ends in a failed assertion and not an endless loop.
        for (int i = 0; i < 300 && GunStatus() != AirStrikeGunStatus::LockOn; ++i) Step();
        ASSERT_EQ(GunStatus(), AirStrikeGunStatus::LockOn);
    }
    // The events are read back from the file, so the trace is flushed first; otherwise the latest
    // ones could still be waiting to be written.
    std::vector<nlohmann::json> Events(const std::string& name) {
        app->GetTrace().Flush();
        return TestSupport::Named(TestSupport::ReadTrace(m_TracePath), name);
    }
    // A zombie of 1000 health with one small limb at `at`.
    Zombie& ZombieAt(const std::string& name, Engine::Vec3 at) {
        Engine::Object& object = app->GetScene().CreateObject(name);
        Zombie& zombie = object.AddComponent<Zombie>();
        zombie.IsSleeping = true;  // stands where it is put
        zombie.MaxHealth = 1000;
        zombie.SetCurrentHealth(1000);
        Engine::Object& limb = app->GetScene().CreateObject(name + "Limb", &object);
        limb.SetLayer(static_cast<int>(Layer::Zombie));
        // Only the limb is moved to the given point. The limb carries the collider, so distances
        // to a blast are measured to it and not to the zombie's own object.
        limb.GetTransform().SetPosition(at);
        limb.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vec3(0.2f));
        // Far more than a bomb's 600, so one blast cannot use up the limb's own health.
        limb.AddComponent<ZombieLimb>().MaxHealth = 5000;
        return zombie;
    }
    static Engine::Vec3 PointOf(const nlohmann::json& event) {
        return {event["point"][0].get<float>(), event["point"][1].get<float>(),
                event["point"][2].get<float>()};
    }
    // Where the view meets the ground, about.
    static Engine::Vec3 ViewGround() {
        const float pitch = glm::radians(DownPitch);
        return {0, GroundY + 0.05f, (0.05f - GroundY) / std::tan(pitch)};
    }

    TestSupport::ScratchFolder m_TraceFile;
    std::filesystem::path m_TracePath;
};

TEST_F(AirStrikeTest, ALiftBeforeTheLockFiresNothingAndTheCrosshairCloses) {
    Play();
    PressAndZoom();
    // One second lies between the lock's delay of 0.5 and its duration of 2, so the lift comes
    // while the bar is filling.
    StepSeconds(1.0);
    EXPECT_EQ(GunStatus(), AirStrikeGunStatus::Progress);
    Release();
    EXPECT_EQ(Shots(), 0u);
    EXPECT_EQ(GunStatus(), AirStrikeGunStatus::NoSet);
    EXPECT_GE(StepUntil(Brisklet::CrosshairStatus::Closed), 0);
    EXPECT_TRUE(Events("AirStrikeCalled").empty());
}

TEST_F(AirStrikeTest, TheLockRunsFromTheDelayToTheDurationWithTheCrosshairFollowing) {
    Play();
    PressAndZoom();
    EXPECT_FALSE(Shown("Locking"));
    // Still short of the 0.5 s delay, so the bar has not begun to fill.
    StepSeconds(0.4);
    EXPECT_EQ(GunStatus(), AirStrikeGunStatus::PreProgress);
    EXPECT_EQ(Fill(), 0);
    StepSeconds(0.85);  // 1.25 s held: half-way from the delay of 0.5 to the duration of 2
    EXPECT_EQ(GunStatus(), AirStrikeGunStatus::Progress);
    EXPECT_NEAR(Fill(), 0.5f, 0.03f);
    // "Locking" blinks every 0.1 s while the bar fills.
    const bool before = Shown("Locking");
    // One blink period later the text must have changed over once, whichever state it was in
    // before.
    StepSeconds(0.1);
    EXPECT_NE(Shown("Locking"), before);
    // This brings the hold to 2.15 s, just past the duration.
    StepSeconds(0.8);
    EXPECT_EQ(GunStatus(), AirStrikeGunStatus::LockOn);
    EXPECT_EQ(Fill(), 1);
    EXPECT_FALSE(Shown("Locking"));
    EXPECT_TRUE(Shown("LockOn"));
    const auto locks = Events("AirStrikeLock");
    // Only the start and the completion are traced, not the progress of each frame.
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_EQ(locks[0]["progress"], 0);
    EXPECT_EQ(locks[1]["progress"], 1);
}

struct DriftCase {
    float Inches;
    bool KeepsLock;
};

class AirStrikeDriftTest : public AirStrikeTest, public ::testing::WithParamInterface<DriftCase> {};

// The cases close in on the limit from both sides, at 0.69 and 0.72 inches. The drift is turned
// into pixels by the pointer's own density; at 160 pixels an inch, 0.72 is 115.2 pixels. The
// finger is still down after a long drift, so the gun falls back to PreProgress and not to NoSet.
TEST_P(AirStrikeDriftTest, ADriftBeyondSevenTenthsOfAnInchRestartsTheLock) {
    Play();
    HoldUntilLocked();
    const float pixels = GetParam().Inches * Pointer().Dpi();
    MoveTo(Centre + Engine::Vec2(pixels, 0));
    Step();
    EXPECT_EQ(GunStatus() == AirStrikeGunStatus::LockOn, GetParam().KeepsLock);
    if (!GetParam().KeepsLock) EXPECT_EQ(GunStatus(), AirStrikeGunStatus::PreProgress);
}

INSTANTIATE_TEST_SUITE_P(Drifts, AirStrikeDriftTest,
                         ::testing::Values(DriftCase{0.3f, true}, DriftCase{0.69f, true},
                                           DriftCase{0.72f, false}, DriftCase{2, false}));

TEST_F(AirStrikeTest, TheGroundMarkerLiesUnderTheViewWhileZoomedAndGoesWithTheFinger) {
    Play();
    PressAndZoom();
    Step();
    Engine::Object* marker = CurrentLevel()->GetObject().Find("Marker");
    ASSERT_NE(marker, nullptr);
    // The floor's top is 0.05 above GroundY and the marker floats 0.1 above that, at -4.85.
    EXPECT_NEAR(marker->GetTransform().Position().y, GroundY + 0.05f + 0.1f, 0.01f);
    EXPECT_NEAR(marker->GetTransform().LocalScale().x, 3, 1e-4f);  // the target's Radius
    Release();
    Step();
    EXPECT_EQ(CurrentLevel()->GetObject().Find("Marker"), nullptr);
}

TEST_F(AirStrikeTest, ALockThenLiftCallsThePlaneAndTheBombsFallAroundTheDropPoint) {
    // Twenty bombs give the spread more samples than the standard six.
    WriteTarget(20, 3);
    Play();
    HoldUntilLocked();
    Release();
    EXPECT_EQ(Shots(), 1u);
    const auto called = Events("AirStrikeCalled");
    ASSERT_EQ(called.size(), 1u);
    const Engine::Vec3 drop = PointOf(called[0]);
    EXPECT_NEAR(drop.y, GroundY + 0.05f, 1e-3f);
    EXPECT_NE(CurrentLevel()->GetObject().Find("Target/Plane"), nullptr);
    // Thirteen seconds: half a second for each of the twenty bombs and three more, so the whole
    // salvo is down before the blasts are counted.
    StepSeconds(2 + 20 * 0.5 + 1);
    const auto blasts = Events("BombExploded");
    ASSERT_EQ(blasts.size(), 20u);
    for (const auto& blast : blasts) {
        // The spread is the strike's radius less the bomb's blast radius: 1 per axis.
        EXPECT_LE(std::abs(blast["point"][0].get<float>() - drop.x), 1.01f);
        EXPECT_LE(std::abs(blast["point"][2].get<float>() - drop.z), 1.01f);
        EXPECT_NEAR(blast["point"][1].get<float>(), drop.y, 0.05f);
    }
    // The target outlives its last blast for a moment, so its removal is checked only after a
    // further wait.
    StepSeconds(2);
    EXPECT_EQ(CurrentLevel()->GetObject().Find("Target"), nullptr);
    EXPECT_TRUE(CurrentLevel()->GetObject().GetComponentsInChildren<AirStrikeBomb>(true).empty());
}

TEST_F(AirStrikeTest, EachBlastReachesTwoUnits) {
    WriteTarget(1, 2);  // no spread: the bomb falls on the drop point
    Play();
    const Engine::Vec3 drop = ViewGround();
    // Beside the point, across the plane's line, so the falling bomb passes neither.
    Zombie& inside = ZombieAt("Inside", drop + Engine::Vec3(0, 0.1f, 1.8f));
    Zombie& outside = ZombieAt("Outside", drop + Engine::Vec3(0, 0.1f, -2.4f));
    HoldUntilLocked();
    Release();
    StepSeconds(3.5);
    const auto blasts = Events("BombExploded");
    ASSERT_EQ(blasts.size(), 1u);
    // The zombies were placed around the estimated drop point, so their distances mean something
    // only if the bomb landed close to it.
    ASSERT_LE(glm::length(PointOf(blasts[0]) - drop), 0.3f);
    // The zombie loses the full 600 of its 1000 near the edge of the blast, so the damage does not
    // fade with distance.
    EXPECT_EQ(inside.CurrentHealth(), 400);  // the bomb's 600
    EXPECT_EQ(outside.CurrentHealth(), 1000);
}

TEST_F(AirStrikeTest, AimingAtTheSkyWastesTheShot) {
    Play(false);
    // The lock completes with no ground in view: it depends on the held finger, not on what the
    // view meets. The shot is then counted as fired, though no plane is called.
    HoldUntilLocked();
    Release();
    EXPECT_EQ(Shots(), 1u);
    StepSeconds(4);
    EXPECT_TRUE(Events("AirStrikeCalled").empty());
    EXPECT_TRUE(Events("BombExploded").empty());
    EXPECT_EQ(CurrentLevel()->GetObject().Find("Target"), nullptr);
}

}  // namespace
