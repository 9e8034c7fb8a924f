#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

// A button, a masked window over part of it, and inside the window an item
// that reaches beyond the window's edges.
class MaskTest : public UiFixture {
protected:
    Object& canvas = AddCanvas();
    int backClicks = 0;
    int itemClicks = 0;
    Button& back = AddButton(canvas, "Back", At({0, 0}, {1000, 1000}), backClicks);
    Object& window = AddImage(canvas, "Window", At({200, 200}, {300, 300}));
    Mask& mask = window.AddComponent<Mask>();
    Button& item = AddButton(window, "Item", At({-100, 100}, {500, 100}), itemClicks);
};

TEST_F(MaskTest, AnItemTakesHitsOnlyInsideItsMask) {
    Tap({250, 350});  // item inside the window
    Tap({150, 350});  // item outside the window, over Back
    Tap({350, 250});  // window, no item
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(ui.Raycast({350, 250}), &window);
}

TEST_F(MaskTest, AHiddenMaskGraphicStillTakesHitsAndStillClips) {
    mask.ShowMaskGraphic = false;
    EXPECT_EQ(ui.Raycast({350, 250}), &window);
    EXPECT_EQ(ui.Raycast({150, 350}), &back.GetObject());
}

TEST_F(MaskTest, ADisabledMaskClipsNothing) {
    mask.SetEnabled(false);
    Tap({150, 350});
    EXPECT_EQ(itemClicks, 1);
    EXPECT_EQ(backClicks, 0);
}

}  // namespace
