// The bunker level: the intro before the scope opens by itself, following the
// nearest running truck, the progress strip, and the bunker that loses the level.

#include <gtest/gtest.h>

#include <string>

#include "game/modes/BunkerPlayPanel.h"
#include "game/player/PlayerController.h"
#include "engine/core/Scene.h"
#include "tests/modes/BunkerFixture.h"

namespace {

using namespace ModesTest;
using Brisklet::CrosshairStatus;

class BunkerLevelTest : public BunkerFixture {};

// The checks close in on the moment of opening from both sides: the scope is still closed a little
// after 1.8 s and open a little after 2.1 s. Changing the length of the intro means moving these
// steps.
TEST_F(BunkerLevelTest, TheScopeOpensByItselfAfterTheIntroAndOnlyThenTakesAShot) {
    StartBunker({{"Truck1", -10, 0.3f, 2}});
    const Engine::Vec3 truck = TruckNamed("Truck1").GetTransform().Position();
    EXPECT_NEAR(Player().GetTransform().Position().y, truck.y + CarCamPosition.y, 0.01f);
    EXPECT_TRUE(Player().IsSleeping);
    EXPECT_EQ(Player().CurrentGun()->GunType, GunType::Sniper);

    StepSeconds(1);
    // A tap in the middle of the intro must neither open the scope early nor be kept and fired
    // later, which is why the shot count is read again once the wait is nearly over.
    Tap();
    EXPECT_EQ(Player().CrosshairStatus(), CrosshairStatus::Closed);
    StepSeconds(0.8);
    EXPECT_EQ(Player().CrosshairStatus(), CrosshairStatus::Closed);
    EXPECT_EQ(app->GetTrace().Count("ShotFired"), 0u);

    StepSeconds(0.3);
    EXPECT_EQ(Player().CrosshairStatus(), CrosshairStatus::Opened);
    EXPECT_FALSE(Player().IsSleeping);
    Tap();
    EXPECT_EQ(app->GetTrace().Count("ShotFired"), 1u);
    // The scope stays open between shots.
    EXPECT_EQ(Player().CrosshairStatus(), CrosshairStatus::Opened);
}

TEST_F(BunkerLevelTest, WhenTheFollowedTruckStopsThePlayerSlidesToTheNearestRemainingOne) {
    // Truck3 is listed last but starts at z = -22, ahead of Truck2 at z = -30. Picking the next
    // truck by list order would therefore choose the wrong one. Equal throttles are meant to keep
    // the trucks in this order on the road.
    StartBunker({{"Truck1", -10, 0.3f, 1}, {"Truck2", -30, 0.3f, 1}, {"Truck3", -22, 0.3f, 1}});
    StepSeconds(1);
    auto playerZ = [&] { return Player().GetTransform().Position().z; };
    EXPECT_NEAR(playerZ(), TruckNamed("Truck1").GetTransform().Position().z + CarCamPosition.z,
                0.01f);

    // Each truck carries a single rider, so one death is enough to take it out of the running.
    KillRiders("Truck1", 1);
    Step();
    EXPECT_EQ(Bunker().Truck.Get(), &TruckNamed("Truck3"));
    EXPECT_NEAR(playerZ(), TruckNamed("Truck3").GetTransform().Position().z + CarCamPosition.z,
                0.01f);
    KillRiders("Truck3", 1);
    Step();
    EXPECT_EQ(Bunker().Truck.Get(), &TruckNamed("Truck2"));
    // With none left the last one stays followed.
    KillRiders("Truck2", 1);
    Step();
    EXPECT_EQ(Bunker().Truck.Get(), &TruckNamed("Truck2"));
    // The two events are the changes from Truck1 to Truck3 and from Truck3 to Truck2. Neither the
    // first choice at the start nor the stop of the last truck adds one.
    EXPECT_EQ(Events("TruckFollowed").size(), 2u);
}

TEST_F(BunkerLevelTest, TheStripMeasuresStraightFromTheFirstTrucksStartAlsoForLaterTrucks) {
    StartBunker({{"Truck1", -10, 0.3f, 1}, {"Truck2", -26, 0.3f, 1}});
    // Taken before any driving, because this point stays the zero mark of the strip even after
    // another truck is followed.
    const Engine::Vec3 start = TruckNamed("Truck1").GetTransform().Position();
    const Engine::Vec3 bunker = CurrentLevel()->GetObject().Find("Bunker")->GetTransform().Position();
    StepSeconds(3);
    const Brisklet::BunkerPlayPanel& panel = *Bunker().BunkerPanel();
    EXPECT_TRUE(panel.GetObject().ActiveInHierarchy());
    auto expected = [&](const std::string& truck) {
        // The start and the bunker are about 28 m apart, so a truck 7 m from the start gives 7 /
        // 28 = 0.25, whether it is ahead of that point or behind it.
        return glm::distance(start, TruckNamed(truck).GetTransform().Position()) /
               glm::distance(start, bunker);
    };
    EXPECT_GT(panel.Fill(), 0);
    EXPECT_NEAR(panel.Fill(), expected("Truck1"), 0.01f);
    KillRiders("Truck1", 1);
    Step(2);
    // The second truck is still behind the first one's start: distance, not progress.
    EXPECT_NEAR(panel.Fill(), expected("Truck2"), 0.01f);
}

// Only what is on the truck layer counts at the bunker.
struct Arrival {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int layer;
    bool loses;
};

class BunkerArrival : public BunkerFixture, public ::testing::WithParamInterface<Arrival> {};

TEST_P(BunkerArrival, ATruckColliderTouchingTheBunkerLosesTheLevel) {
    // The truck gets no throttle and stays far from the bunker, which leaves the visitor as the
    // only thing that can set off the trigger.
    StartBunker({{"Truck1", -10, 0, 1}},
                {{{"name", "Visitor"},
                  {"layer", GetParam().layer},
                  {"position", {0, 1, 0}},
                  {"components",
                   {{{"type", "Rigidbody"}, {"IsKinematic", true}},
                    {{"type", "BoxCollider"}, {"Size", {1, 1, 1}}}}}}});
    StepSeconds(0.5);
    // The visitor has waited at z = 0, well clear of the trigger, and now lands in its middle.
    // Only its layer differs between the cases.
    CurrentLevel()->GetObject().Find("Visitor")->GetTransform().SetPosition({0, 1, BunkerZ});
    StepSeconds(0.2);
    if (GetParam().loses) {
        EXPECT_EQ(Game().GameState(), Brisklet::GameState::GameOver);
        EXPECT_EQ(Game().LastGameOverReason, Brisklet::GameOverReason::ZombiesReachedShelter);
        EXPECT_EQ(Events("BunkerReached").size(), 1u);
    } else {
        EXPECT_EQ(Game().GameState(), Brisklet::GameState::Playing);
        EXPECT_TRUE(Events("BunkerReached").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, BunkerArrival,
                         ::testing::Values(Arrival{"TruckLayer", 22, true},
                                           Arrival{"GhostTruckLayer", 27, false},
                                           Arrival{"DefaultLayer", 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BunkerLevelTest, LeavingTheLevelPutsThePlayerBackAndHidesTheStrip) {
    StartBunker({{"Truck1", -10, 0.3f, 1}});
    const Engine::Vec3 home = Player().DefaultPosition;
    StepSeconds(2.5);
    ASSERT_NE(Player().GetTransform().Position(), home);
    // The pointer is fetched while the level still exists, since Bunker() searches the current
    // level. It is read again after the level is destroyed, so the panel must not belong to the
    // level.
    const Brisklet::BunkerPlayPanel* panel = Bunker().BunkerPanel();
    ASSERT_NE(panel, nullptr);
    Game().GameOver(Brisklet::GameOverReason::HostageDead);
    Step();
    app->GetScene().Destroy(Game().CurrentLevel->GetObject());
    Step(2);
    EXPECT_EQ(Player().GetTransform().Position(), home);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
}

}  // namespace
