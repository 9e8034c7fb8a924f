/*
 * Checks the counters kept for one level: kills per zombie kind, seconds per gun, headshots and
 * surviving hostages. The two maps keep entries in the order of first use, and a key that was
 * never used has no entry, so Find gives null instead of a zero.
 */
#include "game/levels/LevelStats.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Brisklet {
namespace {

template <class Map>
auto EntriesOf(const Map& map) {
    // Parentheses are needed: with braces the vector would hold the two iterators instead of the
    // entries between them.
    return std::vector(map.begin(), map.end());
}

TEST(LevelStatsTest, NewStatsHaveNoEntries) {
    const LevelStats stats;
    EXPECT_TRUE(stats.ZombieKillCounts.empty());
    EXPECT_TRUE(stats.GunDurations.empty());
    EXPECT_EQ(stats.HeadshotCount, 0);
    EXPECT_EQ(stats.HostageSurviveCount, 0);
}

TEST(LevelStatsTest, KillsAreCountedInTheOrderOfEachKindsFirstKill) {
    LevelStats stats;
    // Boss comes first and third: its second kill raises the count to 2 but leaves it in first
    // place.
    for (ZombieType zombie :
         {ZombieType::Boss, ZombieType::Basic, ZombieType::Boss, ZombieType::Bomber})
        stats.IncrementZombieKill(zombie);

    using Kill = std::pair<ZombieType, int32_t>;
    EXPECT_EQ(EntriesOf(stats.ZombieKillCounts),
              (std::vector<Kill>{
                  {ZombieType::Boss, 2}, {ZombieType::Basic, 1}, {ZombieType::Bomber, 1}}));
    EXPECT_EQ(stats.ZombieKillCounts.Find(ZombieType::Football), nullptr);
}

TEST(LevelStatsTest, GunDurationsAddUpPerGunAndUnusedGunsHaveNoEntry) {
    LevelStats stats;
    // 0.5, 0.25 and their sum 0.75 are exact in binary, so the float comparisons below need no
    // tolerance.
    stats.AddGunDuration(GunType::M4, 0.5f);
    stats.AddGunDuration(GunType::Sniper, 1.0f);
    stats.AddGunDuration(GunType::M4, 0.25f);

    using Duration = std::pair<GunType, float>;
    EXPECT_EQ(EntriesOf(stats.GunDurations),
              (std::vector<Duration>{{GunType::M4, 0.75f}, {GunType::Sniper, 1.0f}}));
    ASSERT_NE(stats.GunDurations.Find(GunType::M4), nullptr);
    EXPECT_EQ(*stats.GunDurations.Find(GunType::M4), 0.75f);
    EXPECT_EQ(stats.GunDurations.Find(GunType::Shotgun), nullptr);
}

TEST(LevelStatsTest, HeadshotsCountUpAndHostageDeathsCountDown) {
    LevelStats stats;
    // The survivor count starts at 0, so it has to be set before any death is subtracted.
    stats.HostageSurviveCount = 2;
    stats.IncrementHeadshot();
    stats.IncrementHeadshot();
    stats.DecrementHostageSurvive();
    EXPECT_EQ(stats.HeadshotCount, 2);
    EXPECT_EQ(stats.HostageSurviveCount, 1);
    stats.DecrementHostageSurvive();
    EXPECT_EQ(stats.HostageSurviveCount, 0);
}

}  // namespace
}  // namespace Brisklet
