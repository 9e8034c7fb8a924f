// The player's fire rules, magazine and reload, driven by the pointer.

#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "engine/ui/Text.h"
#include "game/config/Registry.h"
#include "game/core/DebugCommands.h"
#include "game/player/PlayerReport.h"

using Brisklet::CrosshairStatus;

namespace {

// Drives the guns with presses, drags and lifts of the pointer, and checks shots, magazines,
// reloads, cameras and aim. Most tests start a level, select a gun, zoom in and then step time
// across a cooldown or a reload, comparing counts before and after. The waits are chosen to fall
// between known moments, so changing a gun's timing or magazine in the fixture shifts what they
// observe. StartBunker sets up the one level type whose reload moves through several cameras.
class FiringTest : public PlayerTest::PlayerFixture {
protected:
    // Level 1 is a bunker, with its figure, cameras and a gun model that reloads.
    void StartBunker() {
        // The level set is written first and the bunker file after it, so that the bunker is what
        // level 1 loads. Both must be on disk before Start.
        WriteLevelSet("Levels", 3);
        Write("Levels/Level001.json", R"({"name": "Bunker", "components": [
            {"type": "Level", "IsNavigationEnabled": false},
            {"type": "BunkerLevel", "Man": "Man", "ScopeCam": "ScopeCam", "ReloadCam": "ReloadCam",
             "Gun": "BunkerGun"}],
          "children": [{"name": "Man"},
            {"name": "ScopeCam", "components": [{"type": "VirtualCamera", "Priority": 0}]},
            {"name": "ReloadCam", "components": [{"type": "VirtualCamera", "Priority": 0}]},
            {"name": "BunkerGun", "components": [{"type": "Gun", "ReloadAnimation": "BunkerGun"},
                                                 {"type": "TimelinePlayer", "Asset": "Timelines/Reload"}],
             "children": [{"name": "Mesh", "children": [{"name": "Part"}]}]}]})");
        Start();
        Step(3);
        Game().ProgressGame();
        Step(2);
    }
};

TEST_F(FiringTest, ASemiAutomaticGunFiresOnceWhenTheFingerLiftsNotWhileHeld) {
    StartPlaying();
    PressAndZoom();
    StepSeconds(1);
    EXPECT_EQ(Shots(), 0u);
    Release();
    EXPECT_EQ(Shots(), 1u);
    // The sniper's magazine holds 3, so a single shot leaves 2.
    EXPECT_EQ(GunOf(GunType::Sniper).MagazineBulletCount, 2);
}

TEST_F(FiringTest, EachShotPulsesOnceWhileVibrationIsOn) {
    StartPlaying();
    Brisklet::Registry::SetVibrationEnabled(true);
    PressAndZoom();
    Release();
    ASSERT_EQ(Shots(), 1u);
    EXPECT_EQ(app->GetTrace().Count("Haptic"), 1u);
}

TEST_F(FiringTest, ATapReleasedDuringTheZoomInFiresWhenTheZoomCompletes) {
    StartPlaying();
    Press();
    // Two frames are too few for the zoom-in to finish, so the lift comes while firing is not yet
    // possible. The shot is kept until the crosshair has opened, and the view then closes at once
    // because no finger is down.
    Step(2);
    Release();
    EXPECT_EQ(Shots(), 0u);
    ASSERT_GE(StepUntil(CrosshairStatus::Opened), 0);
    Step();
    EXPECT_EQ(Shots(), 1u);
    EXPECT_EQ(Status(), CrosshairStatus::Closing);
}

// Holding an automatic gun fires at its cooldown of real seconds, slowed time or not.
class AutomaticFireTest : public FiringTest, public ::testing::WithParamInterface<float> {};

