/*
 * Checks the easing curves through ApplyEase, which maps a time from 0 to 1 onto a progress value.
 * One test walks the curves for exact ends and no backward step, another compares single points
 * with expected values, and the last derives the Out curves from the In curves.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

// A curve left out of this list is not checked for its ends or its direction.
constexpr Ease AllEases[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,
                             Ease::InCubic, Ease::OutCubic, Ease::InOutCubic};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndNeverGoesBack) {
    for (const Ease ease : AllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(ApplyEase(ease, 0), 0.0f);
        EXPECT_EQ(ApplyEase(ease, 1), 1.0f);
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            const float eased = ApplyEase(ease, static_cast<float>(i) / 100);
            EXPECT_GE(eased, previous);
            previous = eased;
        }
    }
}

struct Sample {
    Ease Curve;
    float T;
    float Expected;
};

TEST(EaseTest, CurvesHaveTheirShapes) {
    // The InOut curves mirror about the middle: InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25, and 1
    // - 0.125 = 0.875 at 0.75.
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutCubic, 0.5f, 0.5f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(static_cast<int>(s.Curve));
        EXPECT_NEAR(ApplyEase(s.Curve, s.T), s.Expected, 1e-6f);
    }
}

TEST(EaseTest, OutCurvesMirrorTheirInCurves) {
    const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},
                                           {Ease::InCubic, Ease::OutCubic}};
    for (const auto& [in, out] : pairs) {
        for (int i = 0; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20;
            // For the quadratic pair at t = 0.25, both sides are 1 - 0.75^2 = 0.4375.
            EXPECT_NEAR(ApplyEase(out, t), 1 - ApplyEase(in, 1 - t), 1e-6f);
        }
    }
}

}  // namespace
