// What a player hears of a level, headless: the guns, the hits and the
// crosshair's answer to them, the voices and the music, as SoundPlayed lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunnerFixture.h"

using namespace RunnerTesting;

namespace {

// Each test plays a short script and reduces the trace to the clip names of its SoundPlayed lines.
// Clips keeps their order and any repeats, so a test can ask through Has whether a clip was heard
// at all, or compare positions to see which came first.
class FeedbackScenarioTest : public RunnerTest {
protected:
    std::vector<std::string> Clips(const std::string& script, int frames) {
        std::vector<std::string> clips;
        for (const auto& line : Named(Play(script, frames), "SoundPlayed"))
            clips.push_back(line["clip"]);
        return clips;
    }
    static bool Has(const std::vector<std::string>& clips, const std::string& clip) {
        return std::ranges::find(clips, clip) != clips.end();
    }
};

TEST_F(FeedbackScenarioTest, AShotAtAZombiesBodyKillsItWithTheSniperAndIsMarkedAndHeard) {
    // The finger stays down from frame 60 to 110, so the aim command at frame 80 lands while the
    // press is held, and 40 frames remain after the lift for the shot, the hit and the death.
    const auto clips = Clips(R"({"frame": 5, "action": "debug", "command": "goto", "level": 1}
{"frame": 60, "action": "pointer-down", "x": 540, "y": 900}
{"frame": 80, "action": "debug", "command": "aim-at", "zombie": "Zombie1"}
{"frame": 110, "action": "pointer-up"})",
                             150);
    for (const char* clip : {"MusicMenu", "MusicPlay", "SniperSwitch", "SniperShot", "ImpactFlesh",
                             "KillMarker", "ZombieDeath"})
        EXPECT_TRUE(Has(clips, clip)) << clip;
    EXPECT_FALSE(Has(clips, "Headshot"));
}

TEST_F(FeedbackScenarioTest, AHeadshotHasItsOwnMarkerAndCallout) {
    // Debug damage needs no aiming: the arm loses 10 on frame 40 and the head 200 on frame 41, so
    // the arm's marker must precede the head's callout.
    const auto clips = Clips(R"({"frame": 5, "action": "debug", "command": "goto", "level": 1}
{"frame": 40, "action": "debug", "command": "damage-zombie", "zombie": "Zombie1", "limb": "ArmLeft", "amount": 10}
{"frame": 41, "action": "debug", "command": "damage-zombie", "zombie": "Zombie1", "limb": "Head", "amount": 200})",
                             50);
    const auto hit = std::ranges::find(clips, "HitMarker");
    const auto headshot = std::ranges::find(clips, "Headshot");
    // The order check alone is not enough: a missing Headshot leaves end(), and a HitMarker that
    // was found compares less than end().
    EXPECT_NE(hit, clips.end());
    EXPECT_NE(headshot, clips.end());
    EXPECT_LT(hit, headshot);
}

TEST_F(FeedbackScenarioTest, TheScreensButtonsTapAndTheCoinsCount) {
    const auto clips =
        Clips(R"({"frame": 10, "action": "button", "path": "Canvas/MainMenu/StartButton"}
{"frame": 20, "action": "debug", "command": "coins", "amount": 100})",
              30);
    EXPECT_TRUE(Has(clips, "UiTap"));
    EXPECT_TRUE(Has(clips, "CoinCount"));
}

}  // namespace