// A second at a cooldown of 0.1 s gives ten shots, with one either way for where the frames fall.
// Were the cooldown measured in slowed time, the run at half speed would give only about five.
TEST_P(AutomaticFireTest, FiresWhileHeldAtMostOncePerCooldown) {
    StartPlaying();
    Select(GunType::M4);
    PressAndZoom();
    app->GetTime().SetTimeScale(GetParam());
    // The gun may already have fired while zooming in, so those shots are taken off.
    const uint64_t before = Shots();
    StepSeconds(1);  // real seconds: one frame is 1/60 s of real time
    const uint64_t fired = Shots() - before;
    EXPECT_GE(fired, 9u);
    EXPECT_LE(fired, 11u);  // cooldown 0.1 s
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AutomaticFireTest, ::testing::Values(1.0f, 0.5f));

TEST_F(FiringTest, TheFirstShotOfALevelIsAllowedAtOnce) {
    startingGun = GunType::RocketLauncher;  // a 30 s cooldown
    StartPlaying();
    PressAndZoom();
    Release();
    EXPECT_EQ(Shots(), 1u);
    PressAndZoom();
    Release();
    EXPECT_EQ(Shots(), 1u);  // the cooldown holds the next one
}

TEST_F(FiringTest, AnEmptyMagazineReloadsAndAHeldFingerResumesZoomedIn) {
    StartPlaying();
    Select(GunType::Minigun);
    PressAndZoom();
    StepSeconds(0.5);
    EXPECT_EQ(Shots(), 4u);  // the magazine
    EXPECT_TRUE(Player().IsReloading);
    EXPECT_EQ(app->GetTrace().Count("ReloadStarted"), 1u);
    EXPECT_NE(Status(), CrosshairStatus::Opened);  // closed for the reload

    // 0.3 s lead and the 0.5 s animation; the finger is still down.
    ASSERT_GE(StepUntil(CrosshairStatus::Opened, 90), 0);
    EXPECT_FALSE(Player().IsReloading);
    EXPECT_EQ(app->GetTrace().Count("ReloadFinished"), 1u);
    StepSeconds(0.25);
    EXPECT_GT(Shots(), 4u);
}

TEST_F(FiringTest, AReloadCutShortByALevelLoadLeavesAFullMagazineAndNoReload) {
    StartPlaying();
    Select(GunType::Minigun);
    PressAndZoom();
    StepSeconds(0.7);  // the reload's zoom-out is over, its refill to come
    ASSERT_TRUE(Player().IsReloading);
    ASSERT_FALSE(Active("Canvas/GunStatePanel/Guns"));
    // Lifted before the restart, so that no held finger carries over into the new level.
    Release();
    Game().Restart();
    Step(3);
    EXPECT_FALSE(Player().IsReloading);
    EXPECT_EQ(GunOf(GunType::Minigun).MagazineBulletCount, 4);
    // Ended as a finished reload ends: the gun buttons are back.
    EXPECT_TRUE(Active("Canvas/GunStatePanel/Guns"));
    // Long enough for the rest of the interrupted reload to have run, had any of it survived the
    // load.
    StepSeconds(1);
    EXPECT_FALSE(Player().IsReloading);
}

TEST_F(FiringTest, AFingerPressedDuringAReloadFiresASemiAutomaticGunWhenItLiftsAfterIt) {
    StartPlaying();
    Select(GunType::Shotgun);  // semi-automatic, with a reload to play
    // With one bullet left, the first shot empties the magazine and starts the reload.
    GunOf(GunType::Shotgun).MagazineBulletCount = 1;
    PressAndZoom();
    Release();
    ASSERT_EQ(Shots(), 1u);
    ASSERT_TRUE(Player().IsReloading);
    Press();  // and held through the reload, which zooms in again
    ASSERT_GE(StepUntil(CrosshairStatus::Opened, 120), 0);
    ASSERT_FALSE(Player().IsReloading);
    Release();
    EXPECT_EQ(Shots(), 2u);
    // The reload filled the magazine and the second shot took one bullet from it.
    EXPECT_EQ(GunOf(GunType::Shotgun).MagazineBulletCount, 5);
}

