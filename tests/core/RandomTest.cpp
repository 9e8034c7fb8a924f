/*
 * Checks the seeded generator for repeatable draws, range limits and points on or within unit
 * shapes. The tests draw many values from a fixed seed, so a result is the same on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using Engine::Random;
using Engine::Vec3;

namespace {

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    Random a(42);
    Random b(42);
    Random c(43);
    // Counts the differences instead of demanding one on each draw, since two seeds may produce
    // equal values by chance.
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        differences += x != c.Next();
    }
    EXPECT_GT(differences, 90);
    a.SetSeed(7);
    b.SetSeed(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range gives back its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeStaysInsideItsInclusiveBounds) {
    Random random(3);
    float low = 10;
    float high = -10;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(2.0f, 5.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_GE(low, 2.0f);
    EXPECT_LE(high, 5.0f);
    // About 67 of 20000 even draws over a width of 3 fall within 0.01 of an end, so both ends
    // should be approached closely.
    EXPECT_LT(low, 2.01f);
    EXPECT_GT(high, 4.99f);
}

TEST(RandomTest, SpherePointsAreInsideOrOnTheUnitSphere) {
    Random random(9);
    for (int i = 0; i < 1000; ++i) {
        const Vec3 inside = random.InsideUnitSphere();
        // The margin allows for float rounding in the length.
        ASSERT_LE(glm::length(inside), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0f + 1e-6f);
    }
}

}  // namespace
