#include "game/core/WeightedValue.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace Plumtide {
namespace {

TEST(WeightedValueTest, StartsAsARingOfZeros) {
    EXPECT_FLOAT_EQ(WeightedValue(40).GetWeightedValue(), 0.0f);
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
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 8.0f / 5);
    average.AddWeightedValue(10.0f, 0.0f);  // slot 1, a 1 before
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 17.0f / 5);
}

TEST(WeightedValueTest, SlotCountTruncatesTowardZero) {
    WeightedValue average(5);
    average.AddWeightedValue(5.0f, -0.25f);  // trunc(4 x -0.25) + 1 = 0 slots
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 0.0f);
    average.AddWeightedValue(5.0f, -0.2f);  // trunc(-0.8) + 1 = 1 slot
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 1.0f);
    average.AddWeightedValue(5.0f, 0.49f);  // trunc(1.96) + 1 = 2 slots
    EXPECT_FLOAT_EQ(average.GetWeightedValue(), 3.0f);
}

}  // namespace
}  // namespace Plumtide
