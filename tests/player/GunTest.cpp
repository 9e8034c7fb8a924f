// A gun's magazine as authored and as the level refills it.

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/core/Log.h"

namespace {

// Changes a gun's data, either in the scene text before the level starts or on the live gun before
// a restart, and checks what the start makes of it.
class GunTest : public PlayerTest::PlayerFixture {};

TEST_F(GunTest, AMagazineThatHoldsNothingIsReportedAndTheGunFiresWithoutOne) {
    auto scene = nlohmann::json::parse(sceneText);
    // Object 5 is Player, then Arm, Recoil and its third child Guns, so this index path depends on
    // the order in SceneJson.
    auto& guns = scene["objects"][5]["children"][0]["children"][0]["children"][2]["children"];
    guns[0]["components"][0]["MagazineSize"] = 0;  // the sniper, with a magazine
    sceneText = scene.dump();
    Engine::Log::Capture log;
    StartPlaying();
    EXPECT_TRUE(log.Contains("Player/Arm/Recoil/Guns/Sniper: component Gun: field MagazineSize"));
    const Gun& sniper = GunOf(GunType::Sniper);
    EXPECT_FALSE(sniper.HasMagazine);
    EXPECT_EQ(sniper.BulletsText(), "");
    PressAndZoom();
    Release();
    EXPECT_EQ(Shots(), 1u);
    EXPECT_FALSE(Player().IsReloading);
}

TEST_F(GunTest, ALevelStartRefillsEveryMagazineAndDropsTheFieldOfViewOverrides) {
    StartPlaying();
    Gun& minigun = GunOf(GunType::Minigun);
    minigun.MagazineBulletCount = 1;
    // The 10 given here hides the authored 20 until the restart brings it back.
    minigun.SetOverrideFOV(10, 60);
    EXPECT_FLOAT_EQ(minigun.GetCrosshairCameraFOV(), 10);
    Game().Restart();
    Step(3);
    EXPECT_EQ(minigun.MagazineBulletCount, 4);
    EXPECT_FLOAT_EQ(minigun.GetCrosshairCameraFOV(), 20);
    // AirStrike has no magazine, so its refill is the unlimited marker, not a number of bullets.
    EXPECT_EQ(GunOf(GunType::AirStrike).MagazineBulletCount, Gun::UnlimitedBullets);
}

}  // namespace
