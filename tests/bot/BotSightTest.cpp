// The bot's sight: how near a direction comes to a hostage's figure, and the
// ways it turns the crosshair around the figures so that a stream never crosses one.

#include <gtest/gtest.h>

#include <vector>

#include "game/bot/BotSight.h"

namespace {

using Brisklet::BotSight::Figure;
using Engine::Vec2;
namespace Sight = Brisklet::BotSight;

// A hostage standing a little right of the middle, 12 m away: its body from
// 6 degrees down to 1 degree down, its head just above.
const std::vector<Figure> Hostage = {{{1.4f, -6}, {1.4f, -1.2f}, 1.6f, 12.4f},
                                     {{1.4f, 0.1f}, {1.4f, 0.1f}, 0.8f, 12.4f}};
constexpr float Margin = 0.12f;

// Whether every leg of the way from `from` keeps the margin.
bool WayIsClear(Vec2 from, const std::vector<Vec2>& way) {
    for (Vec2 corner : way) {
        if (!Sight::SweepClear(from, corner, Hostage, Margin)) return false;
        from = corner;
    }
    return true;
}

TEST(BotSightTest, ClearanceIsMeasuredFromTheOutlineAndIsNegativeInside) {
    const Figure body = Hostage[0];
    EXPECT_NEAR(Sight::Clearance(body, {1.4f, -3}), -1.6f, 1e-4f);
    EXPECT_NEAR(Sight::Clearance(body, {4.0f, -3}), 1.0f, 1e-4f);
    // Beyond an end the outline is round.
    EXPECT_NEAR(Sight::Clearance(body, {1.4f, -9}), 1.4f, 1e-4f);
}

TEST(BotSightTest, CoveredOnlyCountsFiguresNearerThanTheTarget) {
    EXPECT_TRUE(Sight::Covered(Hostage, {1.4f, -3}, Margin, 20));
    // A target in front of the hostage shields it.
    EXPECT_FALSE(Sight::Covered(Hostage, {1.4f, -3}, Margin, 10));
    EXPECT_FALSE(Sight::Covered(Hostage, {5, -3}, Margin, 20));
}

TEST(BotSightTest, ASweepAcrossAFigureIsNotClearButOneBesideItIs) {
    EXPECT_FALSE(Sight::SweepClear({-3, -3}, {5, -3}, Hostage, Margin));
    EXPECT_TRUE(Sight::SweepClear({-3, -9}, {5, -9}, Hostage, Margin));
    // Yaw wraps: a short turn across the back is measured the short way.
    EXPECT_TRUE(Sight::SweepClear({179, -3}, {-179, -3}, Hostage, Margin));
}

TEST(BotSightTest, ACrosshairStartingBesideAFigureMayTurnAwayButNotCloser) {
    const Vec2 start{3.05f, -3};  // 0.05 degrees off the body's outline
    EXPECT_TRUE(Sight::SweepClear(start, {8, -3}, Hostage, Margin));
    EXPECT_FALSE(Sight::SweepClear(start, {3.0f, -3}, Hostage, Margin));
}

TEST(BotSightTest, PlanSweepGoesStraightWhenItCan) {
    const auto way = Sight::PlanSweep({-5, -3}, {-5, 4}, Hostage, Margin);
    ASSERT_TRUE(way);
    EXPECT_EQ(*way, std::vector<Vec2>{Vec2(-5, 4)});
}

TEST(BotSightTest, PlanSweepTurnsAroundTheFiguresInTheWay) {
    const struct {
        Vec2 From, To;
    } cases[] = {
        {{0, -8}, {12, -1.2f}},     // from below the feet to the far side
        {{-4.6f, -1}, {3.6f, -1}},  // across the body at the shoulders
        {{-3, -3}, {5, -3}},        // across the middle of the body
    };
    for (const auto& test : cases) {
        const auto way = Sight::PlanSweep(test.From, test.To, Hostage, Margin);
        ASSERT_TRUE(way) << test.From.x << "," << test.From.y;
        EXPECT_EQ(way->back(), test.To);
        EXPECT_GT(way->size(), 1u);
        EXPECT_TRUE(WayIsClear(test.From, *way)) << test.From.x << "," << test.From.y;
    }
}

TEST(BotSightTest, PlanSweepFindsNoWayIntoAFigure) {
    EXPECT_FALSE(Sight::PlanSweep({-5, -3}, {1.4f, -3}, Hostage, Margin));
}

}  // namespace
