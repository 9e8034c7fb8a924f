// The sniper's scope icons and kick, the minigun's barrel spin and the
// shotgun's spread, on the player fixture with those guns given their classes.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "PlayerFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Bullet.h"
#include "game/player/Minigun.h"
#include "game/player/ShotgunChoke.h"
#include "tests/support/TraceFile.h"

namespace {

// Rewrites the player fixture's scene text before the game starts, then plays one gun at a time
// through the pointer and checks the live components or the trace. The scene edits made in SetUp
// and the choke file have to be in place before Play, because Play is what starts the game. Play
// opens the trace file and Events closes it again before reading it back. The spread suite at the
// end runs on the same fixture with its own choke numbers.
constexpr int SniperIcons = 4;  // one more than the sniper's magazine of 3
// Degrees per second: the barrel test compares the turn in degrees with this speed times
// FrameTime.
constexpr float MinigunSpeed = 600;

class SpecialGunsTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        nlohmann::json scene = nlohmann::json::parse(sceneText);
        nlohmann::json& guns = GunsIn(scene);
        // Only the type of the first component is replaced; the other fields the fixture wrote for
        // the gun stay in the JSON.
        Named(guns, "Sniper")["components"][0]["type"] = "SniperGun";
        Named(guns, "Shotgun")["components"][0]["type"] = "Shotgun";
        Named(guns, "Shotgun")["components"][0]["Bullet"] = "Choke";
        // The Minigun is added next to the component already there instead of replacing it.
        // FrontPart is the same path BarrelRotation looks up, so the two must change together.
        Named(guns, "Minigun")["components"].push_back(
            {{"type", "Minigun"},
             {"FrontPart", "Player/Arm/Recoil/Guns/Minigun/Mesh/Part"},
             {"RotationSpeed", MinigunSpeed}});
        // Takes the place of the Canvas's first child. The paths starting with
        // Canvas/SniperCrosshair in the tests depend on this swap.
        Named(scene["objects"], "Canvas")["children"][0] = ScopeJson();
        sceneText = scene.dump();
        WriteChoke(6, 0.5f, 10);
        m_TracePath = m_TraceFile.Path() / "trace.jsonl";
    }

    // Writes the object that the Shotgun's Bullet field names. Radius and Length describe a disc
    // at a distance: 0.5 at 10 gives a half-angle of atan(0.05), about 2.9 degrees. Call it before
    // Play, as the spread test does with its own values.
    void WriteChoke(int count, float radius, float length) {
        Write("Choke.json", nlohmann::json({{"name", "Choke"},
                                            {"components",
                                             {{{"type", "ShotgunChoke"},
                                               {"Bullet", "Bullet"},
                                               {"Count", count},
                                               {"Radius", radius},
                                               {"Length", length}}}}})
                                .dump());
    }

    // The gun has to be chosen before the start. The trace is opened only afterwards, so it holds
    // no events from the start-up itself.
    void Play(GunType gun) {
        startingGun = gun;
        StartPlaying();
        app->GetTrace().Open(m_TracePath);
    }

    // The scope overlay with its bullet icons, in place of the plain sniper crosshair.
    static nlohmann::json ScopeJson() {
        const nlohmann::json rect = {{"type", "RectTransform"}, {"SizeDelta", {100, 100}}};
        nlohmann::json icons = nlohmann::json::array();
        nlohmann::json paths = nlohmann::json::array();
        for (int i = 0; i < SniperIcons; ++i) {
            const std::string name = "Bullet" + std::to_string(i);
            // The double braces around the type make an object with one key; a single pair of
            // braces would give an array of two strings.
            icons.push_back({{"name", name}, {"components", {rect, {{"type", "Image"}}}}});
            // The panel gets the paths in the same order as the numbers in the names, which is the
            // order IconsShown walks.
            paths.push_back("Canvas/SniperCrosshair/Bullets/" + name);
        }
        return {{"name", "SniperCrosshair"},
                {"active", false},
                {"components",
                 {rect,
                  {{"type", "SniperCrosshairPanel"},
                   {"CrosshairImage", "Canvas/SniperCrosshair/Reticle"},
                   {"Bullets", paths}}}},
                {"children",
                 {{{"name", "Reticle"}, {"components", {rect, {{"type", "Image"}}}}},
                  {{"name", "Bullets"}, {"components", {rect}}, {"children", icons}}}}};
    }

    // How many scope icons show, checking that they are the first ones.
    int IconsShown() {
        int shown = 0;
        for (int i = 0; i < SniperIcons; ++i) {
            // Asks for the icon's own flag, so the icons can be counted while the crosshair above
            // them is closed, as after FireAndClose.
            const bool active =
                Find("Canvas/SniperCrosshair/Bullets/Bullet" + std::to_string(i)).ActiveSelf();
            if (!active) continue;
            // The two numbers agree only while no hidden icon has been passed. With icons 0 and 2
            // showing, shown is still 1 when i is 2, and the check fails.
            EXPECT_EQ(shown, i) << "icon " << i << " shows after a hidden one";
            ++shown;
        }
        return shown;
    }
    void FireOnce() {
        PressAndZoom();
        Release();
    }
    // And the crosshair closed again.
    void FireAndClose() {
        FireOnce();
        // A negative result counts as the crosshair never closing. A failed ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_GE(StepUntil(Brisklet::CrosshairStatus::Closed), 0);
    }
    float CurrentSpeed() {
        return Find("Player/Arm/Recoil/Guns/Minigun").GetComponent<Minigun>()->CurrentSpeed();
    }
    Engine::Quat BarrelRotation() {
        return Find("Player/Arm/Recoil/Guns/Minigun/Mesh/Part").GetTransform().LocalRotation();
    }
    // Closing comes first, so that what was recorded is in the file before it is read. Fire the
    // shots to be checked before calling this.
    std::vector<nlohmann::json> Events(const std::string& name) {
        app->GetTrace().Close();
        return TestSupport::Named(TestSupport::ReadTrace(m_TracePath), name);
    }
    std::vector<Bullet*> Pellets() {
        return CurrentLevel()->GetObject().GetComponentsInChildren<Bullet>(true);
    }

    TestSupport::ScratchFolder m_TraceFile;
    std::filesystem::path m_TracePath;
};

