/*
 * Checks the arithmetic that turns level numbers into chest and gun progress, and the text that
 * shows a share as a percentage. The chest cases go through AfterPassing, which adds one to the
 * passed level before asking for the status, while the gun cases hand over the passed level
 * unchanged, so the two conventions must not be mixed. Both statuses hold a previous and a target
 * share of 1, the two ends of the step that one level adds.
 */
#include "game/ui/UnlockProgress.h"

#include <vector>

#include <gtest/gtest.h>

namespace Brisklet {
namespace {

struct ChestCase {
    int32_t passed;
    float from;
    float to;
};

// The screens read the status with the level number already past the passed level.
ChestOpenStatus AfterPassing(int32_t passed, int32_t start, int32_t frequency,
                             int32_t skinInterval = 999, int32_t designs = 3) {
    return GetChestOpenStatus(passed + 1, start, frequency, skinInterval, designs);
}

// Passing level L moves the bar from (L-1)/5 to L/5 inside a cycle. Level 5 goes from 0.8 to 1 and
// is full, and level 6 starts again from 0 rather than from 1.
TEST(UnlockProgressTest, TheDefaultChestFillsByAFifthAndIsFullEveryFiveLevels) {
    const ChestCase cases[] = {{1, 0, 0.2f},  {2, 0.2f, 0.4f}, {3, 0.4f, 0.6f}, {4, 0.6f, 0.8f},
                               {5, 0.8f, 1},  {6, 0, 0.2f},    {7, 0.2f, 0.4f}, {8, 0.4f, 0.6f},
                               {9, 0.6f, 0.8f}, {10, 0.8f, 1}, {11, 0, 0.2f}};
    for (const ChestCase& c : cases) {
        const ChestOpenStatus status = AfterPassing(c.passed, 5, 5);
        EXPECT_FLOAT_EQ(status.PreviousPercentage, c.from) << "level " << c.passed;
        EXPECT_FLOAT_EQ(status.TargetPercentage, c.to) << "level " << c.passed;
        EXPECT_EQ(status.IsFull(), c.passed == 5 || c.passed == 10) << "level " << c.passed;
    }
}

// The first chest takes 3 levels and each later one 7, which gives 3, 10, 17 and 24. Level 4 is
// the first of seven steps, so its target is 1/7; levels 4 to 8 have added five steps before level
// 9, so it starts at 5/7.
TEST(UnlockProgressTest, AStartOfThreeAndFrequencyOfSevenFillAfterThreeTenAndSeventeen) {
    std::vector<int32_t> full;
    for (int32_t passed = 1; passed <= 24; ++passed)
        if (AfterPassing(passed, 3, 7).IsFull()) full.push_back(passed);
    EXPECT_EQ(full, (std::vector<int32_t>{3, 10, 17, 24}));
    EXPECT_FLOAT_EQ(AfterPassing(4, 3, 7).TargetPercentage, 1.0f / 7);
    EXPECT_FLOAT_EQ(AfterPassing(9, 3, 7).PreviousPercentage, 5.0f / 7);
}

// The start alone decides the first chest, so it still fills at level 5. A frequency of 0 gives no
// length for a later cycle, and the target has to stay at 0 instead of coming from a division by
// it.
TEST(UnlockProgressTest, AFrequencyBelowOneLeavesTheChestsAfterTheFirstEmpty) {
    EXPECT_TRUE(AfterPassing(5, 5, 0).IsFull());
    for (int32_t passed : {6, 10, 11, 50}) {
        const ChestOpenStatus status = AfterPassing(passed, 5, 0);
        EXPECT_FALSE(status.IsFull()) << passed;
        EXPECT_EQ(status.TargetPercentage, 0) << passed;
    }
}

TEST(UnlockProgressTest, TheChestDesignTurnsEveryIntervalOfLevelsNotWithEveryChest) {
    struct Case {
        int32_t passed;
        int32_t interval;
        int32_t designs;
        int32_t index;
    };
    // The expected index is (passed-1)/interval, wrapped by the number of designs. With interval 2
    // and 3 designs, level 3 gives 1, level 5 gives 2 and level 7 gives 3, which wraps to 0. No
    // designs at all gives -1.
    for (const Case& c : {Case{1, 999, 3, 0}, Case{500, 999, 3, 0}, Case{1, 2, 3, 0},
                          Case{2, 2, 3, 0}, Case{3, 2, 3, 1}, Case{5, 2, 3, 2}, Case{7, 2, 3, 0},
                          Case{3, 2, 0, -1}, Case{0, 2, 3, 0}})
        EXPECT_EQ(AfterPassing(c.passed, 5, 5, c.interval, c.designs).ChestIndex, c.index)
            << "level " << c.passed << " interval " << c.interval;
}

TEST(UnlockProgressTest, AGunAtFiveFillsByQuartersFromTheStartingGun) {
    const std::vector<GunProgressEntry> guns = {{GunType::Sniper, 1, true},
                                                {GunType::Minigun, 5, false}};
    // The reward screens read the status with the passed level L.
    struct Case {
        int32_t level;
        float from;
        float to;
    };
    // The gap from level 1 to level 5 is four steps. At level 2 one step is done, so the bar goes
    // from 1/4 to 2/4.
    for (const Case& c : {Case{1, 0, 0.25f}, Case{2, 0.25f, 0.5f}, Case{4, 0.75f, 1}}) {
        const GunUnlockStatus status = GetGunUnlockStatus(guns, c.level);
        EXPECT_EQ(status.LastUnlocked, GunType::Sniper);
        EXPECT_EQ(status.NextLocked, GunType::Minigun);
        EXPECT_FLOAT_EQ(status.PreviousPercentage, c.from) << c.level;
        EXPECT_FLOAT_EQ(status.TargetPercentage, c.to) << c.level;
    }
    // The unlock step asks with the next level number: only 5 unlocks.
    for (int32_t n : {2, 4, 5, 6}) EXPECT_EQ(IsGunUnlocked(guns, n), n == 5) << n;
}

// Uses EXPECT_EQ on purpose: the target must be exactly 1.0f for all 990 pairs of levels, with no
// rounding error left over, and still below 1 one level earlier.
TEST(UnlockProgressTest, TheTargetReachesExactlyOneTheLevelBeforeAnyUnlock) {
    for (int32_t last = 1; last <= 20; ++last)
        for (int32_t next = last + 1; next <= 60; ++next) {
            const std::vector<GunProgressEntry> guns = {{GunType::Sniper, last, true},
                                                        {GunType::M4, next, false}};
            EXPECT_EQ(GetGunUnlockStatus(guns, next - 1).TargetPercentage, 1.0f)
                << last << " to " << next;
            EXPECT_LT(GetGunUnlockStatus(guns, next - 2).TargetPercentage, 1.0f);
        }
}

TEST(UnlockProgressTest, GunsOrderByUnlockLevelAndThoseOutsideTheLevelsAreLeftOut) {
    const std::vector<GunProgressEntry> guns = {
        {GunType::Sniper, 1, true},   {GunType::Minigun, 10, false}, {GunType::M4, -1, false},
        {GunType::Shotgun, 3, true},  {GunType::AirStrike, 10, false}};
    // The M4 at -1 must not count as the next locked gun. Between the Shotgun at 3 and the Minigun
    // at 10 lie seven levels, and level 6 has done three of them.
    const GunUnlockStatus status = GetGunUnlockStatus(guns, 6);
    EXPECT_EQ(status.LastUnlocked, GunType::Shotgun);
    EXPECT_EQ(status.NextLocked, GunType::Minigun) << "equal levels keep the gun order";
    EXPECT_FLOAT_EQ(status.PreviousPercentage, 3.0f / 7);

    const std::vector<GunProgressEntry> all = {{GunType::Sniper, 1, true},
                                               {GunType::M4, 4, true}};
    const GunUnlockStatus done = GetGunUnlockStatus(all, 9);
    EXPECT_FALSE(done.NextLocked);
    EXPECT_EQ(done.PreviousPercentage, 0);
    EXPECT_EQ(done.TargetPercentage, 0);
    // The M4 unlocks at 4 but is already marked as unlocked, so the answer is no: the question is
    // only about a gun that is still locked.
    EXPECT_FALSE(IsGunUnlocked(all, 4));
}

TEST(UnlockProgressTest, PercentTextsPutTheSignFirstAndRoundHalvesAway) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.125 is exact in binary, so 12.5 is a true half; rounding halves to even would give 12
    // here, not 13.
    for (const Case& c : {Case{0.4f, "%40"}, Case{0, "%0"}, Case{1, "%100"}, Case{0.125f, "%13"},
                          Case{1.0f / 3, "%33"}})
        EXPECT_EQ(PercentText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace Brisklet
