#include <gtest/gtest.h>

#include "engine/render/RenderScale.h"

namespace RenderTest {
namespace {

using Engine::RenderScale;
using Engine::Vec2;

constexpr double Smooth = 1.0 / 60;
constexpr double Slow = 1.0 / 10;

// That many frames of that length.
void Show(RenderScale& scale, Vec2 screen, float ratio, double seconds, int frames) {
    for (int i = 0; i < frames; ++i) scale.Frame(screen, ratio, seconds);
}

TEST(RenderScaleTest, TheSceneKeepsTheBudgetOfPixels) {
    struct Case {
        Vec2 Screen;
        float Ratio;
        Vec2 Scene;
    };
    for (const Case& c : {
             Case{{412, 915}, 1, {412, 915}},    // a phone at one pixel per CSS pixel
             Case{{800, 1800}, 2, {800, 1800}},  // under 1.5 megapixels at 2x: the whole screen
             Case{{1082, 2402}, 2.625f, {822, 1825}},  // both budgets: the pixel count wins
             Case{{1280, 800}, 1, {1280, 800}},        // a desktop window
             Case{{3840, 2160}, 1, {1633, 919}},       // a large one at one pixel per CSS pixel
             Case{{1200, 400}, 3, {800, 267}},         // 3x: two pixels per CSS pixel
         }) {
        RenderScale scale;
        scale.Frame(c.Screen, c.Ratio, Smooth);
        const Vec2 scene = scale.SceneSize(c.Screen);
        EXPECT_EQ(scene, c.Scene) << c.Screen.x << "x" << c.Screen.y << " at " << c.Ratio;
        EXPECT_LE(scene.x * scene.y, RenderScale::MaxPixels + scene.x + scene.y);
    }
}

TEST(RenderScaleTest, LongFramesLowerTheShareDownToTheFloorAndShortOnesRaiseIt) {
    const Vec2 phone{412, 915};
    RenderScale scale;
    Show(scale, phone, 1, Slow, 4);
    EXPECT_EQ(scale.Scale(), 1) << "half a second of frames decides";
    Show(scale, phone, 1, Slow, 1);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::Step);
    Show(scale, phone, 1, Slow, 200);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::LowestShare);
    // Frames between short and long leave it.
    Show(scale, phone, 1, 1.0 / 45, 200);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::LowestShare);
    Show(scale, phone, 1, Smooth, 40);
    EXPECT_GT(scale.Scale(), RenderScale::LowestShare);
    EXPECT_LT(scale.Scale(), 1);
    Show(scale, phone, 1, Smooth, 600);
    EXPECT_FLOAT_EQ(scale.Scale(), 1);
}

// A dense screen may go as low as a screen of one pixel per CSS pixel does,
// half a pixel per CSS pixel; a sparse one no lower than half its budget.
TEST(RenderScaleTest, LongFramesTakeADenseScreenDownToHalfAPixelPerCssPixel) {
    struct Case {
        Vec2 Screen;
        float Ratio;
        float Lowest;
    };
    for (const Case& c : {Case{{1082, 2402}, 2.625f, 0.5f / 2.625f}, Case{{824, 1830}, 2, 0.25f},
                          Case{{206, 457}, 0.5f, RenderScale::LowestShare}}) {
        RenderScale scale;
        Show(scale, c.Screen, c.Ratio, Slow, 400);
        EXPECT_FLOAT_EQ(scale.Scale(), c.Lowest) << c.Ratio;
        Show(scale, c.Screen, c.Ratio, Smooth, 2000);
        RenderScale fresh;
        fresh.Frame(c.Screen, c.Ratio, Smooth);
        EXPECT_FLOAT_EQ(scale.Scale(), fresh.Scale()) << "back up to the budget at " << c.Ratio;
    }
}

TEST(RenderScaleTest, AVerySlowPageDecidesAfterAFewFrames) {
    RenderScale scale;
    Show(scale, {412, 915}, 1, 1.0, RenderScale::FramesPerDecision - 1);
    EXPECT_EQ(scale.Scale(), 1);
    Show(scale, {412, 915}, 1, 1.0, 1);
    EXPECT_FLOAT_EQ(scale.Scale(), RenderScale::Step);
}

TEST(RenderScaleTest, ATinyScreenStillHasAPixel) {
    RenderScale scale;
    Show(scale, {1, 1}, 1, Slow, 200);
    EXPECT_EQ(scale.SceneSize({1, 1}), Vec2(1, 1));
}

}  // namespace
}  // namespace RenderTest