// With four icons for three rounds, the first check cannot pass merely because every icon happens
// to be on.
TEST_F(SpecialGunsTest, TheScopeShowsOneIconPerRoundLeftAndRefillsWithTheMagazine) {
    Play(GunType::Sniper);
    EXPECT_EQ(IconsShown(), 3);  // the level's clear, with the sniper current
    FireAndClose();
    EXPECT_EQ(IconsShown(), 2);
    FireAndClose();
    EXPECT_EQ(IconsShown(), 1);
    FireOnce();  // the last round: the instant reload fills the scope again
    EXPECT_EQ(GunOf(GunType::Sniper).MagazineBulletCount, 3);
    EXPECT_EQ(IconsShown(), 3);
}

TEST_F(SpecialGunsTest, WithAnotherGunCurrentTheIconsWaitUntilTheSniperIsSelected) {
    Play(GunType::Sniper);
    // Leaves two rounds and two icons, the count that must still stand after the magazine has been
    // refilled.
    FireAndClose();
    Select(GunType::Minigun);
    // The next level clears every gun; the scope is not the current gun's.
    Game().ProgressGame();
    Step(3);
    Game().ProgressGame();
    Step(3);
    ASSERT_EQ(GunOf(GunType::Sniper).MagazineBulletCount, 3);
    // The magazine is back at 3 while the scope still shows 2; selecting the sniper is what brings
    // the icons up to date.
    EXPECT_EQ(IconsShown(), 2);
    Select(GunType::Sniper);
    EXPECT_EQ(IconsShown(), 3);
}

TEST_F(SpecialGunsTest, EveryScopeShotKicksTheReticleAndItSettlesBack) {
    Play(GunType::Sniper);
    auto& reticle = *Find("Canvas/SniperCrosshair/Reticle").GetComponent<Engine::RectTransform>();
    PressAndZoom();
    // Measured after zooming and before the release that fires, so the kick is compared with the
    // size in the zoomed view.
    const Engine::Vec2 rest = reticle.SizeDelta;
    Release();
    Step(2);
    EXPECT_GT(reticle.SizeDelta.x, rest.x * 1.05f);
    Step(30);
    EXPECT_NEAR(reticle.SizeDelta.x, rest.x, 1e-3f);
}

