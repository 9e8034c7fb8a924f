// Reading a run's trace back into one line per level.

#include <gtest/gtest.h>

#include <sstream>

#include "levelrecap/LevelRecap.h"

namespace {

// A pass with two hostages (one bitten to death), then a loss of the next level.
constexpr const char* Trace = R"({"frame":1,"time":0.5,"event":"LevelLoaded","levelNumber":4}
{"frame":2,"time":1,"event":"ShotFired","gun":"Sniper"}
{"frame":3,"time":1.5,"event":"ShotFired","gun":"M4"}
{"frame":4,"time":1.6,"event":"ShotFired","gun":"M4"}
{"frame":4,"time":1.6,"event":"BulletHit","layer":"Zombie","object":"Torso"}
{"frame":4,"time":1.6,"event":"BulletHit","layer":"Ground","object":"Roof"}
{"frame":5,"time":2,"event":"HostageDied","hostage":"Hostage2"}
not a line of JSON
{"frame":6,"time":3,"event":"GameStateChanged","state":"LevelPassed"}
{"frame":6,"time":3,"event":"LevelStats","kills":1,"headshots":0,"survivors":1}
{"frame":6,"time":3.5,"event":"CoinsClaimed","total":30,"multiplier":3,"coins":90}
{"frame":7,"time":4,"event":"LevelLoaded","levelNumber":5}
{"frame":8,"time":4.5,"event":"ShotFired","gun":"M4"}
{"frame":9,"time":6,"event":"HostageDied","hostage":"Hostage1"}
{"frame":9,"time":6,"event":"GameStateChanged","state":"GameOver","reason":"HostageDead"}
{"frame":10,"time":7,"event":"GameStateChanged","state":"Loading"}
)";

TEST(LevelRecap, ReadsEachEndedLevelWithItsShotsHitsHostagesAndMostUsedGun) {
    std::istringstream in(Trace);
    const auto levels = LevelRecap::Read(in);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(LevelRecap::Format(levels[0]),
              "level 4: won in 2.5 s, 3 shots, 1 hits, 1 of 2 hostages saved, 90 coins (x3 video)");
    EXPECT_EQ(levels[0].Gun, "M4");
    EXPECT_EQ(LevelRecap::Format(levels[1]),
              "level 5: lost in 2.0 s, 1 shots, 0 hits, 0 of 1 hostages saved");
}

// The claim of each pass, as the reward step credited it.
TEST(LevelRecap, TellsHowEachPassWasPaid) {
    std::istringstream in(R"({"frame":1,"time":0,"event":"LevelLoaded","levelNumber":1}
{"frame":2,"time":1,"event":"GameStateChanged","state":"LevelPassed"}
{"frame":3,"time":2,"event":"SpinArrow","angle":0.5,"multiplier":5}
{"frame":4,"time":3,"event":"CoinsClaimed","total":40,"multiplier":5,"coins":200}
{"frame":5,"time":4,"event":"LevelLoaded","levelNumber":2}
{"frame":6,"time":5,"event":"GameStateChanged","state":"LevelPassed"}
{"frame":7,"time":6,"event":"CoinsClaimed","total":25,"multiplier":1,"coins":225}
)");
    const auto levels = LevelRecap::Read(in);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Coins, 200);
    EXPECT_EQ(levels[0].Claim, "spin x5");
    EXPECT_EQ(levels[1].Coins, 25);
    EXPECT_EQ(levels[1].Claim, "declined");
}

}  // namespace