// Unlike a finger held through the reload, one that is pressed and lifted within it leaves nothing
// pending: the crosshair stays closed and no shot follows.
TEST_F(FiringTest, ATapDuringAReloadFiresNothingAfterIt) {
    StartPlaying();
    Select(GunType::Shotgun);
    GunOf(GunType::Shotgun).MagazineBulletCount = 1;
    PressAndZoom();
    Release();
    ASSERT_TRUE(Player().IsReloading);
    Press();
    Release();
    StepSeconds(1.5);
    ASSERT_FALSE(Player().IsReloading);
    EXPECT_EQ(Status(), CrosshairStatus::Closed);
    EXPECT_EQ(Shots(), 1u);
}

TEST_F(FiringTest, ABunkerReloadGoesThroughTheReloadAndScopeCamerasBackToThePlayersView) {
    StartBunker();
    Game().OpenCrosshairBunker();  // as the bunker's intro does
    ASSERT_EQ(Status(), CrosshairStatus::Opened);
    // Asks the camera manager anew at each call, so the same lambda follows the view through the
    // reload.
    const auto camera = [&] {
        return Brisklet::CameraManager::Instance()->CurrentVirtualCamera()->GetObject().Name();
    };
    for (int shot = 0; shot < 3; ++shot) {
        // Waits out the sniper's cooldown before each shot. The crosshair is already open here, so
        // a plain press and lift is enough.
        StepSeconds(0.6);
        Press();
        Release();  // fires on the release
    }
    EXPECT_EQ(Shots(), 3u);
    EXPECT_TRUE(Player().IsReloading);
    EXPECT_FALSE(Active("World/Bunker/Man"));
    // Counted from the last shot, the checks fall at 0.35 s, 1.1 s and 1.8 s: zoomed out to the
    // reload camera, refilled and on the scope camera, then back in the player's view. The
    // magazine is full at the second of these, yet the reload lasts until the crosshair is open
    // again.
    StepSeconds(0.35);
    EXPECT_EQ(Status(), CrosshairStatus::Closed);
    EXPECT_EQ(camera(), "ReloadCam");
    StepSeconds(0.75);  // 0.5 s in, then the 0.5 s animation
    EXPECT_EQ(GunOf(GunType::Sniper).MagazineBulletCount, 3);
    EXPECT_EQ(camera(), "ScopeCam");
    EXPECT_TRUE(Player().IsReloading);
    StepSeconds(0.7);
    EXPECT_EQ(Status(), CrosshairStatus::Opened);
    EXPECT_EQ(camera(), "PlayerCamera");
    EXPECT_FALSE(Player().IsReloading);
}

TEST_F(FiringTest, OnABunkerADragSlidesThePlayerAgainstItWithoutLimits) {
    StartBunker();
    Game().OpenCrosshairBunker();
    StepSeconds(1);  // the mean frame time settles at 1/60 s
    const Engine::Vec3 start = Player().GetTransform().Position();
    Press();
    // Twenty moves of 80 pixels make 1600, which is 10 inches at 160 pixels each. One inch slides
    // the player 0.2 x 10 = 2 m, so the whole drag gives 20 m, to the left for a drag to the
    // right.
    for (int i = 1; i <= 20; ++i) MoveTo(Centre + Engine::Vec2(80.0f * static_cast<float>(i), 0));
    StepSeconds(2);
    // 0.2 x (1/60 s x 600) per inch of 160 pixels, against the drag: 10 inches, 20 m.
    EXPECT_NEAR(Player().GetTransform().Position().x - start.x, -20, 0.3);
    EXPECT_NEAR(Player().GetTransform().Position().y, start.y, 1e-3);
}

