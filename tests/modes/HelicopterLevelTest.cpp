// The helicopter level and the balloons that drift along their own paths.

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/path/EndRule.h"
#include "game/modes/BalloonPathTracker.h"
#include "game/modes/HelicopterLevel.h"
#include "game/core/DebugCommands.h"
#include "game/player/CameraManager.h"
#include "game/player/PlayerController.h"
#include "tests/world/PropsFixture.h"

using Brisklet::BalloonPathState;
using Brisklet::HelicopterPathState;

namespace {

// Flies the player along a short path and lets a balloon follow another, checking where they are
// after a given time. StartFlight edits the scene's JSON, adds the level's component, path and
// target, and only then starts the game, so a test chooses the end rule and extra objects up
// front. From there the tests advance time and read positions, path state, the current camera and
// logged events. Flight covers its 4 m in about 2 s, and the waiting times are chosen around that.
class HelicopterLevelTest : public WorldTest::PropsFixture {
protected:
    // A 4 m flight along x at 10 m up, facing a target box, at 2 m per second.
    void StartFlight(const char* rule, std::vector<nlohmann::json> children = {}) {
        // The player's first component refers to the helicopter and cameras by path, so the
        // objects with those names are added under the player in the same pass. The helicopter
        // starts inactive; the level has to switch it on.
        nlohmann::json scene = nlohmann::json::parse(SceneText());
        for (auto& object : scene["objects"]) {
            if (object["name"] != "Player") continue;
            object["components"][0]["Helicopter"] = "Player/Helicopter";
            object["components"][0]["HelicopterCamera"] = "Player/HelicopterCamera";
            object["components"][0]["PlayerCamera"] = "Player/PlayerCamera";
            object["children"].push_back({{"name", "Helicopter"}, {"active", false}});
            for (const char* camera : {"HelicopterCamera", "PlayerCamera"})
                object["children"].push_back(
                    {{"name", camera}, {"components", {{{"type", "VirtualCamera"}}}}});
        }
        scene["objects"].push_back({{"name", "Main Camera"},
                                    {"tag", "MainCamera"},
                                    {"components", {{{"type", "Camera"}}}}});
        scene["objects"].push_back(
            {{"name", "CameraManager"},
             {"components", {{{"type", "CameraManager"}, {"MainCamera", "Main Camera"}}}}});
        // The edited scene and the level's extra component must be in place before StartWithProps
        // runs, as that call starts the game from them.
        sceneText = scene.dump();
        levelExtras.push_back({{"type", "HelicopterLevel"},
                               {"Path", "Flight"},
                               {"Speed", 2},
                               {"EndOfPathMode", rule},
                               {"LookTarget", "Target"}});
        children.push_back({{"name", "Flight"},
                            {"components",
                             {{{"type", "BezierPath"},
                               {"Points", {{-2, 10, 0}, {-1, 10, 0}, {1, 10, 0}, {2, 10, 0}}}}}}});
        // The target sits 20 m ahead and off the flight line, so the direction to it changes as
        // long as the helicopter moves.
        children.push_back({{"name", "Target"},
                            {"position", {0, 0, 20}},
                            {"components", {{{"type", "BoxCollider"}, {"Size", {4, 4, 4}}}}}});
        StartWithProps(children);
    }
    Brisklet::HelicopterLevel& Flight() {
        return *CurrentLevel()->GetObject().GetComponent<Brisklet::HelicopterLevel>();
    }
    Brisklet::PlayerController& Player() { return *Game().Player; }
    void ReportModes() { Brisklet::RunDebugCommand({{"action", "debug"}, {"command", "report"}}); }
};

TEST_F(HelicopterLevelTest, WithTheStopRuleItComesToRestAtThePathsEndAndStopsTurning) {
    StartFlight("Stop");
    EXPECT_TRUE(Player().Helicopter->ActiveSelf());
    // The flight takes about 4 / 2 = 2 s, which leaves ample time to come to rest.
    StepSeconds(3.5);
    EXPECT_EQ(Flight().PathState(), HelicopterPathState::Stopped);
    EXPECT_NEAR(Player().GetTransform().Position().x, 2, 0.02);
    // Compared exactly after another second: a helicopter at rest must not go on correcting its
    // aim.
    const Engine::Quat facing = Player().GetTransform().Rotation();
    StepSeconds(1);
    EXPECT_EQ(Player().GetTransform().Rotation(), facing);
    ReportModes();
    // The reported distance isn't cut back to the path's 4 m, though the position is held at its
    // end.
    EXPECT_GT(Events("WorldReport").back()["helicopter"]["distance"].get<float>(), 4);
    const auto stops = Events("HelicopterPath");
    // One event for the stop, although the helicopter has been at rest for over a second.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["rule"], "Stop");
}

TEST_F(HelicopterLevelTest, WithTheLoopRuleItKeepsCircling) {
    StartFlight("Loop");
    // Both start outside the path's range of -2 to 2, so the first step replaces them.
    float lowest = 10, highest = -10;
    // 300 steps are 5 s, or about 10 m: two and a half times the path's length.
    for (int i = 0; i < 300; ++i) {
        Step();
        const float x = Player().GetTransform().Position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_EQ(Flight().PathState(), HelicopterPathState::Moving);
    EXPECT_GT(highest, 1.5f);
    EXPECT_LT(lowest, 0);  // started over after the end
    // Starting over isn't logged; the event belongs to a flight that ends.
    EXPECT_TRUE(Events("HelicopterPath").empty());
}

TEST_F(HelicopterLevelTest, TheCameraHandsOverOnce1Point5SecondsAfterPlayStarts) {
    StartFlight("Stop");
    Brisklet::CameraManager& cameras = *Brisklet::CameraManager::Instance();
    EXPECT_EQ(cameras.CurrentVirtualCamera(), Player().HelicopterCamera.Get());
    // 1.4 s and then 1.6 s bracket the handover at 1.5 s.
    StepSeconds(1.4);
    EXPECT_EQ(cameras.CurrentVirtualCamera(), Player().HelicopterCamera.Get());
    StepSeconds(0.2);
    EXPECT_EQ(cameras.CurrentVirtualCamera(), Player().PlayerCamera.Get());
}

TEST_F(HelicopterLevelTest, ABalloonOffItsPathGlidesToItThenDriftsBackAndForth) {
    // The balloon starts level with the path's end at z = 2 but 3 m to its side.
    StartFlight("Stop",
                {{{"name", "Drift"},
                  {"components",
                   {{{"type", "BezierPath"},
                     {"Points", {{0, 5, -2}, {0, 5, -1}, {0, 5, 1}, {0, 5, 2}}}}}}},
                 {{"name", "Balloon"},
                  {"position", {3, 5, 2}},
                  {"components", {{{"type", "BalloonPathTracker"}, {"Path", "Drift"}, {"Speed", 2}}}}}});
    Engine::Object& balloon = *CurrentLevel()->GetObject().Find("Balloon");
    // Those 3 m are covered within a second, so the glide is quicker than the Speed of 2 used
    // along the path.
    StepSeconds(1);
    EXPECT_NEAR(balloon.GetTransform().Position().x, 0, 0.05);
    float nearest = 10;
    // 240 steps are 4 s, enough for one trip down the 4 m path and one back.
    for (int i = 0; i < 240; ++i) {
        Step();
        nearest = std::min(nearest, balloon.GetTransform().Position().z);
    }
    EXPECT_LT(nearest, -1.5f);  // went down the path to its start
    EXPECT_GT(balloon.GetTransform().Position().z, nearest + 0.5f);  // and back
}

}  // namespace
