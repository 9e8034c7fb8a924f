// What the player sees and hears of the guns: one gun on screen after any run
// of switches, the overlay of the gun that zoomed, the sound of every shot.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "PlayerFixture.h"
#include "engine/render/Audio.h"

using Brisklet::CrosshairStatus;

namespace {

nlohmann::json& Named(nlohmann::json& objects, const std::string& name) {
    for (auto& object : objects)
        if (object["name"] == name) return object;
    throw std::invalid_argument("no object " + name);
}

class CountedAudio final : public Engine::AudioOutput {
public:
    void Play(const std::filesystem::path& /*file*/, float /*volume*/, float /*pan*/) override {
        ++Plays;
    }
    void PlayMusic(const std::filesystem::path& /*file*/, float /*volume*/) override {}
    void SetMusicVolume(float /*volume*/) override {}
    int Plays = 0;
};

class GunPresentationTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        nlohmann::json scene = nlohmann::json::parse(sceneText);
        nlohmann::json& player = Named(scene["objects"], "Player");
        // A half-second switch, the gun changing half-way.
        player["components"][0]["SwitchGunAnimation"] = "Player";
        player["components"].push_back({{"type", "TimelinePlayer"}, {"Asset", "Timelines/Switch"}});
        // The sniper's shot is heard through its muzzle burst.
        nlohmann::json& recoil = Named(Named(player["children"], "Arm")["children"], "Recoil");
        nlohmann::json& sniper = Named(Named(recoil["children"], "Guns")["children"], "Sniper");
        sniper["components"][0]["Muzzle"] = "Muzzle";
        sniper["components"][0]["MuzzlePoint"] = "Player/Arm/Recoil/Guns/Sniper/Mesh/Part";
        sceneText = scene.dump();
        Write("Timelines/Switch.json",
              R"({"Duration": 0.5, "Tracks": [{"Type": "Transform", "Object": "Arm/Recoil/Guns",
                  "Position": [[0, [0, 0, 0]], [0.25, [0, -1, 0]], [0.5, [0, 0, 0]]]}]})");
        Write("Muzzle.json", R"({"name": "Muzzle", "components": [
            {"type": "AudioSource", "Clip": "Shot", "PlayOnEnable": true}]})");
        Write("Sounds/Shot.wav", "RIFF");
    }

    // Plays level 1 past its level-start animation.
    void Play() {
        StartPlaying();
        StepSeconds(1);
    }
    bool Shown(const char* gun) {
        return Active(std::string("Player/Arm/Recoil/Guns/") + gun + "/Mesh");
    }
};

TEST_F(GunPresentationTest, ASecondSwitchBeforeTheFirstShowedItsGunLeavesOnlyTheLastGunShown) {
    Play();
    ASSERT_TRUE(Shown("Sniper"));
    Player().SelectGun(GunType::Minigun);
    StepSeconds(0.1);  // the sniper is still in hand
    Player().SelectGun(GunType::RocketLauncher);
    StepSeconds(1);
    for (const PlayerTest::GunSetup& setup : PlayerTest::GunSetups())
        EXPECT_EQ(Shown(setup.Type), std::string(setup.Type) == "RocketLauncher") << setup.Type;
    EXPECT_FALSE(Player().IsSleeping);
}

TEST_F(GunPresentationTest, AGunChangedWhileTheCrosshairClosesTakesTheOldOverlayAway) {
    Play();
    PressAndZoom();
    ASSERT_TRUE(Active("Canvas/SniperCrosshair"));
    Release();  // fires; the zoom-out waits a second
    ASSERT_EQ(Status(), CrosshairStatus::Closing);
    Player().SelectGun(GunType::Minigun);
    ASSERT_GE(StepUntil(CrosshairStatus::Closed), 0);
    StepSeconds(1);
    EXPECT_FALSE(Active("Canvas/SniperCrosshair"));
    EXPECT_FALSE(Active("Canvas/MinigunCrosshair"));
    EXPECT_TRUE(Shown("Minigun"));
    EXPECT_FALSE(Shown("Sniper"));
}

TEST_F(GunPresentationTest, EveryShotIsHeardWhenItIsFiredAlsoWhileTheGunIsHiddenByTheZoom) {
    Play();
    CountedAudio audio;
    Engine::Audio::Of(*app).SetOutput(&audio);
    PressAndZoom();
    ASSERT_FALSE(Shown("Sniper"));
    Release();
    EXPECT_EQ(audio.Plays, 1);
    StepSeconds(0.6);
    PressAndZoom();  // back before the zoom-out: still zoomed in
    Release();
    EXPECT_EQ(audio.Plays, 2);
    ASSERT_GE(StepUntil(CrosshairStatus::Closed), 0);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown("Sniper"));
    EXPECT_EQ(audio.Plays, 2);  // nothing held back for the zoom-out
    Engine::Audio::Of(*app).SetOutput(nullptr);
}

}  // namespace