TEST_F(FiringTest, AShotAtAnEmptyMagazinePulsesTheCounterAndRestartsTheCooldown) {
    startingGun = GunType::RocketLauncher;  // a 30 s cooldown, its first shot allowed at once
    StartPlaying();
    PressAndZoom();
    // Emptied by hand, not by firing, so that no real shot has started the cooldown. The block on
    // the later shot can then come only from the empty attempt.
    GunOf(GunType::RocketLauncher).MagazineBulletCount = 0;
    Release();
    EXPECT_EQ(Shots(), 0u);
    EXPECT_EQ(app->GetTrace().Count("EmptyShot"), 1u);
    // Three frames are 0.05 s, which catches the counter while it is still larger than its resting
    // size of 54.
    Step(3);
    const auto& counter = *Find("Canvas/GunStatePanel/Text").GetComponent<Engine::Text>();
    EXPECT_GT(counter.FontSize, 54);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(counter.FontSize, 54);  // there and back

    // The empty attempt started the cooldown: a full magazine still waits for it.
    GunOf(GunType::RocketLauncher).MagazineBulletCount = 2;
    ASSERT_GE(StepUntil(CrosshairStatus::Closed), 0);
    PressAndZoom();
    Release();
    EXPECT_EQ(Shots(), 0u);
}

TEST_F(FiringTest, AnInstantReloadRefillsAtOnceAndBringsTheGunButtonsBack) {
    StartPlaying();
    // Three shots use up the sniper's magazine. By the end of the last wait it is full again with
    // no reload under way, unlike the guns that play an animation.
    for (int shot = 0; shot < 3; ++shot) {
        PressAndZoom();
        Release();
        StepSeconds(0.6);
    }
    EXPECT_EQ(Shots(), 3u);
    EXPECT_EQ(GunOf(GunType::Sniper).MagazineBulletCount, 3);
    EXPECT_FALSE(Player().IsReloading);
}

// Big drags reach each limit of the level's arm pose and stop there.
struct BoundsCase {
    // The level's arm pose, which decides the limits. Yaw and Pitch are the angles expected after
    // the drag; dragging up makes the pitch smaller, so -10 is the upper limit.
    const char* ArmRotation;
    Engine::Vec2 Drag;  // pixels
    float Yaw;
    float Pitch;
};

class AimBoundsTest : public FiringTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(AimBoundsTest, ADragStopsAtTheLevelsLimits) {
    const BoundsCase& c = GetParam();
    StartPlaying({{"ArmRotation", c.ArmRotation}});
    PressAndZoom();
    // The drag is spread over twenty moves, a 2000 pixel one in steps of 100. The pause after it
    // lets the aim settle, and the last half-pixel move then shows that further dragging at a
    // limit does not pass it.
    for (int i = 1; i <= 20; ++i) MoveTo(Centre + c.Drag * (static_cast<float>(i) / 20));
    StepSeconds(2);
    MoveTo(Centre + c.Drag + Engine::Vec2(0.5f));
    const Engine::Vec2 aim = Player().AimAngles();
    EXPECT_NEAR(aim.y, c.Yaw, 0.1f);
    EXPECT_NEAR(aim.x, c.Pitch, 0.1f);
}

// A purely sideways drag keeps the TopDown pitch at 22, where that pose starts. The last case
// reaches a yaw and a pitch limit with one diagonal drag.
INSTANTIATE_TEST_SUITE_P(Poses, AimBoundsTest,
                         ::testing::Values(BoundsCase{"TopDown", {2000, 0}, 45, 22},
                                           BoundsCase{"TopDown", {-2000, 0}, -45, 22},
                                           BoundsCase{"TopDown", {0, 2000}, 0, -10},
                                           BoundsCase{"TopDown", {0, -2000}, 0, 50},
                                           BoundsCase{"Plain", {0, -2000}, 0, 12},
                                           BoundsCase{"Plain", {2000, 2000}, 45, -10}));

TEST_F(FiringTest, RecoilShakesAddToTheAimOfAGunFiringFasterThanItsShake) {
    StartPlaying();
    Select(GunType::M4);  // a 0.2 s shake every 0.1 s
    PressAndZoom();
    for (int i = 1; i <= 30; ++i) MoveTo(Centre + Engine::Vec2(10.0f * static_cast<float>(i), 0));
    EXPECT_GT(Shots(), 3u);
    EXPECT_GT(Player().AimAngles().y, 10);
    Release();
    StepSeconds(1);
    // The shakes turn a transform of their own under the arm, so they must end at zero there
    // without having pulled the aim back. The angles are wrapped first, since one just below zero
    // can read as nearly 360.
    const Engine::Vec3 recoil = Find("Player/Arm/Recoil").GetTransform().LocalEulerAngles();
    EXPECT_NEAR(Brisklet::PlayerController::Wrap(recoil).x, 0, 1e-3);
}