TEST_F(SpecialGunsTest, TheBarrelSpinsUpWhileHeldAndDownAfterInFourFrames) {
    Play(GunType::Minigun);
    // 0.3 of full speed is 180, so the frames give 180, 360 and 540. The fourth would be 720 and
    // is held at 600.
    const float step = MinigunSpeed * 0.3f;
    Pointer().PointerDown(Centre);
    for (const float expected : {step, 2 * step, 3 * step, MinigunSpeed, MinigunSpeed}) {
        const Engine::Quat before = BarrelRotation();
        Step();
        EXPECT_NEAR(CurrentSpeed(), expected, 1e-3f);
        // Turned about its own forward axis by this frame's speed.
        const Engine::Quat turn = glm::inverse(before) * BarrelRotation();
        EXPECT_NEAR(glm::degrees(glm::angle(turn)), expected * FrameTime, 1e-2f);
        EXPECT_NEAR(std::abs(glm::axis(turn).z), 1, 1e-4f);
    }
    Pointer().PointerUp();
    const Engine::Quat released = BarrelRotation();
    // Down by the same 180 a frame: 420, 240, 60, and then 0 where plain subtraction would give
    // -120. The second 0 shows that it stays there.
    for (const float expected :
         {MinigunSpeed - step, MinigunSpeed - 2 * step, MinigunSpeed - 3 * step, 0.0f, 0.0f}) {
        Step();
        EXPECT_NEAR(CurrentSpeed(), expected, 1e-3f);
    }
    // Spinning down leaves the barrel where it stood.
    EXPECT_LT(glm::angle(glm::inverse(released) * BarrelRotation()), 1e-4f);
}

TEST_F(SpecialGunsTest, TheBarrelStaysStillOutsidePlay) {
    startingGun = GunType::Minigun;
    WriteLevelSet("Levels", 3, GameTest::LevelContent{});
    // Start is used here in place of Play, which would go on into a level.
    Start();
    Step(3);  // the main menu
    Pointer().PointerDown(Centre);
    // Held for four frames, as long as the barrel needs to reach full speed in play.
    Step(4);
    EXPECT_EQ(CurrentSpeed(), 0);
}

struct SpreadCase {
    int Count;
    float Radius;
    float Length;
};

// SpecialGunsTest already brings in testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class ShotgunSpreadTest : public SpecialGunsTest, public testing::WithParamInterface<SpreadCase> {};

TEST_P(ShotgunSpreadTest, EveryPelletFliesThroughTheChokesDiscAndTheShotCounts) {
    const SpreadCase spread = GetParam();
    WriteChoke(spread.Count, spread.Radius, spread.Length);
    Play(GunType::Shotgun);
    FireOnce();
    // A shot whatever the pellets: one round gone, one shot told.
    EXPECT_EQ(GunOf(GunType::Shotgun).MagazineBulletCount, 5);
    const std::vector<Bullet*> pellets = Pellets();
    ASSERT_EQ(pellets.size(), static_cast<std::size_t>(spread.Count));
    // The choke itself must not remain in the level beside its pellets.
    EXPECT_EQ(CurrentLevel()->GetObject().Find("Choke"), nullptr);

    const std::vector<nlohmann::json> shots = Events("ShotFired");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["pellets"], spread.Count);
    const auto& d = shots[0]["direction"];
    // The aim is taken from the trace and not from the pellets, so it is a separate measure to
    // hold them against.
    const Engine::Vec3 aim{d[0].get<float>(), d[1].get<float>(), d[2].get<float>()};
    const auto& o = shots[0]["origin"];
    const Engine::Vec3 origin{o[0].get<float>(), o[1].get<float>(), o[2].get<float>()};
    // Inside the disc: no further off the aim than its rim seen from the muzzle.
    const float rim = spread.Length > 0 ? std::atan2(spread.Radius, spread.Length) : 0;
    float widest = 0;
    for (const Bullet* pellet : pellets) {
        const Engine::Transform& pose = pellet->GetTransform();
        EXPECT_LT(glm::distance(pose.Position(), origin), 1e-4f);
        // Rounding can lift the dot product just above 1, where acos gives NaN. Close to 1 acos is
        // steep: an error of 6e-8 already reads as about 0.00035 radians, hence the tolerance of
        // 0.001 below.
        const float off = std::acos(std::min(1.0f, glm::dot(pose.Forward(), aim)));
        EXPECT_LE(off, rim + 1e-3f);
        widest = std::max(widest, off);
    }
    // And spread over it, not bunched on the aim.
    if (spread.Count > 4 && rim > 0) {
        EXPECT_GT(widest, rim / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Chokes, ShotgunSpreadTest,
                         testing::Values(SpreadCase{12, 0.5f, 10}, SpreadCase{1, 2, 5},
                                         // No pellets: nothing flies, yet a shot is fired.
                                         SpreadCase{0, 0.5f, 10},
                                         // A disc of no size at no distance: along the aim.
                                         SpreadCase{3, 0, 0}));

}  // namespace
