// Aiming and shooting through the runner, with the pointer as a finger would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "engine/store/Store.h"

using namespace RunnerTesting;

namespace {

// The tests script the pointer by frame number and then judge the trace: crosshair changes, shots,
// gun switches, and a WorldReport where the view angle matters. A report shows only the moment its
// debug command runs, so the command is placed after the movement under test and before the last
// frame.
class GunScenarioTest : public RunnerTest {
protected:
    // The statuses come back in trace order with nothing merged, so comparing the whole list also
    // catches an extra or repeated change.
    static std::vector<std::string> Statuses(const std::vector<nlohmann::json>& trace) {
        std::vector<std::string> statuses;
        for (const auto& line : Named(trace, "CrosshairStatusChanged"))
            statuses.push_back(line["status"]);
        return statuses;
    }
};

// Level 1 in play from frame 10, the sniper in hand.
constexpr const char* Playing = R"({"frame": 10, "action": "debug", "command": "progress"})"
                                "\n";

TEST_F(GunScenarioTest, ATapGivesTheCrosshairCycleAndOneShot) {
    const auto trace = Play(std::string(Playing) +
                                R"({"frame": 60, "action": "pointer-down", "x": 540, "y": 900}
{"frame": 65, "action": "pointer-up"})",
                            200);
    // The full cycle is expected although the finger is down for only five frames: lifting it
    // early does not cut the zoom-in short.
    EXPECT_EQ(Statuses(trace),
              (std::vector<std::string>{"Opening", "Opened", "Closing", "Closed"}));
    const auto shots = Named(trace, "ShotFired");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["gun"], "Sniper");
    EXPECT_EQ(shots[0]["magazine"], 4);
    // Fired as the zoom-in ended, the finger already up.
    EXPECT_EQ(shots[0]["frame"], Named(trace, "CrosshairStatusChanged")[1]["frame"].get<int>() + 1);
    // Index 1 is the Opened change in the four-step cycle checked above, so this is the field of
    // view once zoomed in.
    const auto opened = Named(trace, "CrosshairStatusChanged")[1];
    EXPECT_EQ(opened["fov"], 20);
}

TEST_F(GunScenarioTest, TheShippedShotgunFiresItsPelletsAsOneShot) {
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 26}
{"frame": 60, "action": "debug", "command": "select-gun", "gun": "Shotgun"}
{"frame": 80, "action": "pointer-down", "x": 540, "y": 900}
{"frame": 120, "action": "pointer-up"})",
                            200);
    // Eight pellets still make a single ShotFired line, which carries their number, so counting
    // lines counts trigger pulls and not projectiles.
    const auto shots = Named(trace, "ShotFired");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]["gun"], "Shotgun");
    EXPECT_EQ(shots[0]["magazine"], 5);
    EXPECT_EQ(shots[0]["pellets"], 8);
    EXPECT_EQ(trace.back()["errors"], 0);
}

TEST_F(GunScenarioTest, ALongDragToTheRightReachesTheYawBound) {
    std::string script = std::string(Playing) +
                         R"({"frame": 60, "action": "pointer-down", "x": 0, "y": 900})"
                         "\n";
    // The finger moves 50 units a frame on frames 81 to 120 and ends at x = 2000, well past the
    // 1080 wide screen, so the drag asks for more turn than the bound allows.
    for (int i = 1; i <= 40; ++i)
        script += R"({"frame": )" + std::to_string(80 + i) +
                  R"(, "action": "pointer-move", "x": )" + std::to_string(i * 50) +
                  R"(, "y": 900})"
                  "\n";
    // The report waits 120 frames after the last move so that the view can settle. No pointer-up
    // is sent, which is why the crosshair is still Opened when it is taken.
    script += R"({"frame": 240, "action": "debug", "command": "report"})"
              "\n";
    const auto trace = Play(script, 245);
    const auto reports = Named(trace, "WorldReport");
    ASSERT_EQ(reports.size(), 1u);
    // The yaw is compared with the bound the game itself reports, with a small tolerance for an
    // approach that ends just short of it; the bound is then pinned to 45 separately.
    EXPECT_NEAR(reports[0]["yaw"].get<double>(), reports[0]["maxYaw"].get<double>(), 0.01);
    EXPECT_EQ(reports[0]["maxYaw"], 45);
    EXPECT_EQ(reports[0]["crosshair"], "Opened");
}