TEST_F(FiringTest, AtTimeScaleZeroNothingAimsOrFires) {
    StartPlaying();
    Select(GunType::M4);
    PressAndZoom();
    // Taken after the zoom, during which the held automatic gun may already have fired.
    const uint64_t before = Shots();
    const Engine::Vec2 aim = Player().AimAngles();
    app->GetTime().SetTimeScale(0);
    for (int i = 1; i <= 30; ++i) MoveTo(Centre + Engine::Vec2(20.0f * static_cast<float>(i), 0));
    EXPECT_EQ(Shots(), before);
    EXPECT_EQ(Player().AimAngles(), aim);
    // The scaled frame time is zero here, and a speed worked out by dividing by it would not be a
    // number.
    EXPECT_FALSE(std::isnan(Player().AimAngles().y));
}

TEST_F(FiringTest, AStoredGunOutsideTheGunTypesSelectsTheLastUnlockedGun) {
    WriteLevelSet("Levels", 3);
    Start();
    // No gun type has the value 42. It is saved and the game started again, so the value is met as
    // a stored one at load.
    Brisklet::Registry::SetSelectedGun(static_cast<GunType>(42));
    Brisklet::Registry::Save();
    StartAgain();
    Step(3);
    ASSERT_NE(Player().CurrentGun(), nullptr);
    // Unlocked at level 1, by unlock level then gun order: the air strike comes last.
    EXPECT_EQ(Player().CurrentGun()->GunType, GunType::AirStrike);
}

TEST_F(FiringTest, TheDebugAimKeepsToTheLimitsAndTheReportTellsThem) {
    StartPlaying({{"ArmRotation", "Plain"}});
    Brisklet::RunDebugCommand({{"command", "aim"}, {"yaw", 90}, {"pitch", -30}});
    // The requested yaw of 90 and pitch of -30 are both cut to the Plain pose's limits, 45 and
    // -10.
    EXPECT_NEAR(Player().AimAngles().x, -10, 1e-3);
    EXPECT_NEAR(Player().AimAngles().y, 45, 1e-3);
    nlohmann::json report = nlohmann::json::object();
    Brisklet::ReportPlayer(report);
    EXPECT_NEAR(report["yaw"].get<float>(), 45, 1e-3);
    EXPECT_EQ(report["minYaw"], -45);
    EXPECT_EQ(report["maxPitch"], 12);
    EXPECT_EQ(report["gun"], "Sniper");
    EXPECT_EQ(report["magazine"], 3);
    EXPECT_EQ(report["crosshair"], "Closed");
    EXPECT_EQ(report["reloading"], false);
}

TEST_F(FiringTest, SelectingAGunByCommandIsRefusedWhileZoomedOrForALockedGun) {
    StartPlaying();
    PressAndZoom();
    // The same command succeeds at the end of the test, so it is the zoom alone that refuses it
    // here. The shotgun is refused later with the crosshair closed, because level 1 has not
    // unlocked it.
    Brisklet::RunDebugCommand({{"command", "select-gun"}, {"gun", "Minigun"}});
    EXPECT_EQ(Player().CurrentGun()->GunType, GunType::Sniper);
    Release();
    ASSERT_GE(StepUntil(CrosshairStatus::Closed), 0);
    Brisklet::RunDebugCommand({{"command", "select-gun"}, {"gun", "Shotgun"}});  // level 3
    EXPECT_EQ(Player().CurrentGun()->GunType, GunType::Sniper);
    Brisklet::RunDebugCommand({{"command", "select-gun"}, {"gun", "Minigun"}});
    EXPECT_EQ(Player().CurrentGun()->GunType, GunType::Minigun);
    // An accepted choice is also stored in the registry, not just put in the player's hands.
    EXPECT_EQ(Brisklet::Registry::SelectedGun(), GunType::Minigun);
}

}  // namespace
