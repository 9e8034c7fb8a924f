/*
 * Checks how presses, releases and drags are routed to the element they started on, and when the
 * UI claims the pointer. The fixture's panel records each event it receives, and tests move the
 * pointer and compare those records. Claiming is read through IsElementSelected, which a game can
 * use to tell its own input from the UI's.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/PointerDispatch.h"
#include "engine/ui/PointerEvents.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

class PointerTest : public UiFixture {
protected:
    PointerTest() {
        m_Subscriptions.push_back(events.PointerDown.Subscribe(
            [this](const PointerEventData& e) { downs.push_back(e.Position); }));
        m_Subscriptions.push_back(events.PointerUp.Subscribe(
            [this](const PointerEventData& e) { ups.push_back(e.Position); }));
        m_Subscriptions.push_back(events.Dragged.Subscribe(
            [this](const PointerEventData& e) { drags.push_back(e.Delta); }));
    }

    // The sum of the deltas, which should equal the whole move however it was split into frames.
    Vec2 DraggedInAll() const {
        Vec2 sum(0);
        for (const Vec2 delta : drags) sum += delta;
        return sum;
    }

    Object& canvas = AddCanvas();
    Object& panel = AddImage(canvas, "Panel", At({100, 100}, {600, 600}));
    PointerEvents& events = panel.AddComponent<PointerEvents>();
    std::vector<Vec2> downs;
    std::vector<Vec2> ups;
    std::vector<Vec2> drags;

private:
    // Declared last, so the subscriptions are destroyed before the vectors their handlers write
    // to.
    std::vector<Subscription> m_Subscriptions;
};

TEST_F(PointerTest, AnElementIsSelectedFromItsPressToTheFrameOfItsRelease) {
    std::vector<bool> selected;
    Press({200, 200});
    selected.push_back(ui.IsElementSelected());
    MoveTo({900, 1500});  // off the element: the press is still the UI's
    selected.push_back(ui.IsElementSelected());
    Release();
    selected.push_back(ui.IsElementSelected());
    // The release frame itself still counts as selected; one more frame is needed to clear it.
    Step();
    selected.push_back(ui.IsElementSelected());
    EXPECT_EQ(selected, (std::vector<bool>{true, true, true, false}));
}

TEST_F(PointerTest, APressOnNothingLeavesThePointerToTheGame) {
    Press({900, 1500});
    EXPECT_FALSE(ui.IsElementSelected());
    // The pointer now is over the panel, but what matters is where the press began.
    MoveTo({200, 200});
    EXPECT_FALSE(ui.IsElementSelected());
    Release();
    EXPECT_FALSE(ui.IsElementSelected());
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(ups.empty());
}

TEST_F(PointerTest, DownAndUpGoToThePressedElementWhereverTheReleaseIs) {
    Press({200, 200});
    MoveTo({900, 1500});
    Release();
    EXPECT_EQ(downs, (std::vector<Vec2>{{200, 200}}));
    EXPECT_EQ(ups, (std::vector<Vec2>{{900, 1500}}));
}

TEST_F(PointerTest, MovesWithinTheThresholdAreNoDrag) {
    Press({200, 200});
    // One unit short of the threshold, so a release here leaves the drag list empty.
    MoveTo({200 + PointerDispatch::DragThreshold - 1, 200});
    Release();
    EXPECT_TRUE(drags.empty());
}

TEST_F(PointerTest, DragDeltasAddUpToTheWholeMoveOnceTheThresholdIsPassed) {
    Press({200, 200});
    MoveTo({203, 202});
    EXPECT_TRUE(drags.empty());
    // The first drag event carries the whole move since the press, (30, -10), including the (3, 2)
    // held back before. The next adds (30, -40), which makes (60, -50).
    MoveTo({230, 190});
    MoveTo({260, 150});
    Release();
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags.back(), Vec2(30, -40));
    EXPECT_EQ(DraggedInAll(), Vec2(60, -50));
}

TEST_F(PointerTest, ADragFromAButtonGoesToTheDraggableElementAboveAndCancelsTheClick) {
    int clicks = 0;
    AddButton(panel, "Button", At({50, 50}, {200, 200}), clicks);
    Press({200, 200});
    MoveTo({240, 200});
    // Back at the starting point and over the button, the release would look like a click by
    // position alone. The drag that began at 40 pixels has cancelled it, and the two deltas of 40
    // and -40 cancel out.
    MoveTo({200, 200});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(DraggedInAll(), Vec2(0, 0));
    EXPECT_EQ(drags.size(), 2u);
    // The button, nearer the hit, takes the press itself.
    EXPECT_TRUE(downs.empty());
}

}  // namespace
