/*
 * Checks a table of level marks through its two lookups: TypeAt for a single node and GetSubData
 * for the window of eleven nodes around a level. Marks go in one node at a time with SetType or as
 * repeating rules with SetPeriodic, and both kinds have to come out of both lookups. Each test
 * builds its own data, so the order of the tests does not matter.
 */
#include "game/levels/LevelProgressData.h"

#include <array>

#include <gtest/gtest.h>

namespace Brisklet {
namespace {

using T = LevelProgressType;

// Node 5 keeps GunM4 although ZombieBoss is set after it, and node 6 keeps ZombieBoss although
// GiftBox is set after it, so rank decides and not the order of the calls.
TEST(LevelProgressDataTest, AHigherMarkWinsWhicheverComesFirst) {
    LevelProgressData data(11);
    data.SetType(5, T::GiftBox);
    data.SetType(5, T::GunM4);
    data.SetType(5, T::ZombieBoss);
    data.SetType(6, T::ZombieBoss);
    data.SetType(6, T::GiftBox);
    EXPECT_EQ(data.TypeAt(5), T::GunM4);
    EXPECT_EQ(data.TypeAt(6), T::ZombieBoss);
}

TEST(LevelProgressDataTest, WindowsRunOverBlocksOfTenAndShareTheirEdgeNode) {
    LevelProgressData data(21);
    data.SetType(10, T::GiftBox);
    data.SetType(13, T::CarLevel);
    struct Case {
        int32_t level;
        int32_t current;
        int32_t giftAt;  // window node of node 10, -1 when outside the window
    };
    // Level 10 closes the first window at index 10, while level 11 opens the next one at index 1,
    // because node 10 is repeated there as index 0. The window of level 21 starts at node 20, so
    // the gift falls outside.
    for (const Case& c : {Case{1, 1, 10}, Case{10, 10, 10}, Case{11, 1, 0}, Case{20, 10, 0},
                          Case{21, 1, -1}}) {
        const SubLevelProgressData window = data.GetSubData(c.level);
        EXPECT_EQ(window.CurrentIndex, c.current) << "level " << c.level;
        for (int32_t j = 0; j <= 10; ++j) {
            const bool gift = j == c.giftAt;
            EXPECT_EQ(window.Levels[static_cast<std::size_t>(j)] == T::GiftBox, gift)
                << "level " << c.level << " node " << j;
        }
    }
    EXPECT_EQ(data.GetSubData(15).Levels[3], T::CarLevel);
}

TEST(LevelProgressDataTest, RulesMarkNodesBeyondTheArray) {
    // 100 catalogue levels, gifts every 5 from 5: level 103 sees 100, 105, 110.
    LevelProgressData data(101);
    for (int32_t k = 5; k <= 100; k += 5) data.SetType(k, T::GiftBox);
    data.SetPeriodic(5, 5, T::GiftBox, -1);
    data.SetPeriodic(10, 5, T::CarLevel, 20);  // finite: nothing past node 20
    const SubLevelProgressData window = data.GetSubData(103);
    EXPECT_EQ(window.CurrentIndex, 3);
    // The whole window is compared, so the car rule, whose steps would also hit 100, 105 and 110,
    // must leave no trace this far past its end.
    std::array<T, 11> expected{};
    expected[0] = expected[5] = expected[10] = T::GiftBox;
    EXPECT_EQ(window.Levels, expected);
}

TEST(LevelProgressDataTest, ARuleMarksOnlyPastItsOffsetAndUpToItsEnd) {
    LevelProgressData data(0);
    data.SetPeriodic(10, 5, T::CarLevel, 20);
    data.SetPeriodic(0, 0, T::GiftBox, -1);  // no step: marks nothing, divides by nothing
    // The offset itself stays unmarked: the first hit is 10 + 5 = 15, the end node 20 still
    // counts, 25 is past it and 12 is off the step.
    for (int32_t k : {0, 5, 10, 12, 25, 30}) EXPECT_EQ(data.TypeAt(k), T::None) << k;
    for (int32_t k : {15, 20}) EXPECT_EQ(data.TypeAt(k), T::CarLevel) << k;
}

TEST(LevelProgressDataTest, AMarkPastTheCatalogueStillShowsOnItsNodeAlone) {
    LevelProgressData data(11);
    data.SetType(14, T::GunShotgun);
    data.SetType(-1, T::GunSniper);
    EXPECT_EQ(data.TypeAt(14), T::GunShotgun);
    // Node 24 lies ten further on, which shows that a single mark does not repeat from window to
    // window.
    for (int32_t k : {13, 15, 24}) EXPECT_EQ(data.TypeAt(k), T::None) << k;
    EXPECT_EQ(data.GetSubData(12).Levels[4], T::GunShotgun);
}

}  // namespace
}  // namespace Brisklet
