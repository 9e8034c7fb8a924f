/*
 * Checks the list of draw items that the UI builds from its canvases: the order, which elements
 * appear, and the rect, colour, content and clip each item carries. Each test sets up elements,
 * calls BuildDrawList and looks items up by position or element name. Several tests build the list
 * twice with a change in between, so that a stale result from the first build would fail.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

// Keeps the order of the items, so comparing the result checks draw order as well as presence.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.Element->Name());
    return names;
}

// Returns the first match as a reference into the caller's vector, which must outlive it. Throwing
// on a missing name fails the test with that name in the message.
const DrawItem& ItemOf(const std::vector<DrawItem>& items, const std::string& name) {
    for (const DrawItem& item : items)
        if (item.Element->Name() == name) return item;
    throw std::runtime_error("nothing drawn for " + name);
}

class DrawListTest : public UiFixture {
protected:
    Object& canvas = AddCanvas();
};

TEST_F(DrawListTest, DrawsInHierarchyOrderAndFollowsTheSiblingIndex) {
    Object& first = AddImage(canvas, "First", At({0, 0}, {100, 100}));
    AddImage(first, "FirstChild", At({0, 0}, {50, 50}));
    AddImage(canvas, "Second", At({0, 0}, {100, 100}));
    // Added last but with sort order -1, so it comes first in the list.
    AddImage(AddCanvas("Below", -1), "OnBelow", Stretched());
    EXPECT_EQ(Names(ui.BuildDrawList()),
              (std::vector<std::string>{"OnBelow", "First", "FirstChild", "Second"}));

    // Moving First takes its child along: FirstChild still follows directly after its parent.
    first.SetSiblingIndex(1);
    EXPECT_EQ(Names(ui.BuildDrawList()),
              (std::vector<std::string>{"OnBelow", "Second", "First", "FirstChild"}));
}

TEST_F(DrawListTest, LeavesOutInactiveObjectsAndDisabledGraphics) {
    // Two separate ways to disappear: Hidden has its whole object inactive, while Disabled keeps
    // an active object and turns off just the Image component.
    AddImage(canvas, "Hidden", Stretched()).SetActive(false);
    AddImage(canvas, "Disabled", Stretched()).GetComponent<Image>()->SetEnabled(false);
    Object& shown = AddImage(canvas, "Shown", At({10, 20}, {300, 40}));
    const std::vector<DrawItem> items = ui.BuildDrawList();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Shown"}));
    EXPECT_EQ(items[0].ScreenRect, (UiRect{{10, 20}, {300, 40}}));
    EXPECT_EQ(items[0].Element, &shown);
}

// Amount is what the test sets on the image, and Shown is the fill expected in the draw item after
// clamping or ignoring it.
struct FillCase {
    const char* Name;
    ImageType Type;
    float Amount;
    float Shown;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.Name;
}

class FillTest : public DrawListTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, TheDrawListCarriesTheFillOfTheImageAsItIsNow) {
    const FillCase& c = GetParam();
    Image& bar = *AddImage(canvas, "Bar", Stretched()).GetComponent<Image>();
    bar.Type = c.Type;
    bar.Method = FillMethod::Radial360;
    bar.Origin = FillOrigin::Top;
    bar.FillAmount = 0.5f;
    // This build sees a fill of 0.5. None of the cases expects that value, so a cached item would
    // fail the checks below.
    ui.BuildDrawList();
    bar.FillAmount = c.Amount;
    const std::vector<DrawItem> items = ui.BuildDrawList();
    const auto& drawn = std::get<ImageDraw>(items.at(0).Content);
    EXPECT_FLOAT_EQ(drawn.FillAmount, c.Shown);
    EXPECT_EQ(drawn.Type, c.Type);
    EXPECT_EQ(drawn.Method, FillMethod::Radial360);
    EXPECT_EQ(drawn.Origin, FillOrigin::Top);
}

// Filled types clamp the amount to 0..1, so 1.4 gives 1 and -0.2 gives 0. Simple and Sliced ignore
// it and show the full image, so 0.3 gives 1. The case names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{"Filled", ImageType::Filled, 0.3f, 0.3f},
                      FillCase{"SlicedFilled", ImageType::SlicedFilled, 0.75f, 0.75f},
                      FillCase{"OverFull", ImageType::Filled, 1.4f, 1},
                      FillCase{"BelowEmpty", ImageType::SlicedFilled, -0.2f, 0},
                      FillCase{"SimpleShowsAll", ImageType::Simple, 0.3f, 1},
                      FillCase{"SlicedShowsAll", ImageType::Sliced, 0.3f, 1}),
    [](const ::testing::TestParamInfo<FillCase>& test) { return std::string(test.param.Name); });

TEST_F(DrawListTest, AnOriginThatDoesNotFitTheMethodStartsAtItsFirstEdge) {
    Image& bar = *AddImage(canvas, "Bar", Stretched()).GetComponent<Image>();
    bar.Type = ImageType::Filled;
    bar.Method = FillMethod::Vertical;
    // Right is no edge of a vertical fill, so the item falls back to Bottom.
    bar.Origin = FillOrigin::Right;
    EXPECT_EQ(std::get<ImageDraw>(ui.BuildDrawList().at(0).Content).Origin, FillOrigin::Bottom);
}

TEST_F(DrawListTest, TheDrawListCarriesTheTextAsItIsNow) {
    Text& label = AddElement(canvas, "Ammo", Stretched()).AddComponent<Text>();
    label.Tint = {1, 1, 1, 1};
    label.Value = "30";
    ui.BuildDrawList();
    // The tags don't appear in the drawn text; they split it into a run before the colour and a
    // run inside it.
    label.Value = "Ammo <color=red>3</color>";
    const std::vector<DrawItem> items = ui.BuildDrawList();
    const auto& drawn = std::get<TextDraw>(items.at(0).Content);
    ASSERT_EQ(drawn.Runs.size(), 2u);
    EXPECT_EQ(drawn.Runs[0].Text, "Ammo ");
    EXPECT_EQ(drawn.Runs[1].Text, "3");
    EXPECT_EQ(drawn.Runs[1].Style.Tint, Color(1, 0, 0, 1));
}

TEST_F(DrawListTest, CanvasGroupAlphasMultiplyIntoImagesAndTextRuns) {
    canvas.AddComponent<CanvasGroup>().Alpha = 0.5f;
    Object& panel = AddImage(canvas, "Panel", Stretched());
    panel.AddComponent<CanvasGroup>().Alpha = 0.5f;
    panel.GetComponent<Image>()->Tint = {1, 0, 0, 0.8f};
    Text& label = AddElement(panel, "Label", Stretched()).AddComponent<Text>();
    label.Value = "<color=#00FF0080>go</color>";
    const std::vector<DrawItem> items = ui.BuildDrawList();
    // The two groups multiply to 0.5 * 0.5 = 0.25, and 0.8 * 0.25 = 0.2. Exact comparison works
    // because halving a float changes its exponent and not its digits.
    EXPECT_EQ(ItemOf(items, "Panel").Tint, Color(1, 0, 0, 0.2f));
    const auto& text = std::get<TextDraw>(ItemOf(items, "Label").Content);
    // The colour tag's own alpha, hex 80 or 128 of 255, is scaled by the same 0.25, giving about
    // 0.125.
    EXPECT_NEAR(text.Runs.at(0).Style.Tint.a, 0.25f * 128 / 255, 1e-5f);
    EXPECT_EQ(ItemOf(items, "Label").Tint, Color(1, 1, 1, 0.25f));
}

TEST_F(DrawListTest, AButtonThatIsNotInteractableIsGreyedOut) {
    int clicks = 0;
    Button& button = AddButton(canvas, "Play", Stretched(), clicks);
    button.GetObject().GetComponent<Image>()->Tint = {1, 0.5f, 1, 1};
    button.DisabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(ui.BuildDrawList().at(0).Tint, Color(1, 0.5f, 1, 1));
    button.Interactable = false;
    // DisabledColor multiplies the image's tint per channel instead of replacing it: green becomes
    // 0.5 * 0.5 = 0.25.
    EXPECT_EQ(ui.BuildDrawList().at(0).Tint, Color(0.5f, 0.25f, 0.5f, 0.5f));
}

TEST_F(DrawListTest, MasksClipTheirDescendantsToTheOverlapOfTheirRects) {
    Object& outer = AddImage(canvas, "Outer", At({100, 100}, {400, 400}));
    outer.AddComponent<Mask>();
    Object& inner = AddImage(outer, "Inner", At({200, 200}, {400, 400}));
    inner.AddComponent<Mask>().ShowMaskGraphic = false;
    // Positions add up through the parents: Outer spans 100 to 500 and Inner 300 to 700, so they
    // overlap from 300 to 500. Content reaches from -200 to 1800 and is clipped to that overlap.
    AddImage(inner, "Content", At({-500, -500}, {2000, 2000}));
    AddImage(canvas, "Outside", Stretched());
    const std::vector<DrawItem> items = ui.BuildDrawList();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Outer", "Content", "Outside"}));
    // A mask clips its descendants but not its own graphic, and its clip ends with its subtree, so
    // Outside has none either.
    EXPECT_FALSE(ItemOf(items, "Outer").Clip.has_value());
    EXPECT_EQ(ItemOf(items, "Content").Clip, (UiRect{{300, 300}, {200, 200}}));
    EXPECT_FALSE(ItemOf(items, "Outside").Clip.has_value());
}

}  // namespace
