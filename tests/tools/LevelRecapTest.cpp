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
{"frame":4,"time":1.6,"event":"ZombieDamaged","zombie":"Zombie1","source":"Bullet"}
{"frame":4,"time":1.6,"event":"ZombieDamaged","zombie":"Zombie1","source":"Explosion"}
{"frame":4,"time":1.6,"event":"ZombieDamaged","zombie":"Zombie2","source":"Bullet"}
{"frame":4,"time":1.6,"event":"ZombieDamaged","zombie":"Zombie3","source":"Bullet"}
{"frame":4,"time":1.7,"event":"ZombieDied","zombie":"Zombie1","headshot":false}
{"frame":4,"time":1.7,"event":"ZombieDied","zombie":"Zombie2","headshot":true}
{"frame":4,"time":1.7,"event":"ZombieDamaged","zombie":"Zombie3","source":"Fall"}
{"frame":4,"time":1.7,"event":"ZombieDied","zombie":"Zombie3","headshot":false}
{"frame":5,"time":2,"event":"HostageDied","hostage":"Hostage2"}
not a line of JSON
{"frame":6,"time":3,"event":"GameStateChanged","state":"LevelPassed"}
{"frame":6,"time":3,"event":"LevelStats","kills":1,"headshots":0,"survivors":1}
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
              "level 4: won in 2.5 s, 3 shots, 1 hits, 1 of 2 hostages saved");
    EXPECT_EQ(levels[0].Gun, "M4");
    // Each kill goes to the last damage before it: the blast after the bullet,
    // the head, the fall after the bullet.
    using LevelRecap::Cause;
    const auto kills = [&](std::size_t level, Cause cause) {
        return levels[level].Kills[static_cast<int>(cause)];
    };
    EXPECT_EQ(kills(0, Cause::Explosion), 1);
    EXPECT_EQ(kills(0, Cause::Headshot), 1);
    EXPECT_EQ(kills(0, Cause::Fall), 1);
    EXPECT_EQ(kills(0, Cause::Bullet), 0);
    EXPECT_EQ(kills(1, Cause::Explosion), 0);
    EXPECT_EQ(LevelRecap::Format(levels[1]),
              "level 5: lost in 2.0 s, 1 shots, 0 hits, 0 of 1 hostages saved");
}

}  // namespace
