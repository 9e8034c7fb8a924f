/*
 * Checks where UI rects land on the screen, in pixels from the lower-left corner. Each layout test
 * builds a canvas and elements through the fixture, projects two corners of the element's rect
 * with LocalToScreenPoint and compares them with worked-out numbers. One set varies anchors, pivot
 * and size on two screen shapes, and another turns and scales the parent. The scale factor cases
 * need no app and call Canvas::ScaleFactor directly.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

#include <ostream>

#include "engine/ui/ScreenProjection.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

// The rect's lower-left and upper-right corners on the screen.
UiRect OnScreen(const RectTransform& rect) {
    const UiRect local = rect.Rect();
    const Vec2 low = LocalToScreenPoint(rect, local.Min);
    const Vec2 high = LocalToScreenPoint(rect, local.Max());
    // A turned parent can swap the corners, so the smaller coordinates become Min and the size is
    // made positive. In the QuarterTurn case the local lower-left corner lands at x = -150 and the
    // upper-right at x = -200. Two corners describe the rect exactly only for turns by multiples
    // of 90 degrees.
    return {glm::min(low, high), glm::abs(high - low)};
}

// The tolerance is a thousandth of a pixel, enough to absorb float rounding in the projection.
void ExpectNear(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.Min.x, expected.Min.x, 1e-3f);
    EXPECT_NEAR(actual.Min.y, expected.Min.y, 1e-3f);
    EXPECT_NEAR(actual.Size.x, expected.Size.x, 1e-3f);
    EXPECT_NEAR(actual.Size.y, expected.Size.y, 1e-3f);
}

struct AnchorCase {
    const char* Name;
    Placement Place;
    UiRect OnPortrait;  // 1080 x 1920: one reference unit per pixel
    UiRect OnSmall;     // 540 x 1200: half a pixel per unit, the canvas 1080 x 2400 units
};

void PrintTo(const AnchorCase& c, std::ostream* out) {
    *out << c.Name;
}

class AnchorTest : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {
protected:
    // Adds a new canvas and element on each call, so a test calls it once.
    RectTransform& Build() {
        Object& element = AddElement(AddCanvas(), "Element", GetParam().Place);
        return *element.GetComponent<RectTransform>();
    }
};

TEST_P(AnchorTest, PlacesTheRectOnAPortraitScreen) {
    ExpectNear(OnScreen(Build()), GetParam().OnPortrait);
}

TEST_P(AnchorTest, PlacesTheRectOnASmallerScreenOfAnotherShape) {
    // The width ratio is 540 / 1080 = 0.5 and the height ratio 1200 / 1920 = 0.625. Half a pixel
    // per unit is therefore the result of following the width alone.
    Input::Of(app).SetScreenSize({540, 1200});
    ExpectNear(OnScreen(Build()), GetParam().OnSmall);
}

// OffCentrePivot by hand: the anchor is at (0.25 * 1080, 0.75 * 1920) = (270, 1440), the position
// moves the pivot to (320, 1400), and taking off pivot times size, (20, 40), leaves the corner
// (300, 1360). With stretched anchors the size is added to the anchored span, so -40 gives a width
// of 1080 - 40 = 1040. On the small screen the same sums run on 1080 x 2400 units and are then
// halved.
INSTANTIATE_TEST_SUITE_P(
    Placements, AnchorTest,
    ::testing::Values(AnchorCase{"Centred",
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
                                 {{440, 910}, {200, 100}},
                                 {{220, 575}, {100, 50}}},
                      AnchorCase{"StretchedWithMargins",
                                 {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}},
                                 {{20, 50}, {1040, 1820}},
                                 {{10, 25}, {520, 1150}}},
                      AnchorCase{"TopRightCorner",
                                 {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {300, 150}},
                                 {{770, 1750}, {300, 150}},
                                 {{385, 1115}, {150, 75}}},
                      AnchorCase{"BottomStrip",
                                 {{0, 0}, {1, 0}, {0, 0}, {0, 30}, {0, 200}},
                                 {{0, 30}, {1080, 200}},
                                 {{0, 15}, {540, 100}}},
                      AnchorCase{
                          "OffCentrePivot",
                          {{0.25f, 0.75f}, {0.25f, 0.75f}, {0.2f, 0.8f}, {50, -40}, {100, 50}},
                          {{300, 1360}, {100, 50}},
                          {{150, 860}, {50, 25}}}),
    [](const ::testing::TestParamInfo<AnchorCase>& test) { return std::string(test.param.Name); });

struct ScaleCase {
    Vec2 Screen;
    float Match;
    float Expected;
};

class ScaleFactorTest : public ::testing::TestWithParam<ScaleCase> {};

// The expected factor is 2 raised to a blend of the base-2 logarithms of the width and height
// ratios, with Match 0 for width and 1 for height. For 1080 x 960 at 0.5 the logarithms are 0 and
// -1, the blend is -0.5 and the factor 0.70711; averaging the ratios themselves would give 0.75.
TEST_P(ScaleFactorTest, BlendsWidthAndHeightLogarithmically) {
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(Canvas::ScaleFactor(c.Screen, {1080, 1920}, c.Match), c.Expected, 1e-4f);
}

// 540 x 960 has the reference shape, so both ratios are 0.5 and the Match of 0.3 must make no
// difference.
INSTANTIATE_TEST_SUITE_P(Screens, ScaleFactorTest,
                         ::testing::Values(ScaleCase{{1080, 1920}, 0, 1},
                                           ScaleCase{{540, 960}, 0.3f, 0.5f},
                                           ScaleCase{{1080, 960}, 0, 1},
                                           ScaleCase{{1080, 960}, 1, 0.5f},
                                           ScaleCase{{1080, 960}, 0.5f, 0.70711f},
                                           ScaleCase{{2160, 1920}, 0.5f, 1.41421f}));

// A child pinned to the upper-right corner of a 400 x 200 parent whose pivot is
// its lower-left corner, at (100, 100) on the screen.
struct TurnCase {
    const char* Name;
    Vec3 ParentEuler;
    Vec3 ParentScale;
    UiRect ChildOnScreen;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.Name;
}

class ParentTransformTest : public UiFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ParentTransformTest, ChildrenFollowTheParentsScaleAndRotationAboutItsPivot) {
    const TurnCase& c = GetParam();
    Object& parent =
        AddElement(AddCanvas(), "Parent", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}});
    parent.GetTransform().SetLocalEulerAngles(c.ParentEuler);
    parent.GetTransform().SetLocalScale(c.ParentScale);
    // Anchors and pivot at (1, 1) without an offset put the child at x 350 to 400 and y 150 to
    // 200, measured from the parent's pivot.
    Object& child = AddElement(parent, "Child", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
    ExpectNear(OnScreen(*child.GetComponent<RectTransform>()), c.ChildOnScreen);
}

// A quarter turn maps (x, y) to (-y, x), so the child covers x -200 to -150 and y 350 to 400;
// adding the pivot's (100, 100) gives the corner (-100, 450). FlatScale doubles x and halves y,
// giving 700 + 100 = 800 and 75 + 100 = 175. Its z scale of 0 leaves the parent's matrix without
// an inverse, and the corners must still come out right.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ParentTransformTest,
    ::testing::Values(TurnCase{"Identity", {0, 0, 0}, {1, 1, 1}, {{450, 250}, {50, 50}}},
                      TurnCase{"QuarterTurn", {0, 0, 90}, {1, 1, 1}, {{-100, 450}, {50, 50}}},
                      TurnCase{"FlatScale", {0, 0, 0}, {2, 0.5f, 0}, {{800, 175}, {100, 25}}}),
    [](const ::testing::TestParamInfo<TurnCase>& test) { return std::string(test.param.Name); });

}  // namespace