TEST_F(GunScenarioTest, HoldingAnAutomaticGunFiresAtItsCooldownAndNoFaster) {
    // Level 12 unlocks the rifle, which the level then hands over.
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 12}
{"frame": 60, "action": "pointer-down", "x": 540, "y": 900}
{"frame": 140, "action": "pointer-up"})",
                            160);
    const auto shots = Named(trace, "ShotFired");
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0]["gun"], "M4");
    // A shot every 0.12 s, taken on the first frame the cooldown allows.
    for (std::size_t i = 1; i < shots.size(); ++i) {
        // At 60 frames a second 0.12 s is 7.2 frames, so the next shot falls on the eighth, 0.133
        // s later. That lies between the limits of about 0.12 and 0.137, while a ninth frame, 0.15
        // s, would fail.
        const double gap = shots[i]["time"].get<double>() - shots[i - 1]["time"].get<double>();
        EXPECT_GE(gap, 0.12 - 1e-4);
        EXPECT_LE(gap, 0.12 + 1.0 / 60 + 1e-4);
    }
    // Held for over a second once zoomed in; nothing after the lift.
    EXPECT_GE(shots.size(), 7u);
    // The lift comes on frame 140, so a shot on that very frame is still accepted.
    EXPECT_LE(shots.back()["frame"].get<int>(), 140);
}

TEST_F(GunScenarioTest, WhileTheSettingsPopUpIsOpenThePointerNeitherAimsNorShoots) {
    // The pop-up is opened 30 frames before the press. The gesture has a press, a drag and a lift,
    // so it would both turn the view and fire if it got through to the gun.
    const auto trace =
        Play(std::string(Playing) +
                 R"({"frame": 30, "action": "button", "path": "Canvas/SettingsPanel/SettingsButton"}
{"frame": 60, "action": "pointer-down", "x": 540, "y": 900}
{"frame": 70, "action": "pointer-move", "x": 900, "y": 700}
{"frame": 80, "action": "pointer-up"}
{"frame": 150, "action": "debug", "command": "report"})",
             160);
    EXPECT_TRUE(Statuses(trace).empty());
    EXPECT_TRUE(Named(trace, "ShotFired").empty());
    const auto reports = Named(trace, "WorldReport");
    ASSERT_EQ(reports.size(), 1u);
    // Exactly zero, with no tolerance: the view must not have moved at all.
    EXPECT_EQ(reports[0]["yaw"], 0);
    EXPECT_EQ(trace.back()["errors"], 0);
}

TEST_F(GunScenarioTest, TappingThePreviousGunButtonSwitchesTheGunAndSavesTheChoice) {
    // Level 8: sniper, minigun and rocket launcher, the last in hand; the buttons sit
    // at the bottom right of the 1080 x 1920 screen.
    const auto trace = Play(R"({"frame": 5, "action": "debug", "command": "goto", "level": 8}
{"frame": 60, "action": "pointer-down", "x": 685, "y": 160}
{"frame": 65, "action": "pointer-up"})",
                            100);
    const auto switches = Named(trace, "GunSwitched");
    // Only the last switch is checked, because reaching level 8 may put guns in hand and log
    // switches before the tap.
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back()["from"], "RocketLauncher");
    EXPECT_EQ(switches.back()["to"], "Minigun");
    EXPECT_TRUE(Statuses(trace).empty());  // the press was the button's, not the aim's
    // The save is opened after the run has ended, so this is what reached the disk. The default of
    // -1 tells a key that was never written from the expected 1.
    EXPECT_EQ(Engine::Store(m_Dir / "data" / "save.db").GetInt("SelectedGunKey", -1), 1);
}

}  // namespace
