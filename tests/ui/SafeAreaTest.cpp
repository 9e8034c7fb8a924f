#include <gtest/gtest.h>

#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenProjection.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

// A screen canvas at twice the reference scale (540 x 960 reference units on
// the 1080 x 1920 screen) with a notch of 100 pixels at the top and a home
// indicator of 60 at the bottom.
class SafeAreaTest : public UiFixture {
protected:
    SafeAreaTest() {
        canvas.GetComponent<Canvas>()->ReferenceResolution = {540, 960};
        input.SetSafeInsets({.Left = 0, .Bottom = 60, .Right = 0, .Top = 100});
    }

    // The element's corners on the screen.
    static UiRect OnScreen(const Object& object) {
        const auto& rect = *object.GetComponent<RectTransform>();
        const UiRect local = rect.Rect();
        const Vec2 low = LocalToScreenPoint(rect, local.Min);
        return {low, LocalToScreenPoint(rect, local.Max()) - low};
    }

    Object& SafeElement(const std::string& name, const Placement& placement) {
        Object& object = AddElement(canvas, name, placement);
        object.AddComponent<SafeArea>();
        return object;
    }

    Object& canvas = AddCanvas();
};

TEST_F(SafeAreaTest, AStretchedPanelCoversTheSafeAreaOnly) {
    const UiRect panel = OnScreen(SafeElement("Panel", Stretched()));
    EXPECT_EQ(panel.Min, Vec2(0, 60));
    EXPECT_EQ(panel.Size, Vec2(1080, 1760));
    EXPECT_EQ(ui.SafeArea(), panel);
}

TEST_F(SafeAreaTest, ACornerPanelKeepsItsOffsetFromTheSafeEdge) {
    // 20 units (40 pixels) from the top-right corner, 100 x 50 units.
    const Placement topRight{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}};
    const UiRect safe = OnScreen(SafeElement("Coins", topRight));
    const UiRect plain = OnScreen(AddElement(canvas, "Plain", topRight));
    EXPECT_EQ(safe.Max(), Vec2(1040, 1920 - 100 - 40));
    EXPECT_EQ(plain.Max(), Vec2(1040, 1920 - 40));
    EXPECT_EQ(safe.Size, plain.Size);
}

TEST_F(SafeAreaTest, OnlyAChildOfTheCanvasIsMoved) {
    Object& plain = AddElement(canvas, "Plain", Stretched());
    Object& inner = AddElement(plain, "Inner", Stretched());
    inner.AddComponent<SafeArea>();
    EXPECT_EQ(OnScreen(inner), UiRect({0, 0}, {1080, 1920}));
}

TEST_F(SafeAreaTest, InsetsLargerThanTheScreenLeaveAnEmptyAreaInside) {
    input.SetSafeInsets({.Left = 700, .Bottom = 0, .Right = 700, .Top = 0});
    const UiRect safe = ui.SafeArea();
    EXPECT_EQ(safe.Size.x, 0);
    EXPECT_GE(safe.Min.x, 0);
    EXPECT_LE(safe.Max().x, 1080);
}

TEST_F(SafeAreaTest, ButtonsInTheSafeAreaTakeTapsWhereTheyAreDrawn) {
    int clicks = 0;
    Object& panel = SafeElement("Panel", Stretched());
    AddButton(panel, "Top", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 40}}, clicks);
    Tap({540, 1920 - 100 - 10});  // just below the notch
    EXPECT_EQ(clicks, 1);
    Tap({540, 1920 - 50});  // in the notch, where it would be without the safe area
    EXPECT_EQ(clicks, 1);
}

}  // namespace
