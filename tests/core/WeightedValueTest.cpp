/*
 * Checks a mean over a ring of slots, where a sample's weight decides how many slots it
 * overwrites. That count is trunc(weight x (slots - 1)) + 1, so even a zero weight writes one slot
 * and full weight writes the whole ring. Writing goes on from where the last sample ended and
 * wraps round. Expected means are worked out from the slots each sample covers.
 */
#include "game/core/WeightedValue.h"

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace Plumtide {
namespace {

TEST(WeightedValueTest, StartsAsARingOfZeros) {
    EXPECT_FLOAT_EQ(WeightedValue(40).GetWeightedValue(), 0.0f);
    // A ring needs at least one slot.
    EXPECT_THROW(WeightedValue(0), std::invalid_argument);
}

TEST(WeightedValueTest, HalfWeightOnFortySlotsWritesTwenty) {
    WeightedValue average(40);
    average.AddWeightedValue(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 1.0f);  // 20 of 40 slots hold 2
    average.AddWeightedValue(4.0f, 0.5f);
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 3.0f);  // the other 20 hold 4
}

TEST(WeightedValueTest, FullWeightFillsTheRingAndZeroWeightTakesOneSlot) {
    WeightedValue average(40);
    average.AddWeightedValue(0.25f, 1.0f);
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 0.25f);
    average.AddWeightedValue(10.25f, 0.0f);
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 0.5f);  // (39 x 0.25 + 10.25) / 40
}

TEST(WeightedValueTest, WritesWrapAroundTheEndOfTheRing) {
    WeightedValue average(5);
    average.AddWeightedValue(1.0f, 0.5f);  // slots 0-2
    average.AddWeightedValue(2.0f, 0.5f);  // slots 3, 4, 0
    // The slots now hold 2, 1, 1, 2, 2. The next sample makes slot 1 a 10, for a sum of 17.
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 8.0f / 5);
    average.AddWeightedValue(10.0f, 0.0f);  // slot 1, a 1 before
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 17.0f / 5);
}

TEST(WeightedValueTest, SlotCountTruncatesTowardZero) {
    WeightedValue average(5);
    average.AddWeightedValue(5.0f, 0.2f);  // trunc(0.8) + 1 = 1 slot
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 1.0f);
    average.AddWeightedValue(5.0f, 0.49f);  // trunc(1.96) + 1 = 2 slots
    // Three of the five slots now hold 5 and two are still zero.
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 3.0f);
}

TEST(WeightedValueTest, WeightsOutsideZeroToOneCountAsTheNearerEndAndNanAsZero) {
    struct Case {
        float Weight;
        float Expected;  // the mean after one sample of 5 on a ring of 5
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The first three act as weight 0, one slot and a mean of 5 / 5; the others fill the ring.
    for (const Case c : {Case{-0.25f, 1.0f}, Case{-infinity, 1.0f}, Case{nan, 1.0f},
                         Case{1.5f, 5.0f}, Case{1e30f, 5.0f}, Case{infinity, 5.0f}}) {
        SCOPED_TRACE(c.Weight);
        WeightedValue average(5);
        average.AddWeightedValue(5.0f, c.Weight);
        EXPECT_FLOAT_EQ(average.GetWeightedValue(), c.Expected);
        // The index moved by the slots written: the next one-slot sample lands after them.
        average.AddWeightedValue(10.0f, 0.0f);
        // A full ring becomes four 5s and a 10, mean 6. After a one-slot write the ring holds 5,
        // 10 and three zeros, mean 3; had the index stood still, the 10 would have replaced the 5
        // and given 2.
        EXPECT_FLOAT_EQ(average.GetWeightedValue(), c.Expected == 5.0f ? 6.0f : 3.0f);
    }
}

}  // namespace
}  // namespace Plumtide
