/*
 * Checks which button a tap reaches when elements overlap, and when a press and release count as a
 * click. The fixture's buttons each raise their own counter, so a test taps a point and reads from
 * the counters who got the click. Pointer helpers from the base fixture drive the input, and the
 * checks follow directly, with no further stepping. The parameterised part repeats one check for
 * three ways of disabling the front button.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

// Two buttons on one canvas: Back, then Front overlapping its upper-right part.
class ClickTest : public UiFixture {
protected:
    Object& canvas = AddCanvas();
    // The counters come before the buttons because members initialise in declaration order and
    // AddButton is handed these counters.
    int backClicks = 0;
    int frontClicks = 0;
    Button& back = AddButton(canvas, "Back", At({0, 0}, {400, 400}), backClicks);
    Button& front = AddButton(canvas, "Front", At({200, 200}, {400, 400}), frontClicks);

    // Back spans 0 to 400 and Front 200 to 600 on both axes, so (300, 300) lies in both, (100,
    // 100) in Back alone and (900, 1500) in neither.
    static constexpr Vec2 Overlap{300, 300};
    static constexpr Vec2 BackOnly{100, 100};
    static constexpr Vec2 Nowhere{900, 1500};
};

TEST_F(ClickTest, TheLaterSiblingIsOnTopUntilItsSiblingIndexMovesItBelow) {
    Tap(Overlap);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    // Index 0 puts Front before Back among the canvas's children, so Back becomes the later
    // sibling and takes the same tap.
    front.GetObject().SetSiblingIndex(0);
    Tap(Overlap);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(ClickTest, AChildIsAboveItsParent) {
    int childClicks = 0;
    AddButton(back.GetObject(), "Child", At({50, 50}, {100, 100}), childClicks);
    // Front also covers (300, 300), so it has to go for the second tap to reach Back. The child
    // spans 50 to 150 and takes the first one.
    front.GetObject().SetActive(false);
    Tap({100, 100});
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Tap({300, 300});
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(ClickTest, AHigherSortOrderPutsAnEarlierCanvasOnTop) {
    canvas.GetComponent<Canvas>()->SortOrder = 5;
    int overlayClicks = 0;
    // The overlay fills its canvas, yet order 1 loses to order 5 although its canvas was added
    // later. It gets the tap at Nowhere because the first canvas has nothing there.
    AddButton(AddCanvas("Later", 1), "Over", Stretched(), overlayClicks);
    Tap(Overlap);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(overlayClicks, 0);
    Tap(Nowhere);
    EXPECT_EQ(overlayClicks, 1);
}

TEST_F(ClickTest, AButtonOnAWorldCanvasClicksThroughTheCanvasCamera) {
    Object& eye = scene.CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -5});
    Object& sign = AddCanvas("Sign");
    auto& world = *sign.GetComponent<Canvas>();
    world.Mode = CanvasMode::WorldSpace;
    world.WorldSize = {200, 100};
    world.WorldCamera = &eye.AddComponent<Camera>();
    sign.GetTransform().SetLocalScale(Vec3(0.01f));
    int signClicks = 0;
    AddButton(sign, "Unlock", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}},
              signClicks);
    // At scale 0.01 the 50-unit button is 0.5 world units wide, centred in front of the camera.
    // The tap 300 pixels to the right misses it, so the count stays at 1.
    Tap({540, 960});
    Tap({540 + 300, 960});
    EXPECT_EQ(signClicks, 1);
}

enum class Disabled { ByFlag, ByCanvasGroup, ByParentsCanvasGroup };

// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's namespace.
// Failure messages then show the name of the case.
void PrintTo(Disabled how, std::ostream* out) {
    *out << (how == Disabled::ByFlag          ? "ByFlag"
             : how == Disabled::ByCanvasGroup ? "ByCanvasGroup"
                                              : "ByParentsCanvasGroup");
}

class DisabledButtonTest : public ClickTest, public ::testing::WithParamInterface<Disabled> {
protected:
    void Disable() {
        switch (GetParam()) {
            case Disabled::ByFlag:
                front.Interactable = false;
                break;
            case Disabled::ByCanvasGroup:
                front.GetObject().AddComponent<CanvasGroup>().Interactable = false;
                break;
            case Disabled::ByParentsCanvasGroup:
                // This group sits on the canvas, an ancestor of Front, so the case depends on the
                // flag reaching down the hierarchy.
                canvas.AddComponent<CanvasGroup>().Interactable = false;
                break;
        }
    }
};

TEST_P(DisabledButtonTest, SwallowsTheHitAndRaisesNothing) {
    Disable();
    Press(Overlap);
    // Checked while the pointer is still down: the disabled button counts as hit, which keeps the
    // press from falling through to Back.
    EXPECT_TRUE(ui.IsElementSelected());
    EXPECT_FALSE(front.IsPressed());
    Release();
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, DisabledButtonTest,
                         ::testing::Values(Disabled::ByFlag, Disabled::ByCanvasGroup,
                                           Disabled::ByParentsCanvasGroup));

TEST_F(ClickTest, AGroupThatBlocksNoRaycastsLetsTheHitThrough) {
    // Unlike Interactable = false, which keeps the hit and drops the click, this takes Front out
    // of hit testing.
    front.GetObject().AddComponent<CanvasGroup>().BlocksRaycasts = false;
    Tap(Overlap);
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(ClickTest, AnImageThatIsNoRaycastTargetLetsTheHitThrough) {
    front.GetObject().GetComponent<Image>()->RaycastTarget = false;
    Tap(Overlap);
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(ClickTest, ALabelOnAButtonPassesTheClickToTheButton) {
    Object& label = AddElement(front.GetObject(), "Label", Stretched());
    label.AddComponent<Text>().Value = "Play";
    Tap(Overlap);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(ClickTest, PressAndReleaseMustBothBeOnTheButton) {
    // The first press starts on Back and ends where Front is on top; the second starts on nothing
    // and ends on Back. Neither pair may click.
    Press(BackOnly);
    MoveTo(Overlap);
    Release();
    Press(Nowhere);
    MoveTo(BackOnly);
    Release();
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(frontClicks, 0);
}

TEST_F(ClickTest, APressAndReleaseWithinOneFrameClicks) {
    // Both events are queued before the single Step, so no frame sees the pointer held down.
    input.PointerDown(BackOnly);
    input.PointerUp();
    Step();
    EXPECT_EQ(backClicks, 1);
    EXPECT_TRUE(ui.IsElementSelected());
}

TEST_F(ClickTest, AButtonSquashedToNothingAlongZStillClicks) {
    // A zero Z scale makes the button's 3D matrix singular, so hit testing can't rely on plainly
    // inverting it.
    front.GetTransform().SetLocalScale({1.1f, 1.1f, 0});
    Tap(Overlap);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(ClickTest, TheButtonShowsPressedOnlyWhileHeld) {
    Press(BackOnly);
    EXPECT_TRUE(back.IsPressed());
    EXPECT_FALSE(front.IsPressed());
    Release();
    EXPECT_FALSE(back.IsPressed());
}

TEST_F(ClickTest, RemovedHandlersAreNotCalledAndNewOnesAre) {
    back.RemoveClickHandlers();
    int later = 0;
    const Subscription subscription = back.Clicked().Subscribe([&] { ++later; });
    Tap(BackOnly);
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(later, 1);
}

}  // namespace
