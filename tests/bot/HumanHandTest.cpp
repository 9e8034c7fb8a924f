// The human model's hand: a reaction before it moves, a finger's top speed, an
// aim error that grows with the swing and shrinks as it is corrected, a pause
// after each lift, and the same draws for the same seed.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "game/bot/HumanHand.h"

namespace {

using Brisklet::HumanHand;
using Engine::Vec2;

constexpr int Draws = 400;

// The mean error of the first aim of many swings through `degrees`.
float MeanError(float degrees) {
    Engine::Random random(7);
    float total = 0;
    for (int i = 0; i < Draws; ++i) {
        HumanHand hand;
        const Vec2 goal(degrees, 0);
        total += glm::length(hand.Aim(Vec2(0), goal, random) - goal);
    }
    return total / Draws;
}

TEST(HumanHand, ReactsToANewTargetAfterAFifthToTwoFifthsOfASecond) {
    Engine::Random random(3);
    for (int i = 0; i < Draws; ++i) {
        HumanHand hand;
        hand.NewTarget(100, random);
        EXPECT_TRUE(hand.Reacting(100 + 12));   // 0.2 s at 60 frames a second
        EXPECT_FALSE(hand.Reacting(100 + 24));  // 0.4 s
    }
}

TEST(HumanHand, MissesByTenthsOfADegreeOnACorrectionAndDegreesOnALongSwing) {
    const float correction = MeanError(1);
    const float swing = MeanError(40);
    EXPECT_GT(correction, 0.1f);
    EXPECT_LT(correction, 0.5f);
    EXPECT_GT(swing, 1.5f);
    EXPECT_LT(swing, 4.0f);
}

TEST(HumanHand, WorksTheErrorOffWhileItHoldsTheAimAndDrawsAfreshAfterALift) {
    Engine::Random random(5);
    HumanHand hand;
    const Vec2 goal(30, 5);
    const float first = glm::length(hand.Aim(Vec2(0), goal, random) - goal);
    float later = first;
    for (int frame = 0; frame < 120; ++frame)
        later = glm::length(hand.Aim(goal, goal, random) - goal);
    EXPECT_LT(later, first * 0.3f);
    hand.Lifted(random);
    // From on the target, the new swing is a short one.
    EXPECT_LT(glm::length(hand.Aim(goal, goal, random) - goal), 0.4f * 1.5f);
}

TEST(HumanHand, DragsNoFurtherInAFrameThanAFingerMoves) {
    const HumanHand hand;
    constexpr float DegreesPerInch = 12;
    // Six inches a second: a tenth of an inch a frame.
    EXPECT_FLOAT_EQ(glm::length(hand.LimitDrag(Vec2(30, 40), DegreesPerInch)), 1.2f);
    EXPECT_EQ(hand.LimitDrag(Vec2(0.3f, 0.4f), DegreesPerInch), Vec2(0.3f, 0.4f));
}

TEST(HumanHand, PausesAfterEachLiftAndDrawsTheSameForTheSameSeed) {
    Engine::Random a(11), b(11);
    HumanHand first, second;
    for (int i = 0; i < 50; ++i) {
        const int pause = first.Lifted(a);
        EXPECT_GE(pause, 9);   // 0.15 s
        EXPECT_LE(pause, 21);  // 0.35 s
        EXPECT_EQ(pause, second.Lifted(b));
        EXPECT_EQ(first.Aim(Vec2(0), Vec2(20, 3), a), second.Aim(Vec2(0), Vec2(20, 3), b));
    }
}

}  // namespace
