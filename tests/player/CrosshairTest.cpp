// The crosshair requests as the player's finger makes them.

#include <gtest/gtest.h>

#include "PlayerFixture.h"

using Brisklet::CrosshairStatus;

namespace {

// Follows the crosshair from press to lift through Opening, Opened, Closing and Closed, with real
// frames in between. Each test starts in a running level, moves the finger through the fixture and
// then compares the status with what the player sees: field of view, overlay, gun mesh and gun
// buttons. Times are counted in frames of 1/60 s with a small tolerance.
class CrosshairTest : public PlayerTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        StartPlaying();
    }
    bool Overlay() { return Active("Canvas/SniperCrosshair"); }
    bool GunButtons() { return Active("Canvas/GunStatePanel/Guns"); }
};

TEST_F(CrosshairTest, APressZoomsInAndALiftFiresThenZoomsOutASecondLater) {
    Press();
    EXPECT_EQ(Status(), CrosshairStatus::Opening);
    EXPECT_FALSE(GunButtons());
    const int zoomFrames = StepUntil(CrosshairStatus::Opened);
    EXPECT_NEAR(zoomFrames, 18, 2);  // 0.3 s
    EXPECT_FLOAT_EQ(FieldOfView(), 20);
    EXPECT_TRUE(Overlay());
    EXPECT_FALSE(Active("Player/Arm/Recoil/Guns/Sniper/Mesh"));

    Release();
    EXPECT_EQ(Shots(), 1u);
    EXPECT_EQ(Status(), CrosshairStatus::Closing);
    StepSeconds(0.9);
    EXPECT_EQ(Status(), CrosshairStatus::Closing);
    EXPECT_FLOAT_EQ(FieldOfView(), 20);  // the zoom-out waits a second
    const int closeFrames = StepUntil(CrosshairStatus::Closed);
    // Of the one-second wait 0.1 s is left, which is 6 frames, and the 0.2 s zoom-out takes 12.
    EXPECT_NEAR(closeFrames, 6 + 12, 3);  // the rest of the second, then 0.2 s
    EXPECT_FLOAT_EQ(FieldOfView(), 45);
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(Active("Player/Arm/Recoil/Guns/Sniper/Mesh"));
    EXPECT_TRUE(GunButtons());
}

TEST_F(CrosshairTest, APressWithinTheSecondAfterALiftKeepsTheViewZoomedIn) {
    PressAndZoom();
    Release();
    StepSeconds(0.5);
    Press();
    // The press cancels the pending close, so the status returns straight to Opened without a new
    // zoom-in. Two further seconds outlast the old wait and show that nothing of it is left.
    EXPECT_EQ(Status(), CrosshairStatus::Opened);
    StepSeconds(2);
    EXPECT_EQ(Status(), CrosshairStatus::Opened);
    EXPECT_FLOAT_EQ(FieldOfView(), 20);  // no zoom-out ran
    EXPECT_TRUE(Overlay());
    EXPECT_EQ(Shots(), 1u);

    // A lift in the window the re-press opened fires once; the lifted finger fires no more.
    Release();
    EXPECT_EQ(Shots(), 2u);
    StepSeconds(3);
    EXPECT_EQ(Shots(), 2u);
    EXPECT_EQ(Status(), CrosshairStatus::Closed);
}

TEST_F(CrosshairTest, ACloseForcedDuringTheZoomInIsNotUndoneWhenTheZoomInWouldEnd) {
    Press();
    ASSERT_EQ(Status(), CrosshairStatus::Opening);
    Game().CloseCrosshair(true);
    // Well past the 0.3 s at which the zoom-in would have finished and set Opened.
    StepSeconds(1);
    EXPECT_EQ(Status(), CrosshairStatus::Closed);
    EXPECT_FALSE(Overlay());
    EXPECT_FLOAT_EQ(FieldOfView(), 45);
    EXPECT_TRUE(Active("Player/Arm/Recoil/Guns/Sniper/Mesh"));
}

TEST_F(CrosshairTest, AGameStateChangeWhileZoomedClosesWithoutTheWait) {
    PressAndZoom();
    Game().GameOver(Brisklet::GameOverReason::HostageDead);
    // The zoom-out alone is 12 frames; the one-second wait would add 60.
    EXPECT_LE(StepUntil(CrosshairStatus::Closed), 14);
    EXPECT_FALSE(Overlay());
}

TEST_F(CrosshairTest, AGunThatClosesAfterItsShotZoomsOutRightAfterTheLift) {
    Select(GunType::AirStrike);
    PressAndZoom();
    Release();
    EXPECT_EQ(Shots(), 1u);
    // The same 14-frame limit as for a forced close: this gun skips the second that the sniper
    // waits after its shot.
    EXPECT_LE(StepUntil(CrosshairStatus::Closed), 14);
}

TEST_F(CrosshairTest, APressDuringTheZoomOutIsIgnored) {
    PressAndZoom();
    Release();
    // 1 s of waiting plus 0.05 s puts the press a quarter of the way into the 0.2 s zoom-out,
    // after the point where a press could still keep the view open.
    StepSeconds(1.05);
    ASSERT_EQ(Status(), CrosshairStatus::Closing);
    ASSERT_LT(FieldOfView(), 45);  // zooming out
    Press();
    EXPECT_EQ(Status(), CrosshairStatus::Closing);
    EXPECT_GE(StepUntil(CrosshairStatus::Closed), 0);
    StepSeconds(0.5);
    EXPECT_EQ(Status(), CrosshairStatus::Closed);
}

}  // namespace
