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

// The reader opens a level at LevelLoaded and ends it at a LevelPassed or GameOver state.
// LevelStats and CoinsClaimed arrive after the pass and still count for the level just ended, so a
// level must stay open to them until the next load.
TEST(LevelRecap, ReadsEachEndedLevelWithItsShotsHitsHostagesAndMostUsedGun) {
    std::istringstream in(Trace);
    const auto levels = LevelRecap::Read(in);
    // Two loads and two ends make two levels. The line that is not JSON is passed over without
    // stopping the reading, and the last Loading state adds no third level.
    ASSERT_EQ(levels.size(), 2u);
    // Loaded at 0.5 and passed at 3 gives 2.5 s. Of the two BulletHit events the one on the Ground
    // layer does not count, which leaves 1 hit. One survivor and one dead hostage make the total
    // of 2.
    EXPECT_EQ(LevelRecap::Format(levels[0]),
              "level 4: won in 2.5 s, 3 shots, 1 hits, 1 of 2 hostages saved, 90 coins (x3 video)");
    // The Sniper fired first but once, the M4 twice: the count decides, not the order.
    EXPECT_EQ(levels[0].Gun, "M4");
    // This loss has no LevelStats, so the hostages come from the deaths alone: 0 of 1. The time is
    // 6 - 4 = 2.0 s, and without a claim the line ends before any coins.
    EXPECT_EQ(LevelRecap::Format(levels[1]),
              "level 5: lost in 2.0 s, 1 shots, 0 hits, 0 of 1 hostages saved");
}

// The claim of each pass, as the reward step credited it.
TEST(LevelRecap, TellsHowEachPassWasPaid) {
    // The SpinArrow ahead of the first claim makes it a spin; a multiplier of 3 without an arrow
    // reads as a video in the first test.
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
    // Coins is what this pass earned, 25 x 1. The event's own coins field reads 225, which
    // includes the 200 of the level before.
    EXPECT_EQ(levels[1].Coins, 25);
    EXPECT_EQ(levels[1].Claim, "declined");
}

// What the shop sold after a pass belongs to that pass, not to the level after it.
TEST(LevelRecap, TellsWhatWasBoughtAfterEachPass) {
    // Both unlocks fall between the pass of level 3 and the next LevelLoaded, so they have to be
    // kept with a level that has already ended.
    std::istringstream in(R"({"frame":1,"time":0,"event":"LevelLoaded","levelNumber":3}
{"frame":2,"time":1,"event":"GameStateChanged","state":"LevelPassed"}
{"frame":3,"time":2,"event":"ItemUnlocked","item":"M4Gold","type":"WeaponM4","price":600,"coins":10}
{"frame":4,"time":3,"event":"ItemUnlocked","item":"ZombieNeon","type":"CharacterZombie","price":700,"coins":5}
{"frame":5,"time":4,"event":"CoinsClaimed","total":30,"multiplier":1,"coins":35}
{"frame":6,"time":5,"event":"LevelLoaded","levelNumber":4}
{"frame":7,"time":6,"event":"GameStateChanged","state":"LevelPassed"}
)");
    const auto levels = LevelRecap::Read(in);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(LevelRecap::Format(levels[0]),
              "level 3: won in 1.0 s, 0 shots, 0 hits, 0 of 0 hostages saved, 30 coins (declined), "
              "bought M4Gold and ZombieNeon");
    EXPECT_TRUE(levels[1].Bought.empty());
}

}  // namespace

// Deaths by their last blow; a blast and a demolition are told after the deaths
// of their frame, and name them; a bullet's kill through the head is a headshot.
TEST(LevelRecap, CountsTheKillsOfALevelByWhatDealtTheLastBlow) {
    // Z4 is hurt by the rocket but dies of the fall a frame later, so the rocket gets no kill. Z5
    // was last hit by a bullet in frame 6, yet dies in the frame of the demolition and counts for
    // that, as does Z6, which has no damage event at all.
    std::istringstream in(R"({"frame":1,"time":0,"event":"LevelLoaded","levelNumber":22}
{"frame":2,"time":1,"event":"ZombieDamaged","zombie":"Z1","source":"Bullet"}
{"frame":2,"time":1,"event":"ZombieDied","zombie":"Z1"}
{"frame":3,"time":2,"event":"ZombieDamaged","zombie":"Z2","source":"Explosion"}
{"frame":3,"time":2,"event":"ZombieDied","zombie":"Z2"}
{"frame":3,"time":2,"event":"ZombieDamaged","zombie":"Z3","source":"Explosion"}
{"frame":3,"time":2,"event":"ZombieDied","zombie":"Z3"}
{"frame":3,"time":2,"event":"BombExploded","zombies":2,"hostages":0}
{"frame":4,"time":3,"event":"ZombieDamaged","zombie":"Z4","source":"Explosion"}
{"frame":4,"time":3,"event":"RocketExploded","zombies":1,"hostages":0}
{"frame":5,"time":4,"event":"ZombieDamaged","zombie":"Z4","source":"Fall"}
{"frame":5,"time":4,"event":"ZombieDied","zombie":"Z4"}
{"frame":6,"time":5,"event":"ZombieDamaged","zombie":"Z5","source":"Bullet"}
{"frame":7,"time":6,"event":"ZombieDamaged","zombie":"Z7","source":"Bullet"}
{"frame":7,"time":6,"event":"ZombieDied","zombie":"Z7","headshot":true}
{"frame":9,"time":8,"event":"ZombieDied","zombie":"Z5"}
{"frame":9,"time":8,"event":"ZombieDied","zombie":"Z6"}
{"frame":9,"time":8,"event":"DemolitionStarted"}
{"frame":10,"time":9,"event":"GameStateChanged","state":"LevelPassed"}
)");
    const auto levels = LevelRecap::Read(in);
    ASSERT_EQ(levels.size(), 1u);
    // Seven deaths, seven kills: Z2 and Z3 go to the bomb, told as AirStrike, Z1 to Bullet, Z5 and
    // Z6 to Demolition, Z4 to Fall and Z7 to Headshot instead of Bullet. The causes are listed in
    // alphabetical order.
    EXPECT_EQ(LevelRecap::FormatKills(levels[0].KillsByCause),
              "AirStrike 2, Bullet 1, Demolition 2, Fall 1, Headshot 1");
    // With no kills the text is a dash, not an empty string.
    EXPECT_EQ(LevelRecap::FormatKills({}), "-");
}
