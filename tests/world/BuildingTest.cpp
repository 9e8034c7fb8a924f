// Buildings with the shipped prefabs: a floor gives way once enough of its
// joints are shot, taking every floor above and whoever stands on them; the
// scripted demolition fires once, a set time after play starts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/Zombie.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/Floor.h"
#include "game/world/props/DestructibleObject.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

// Place names the root "Building", and the building itself sits one level below it, so the tests
// look it up as "Building/Tower" or "Building/TowerDemolition".
constexpr const char* TowerPrefab = "Prefabs/Buildings/Tower";
constexpr const char* DemolitionPrefab = "Prefabs/Buildings/TowerDemolition";
constexpr float FloorHeight = 3;  // the tower's

// Adds floor lookup, joint breaking and the list of collapses to the props fixture. The tests load
// a level first, because the helpers search the level that is running.
class BuildingTest : public PropsFixture {
protected:
    // Floors are numbered from 1 at the bottom: FloorOf("Building/Tower", 2) looks up
    // "Building/Tower/Floor2".
    Floor& FloorOf(const std::string& building, int number) {
        return Prop<Floor>(building + "/Floor" + std::to_string(number));
    }
    // Breaks joints first..last of a floor, as shots do.
    void BreakJoints(Floor& floor, std::size_t first, std::size_t last) {
        // Both bounds are inclusive, so 0 to 3 breaks four joints. The checked at() runs first, so
        // a floor with too few joints throws instead of reading past the end.
        const auto joints = floor.Joints();
        for (std::size_t i = first; i <= last; ++i)
            joints.at(i)->Break(joints[i]->GetTransform().Position(), {0, 0, 1});
    }
    // Floor numbers in the order their collapses were reported. The list keeps growing through a
    // test, so a later check has to include the collapses already seen.
    std::vector<int> Collapsed() {
        std::vector<int> floors;
        for (const auto& event : Events("FloorCollapsed")) floors.push_back(event["floor"]);
        return floors;
    }
};

// Breaks the second floor in two steps, on either side of the threshold: joints 0 to 3 must change
// nothing, and joint 4 must bring down floors 2 and 3 but not floor 1.
TEST_F(BuildingTest, FourOfFiveJointsLeaveTheFloorStandingAndTheFifthBringsItAndThoseAboveDown) {
    StartWithProps({Place(TowerPrefab, "Building", {0, 0, 10})});
    Floor& second = FloorOf("Building/Tower", 2);
    // The joint indices below rely on there being exactly five, so another count stops the test
    // here.
    ASSERT_EQ(second.Joints().size(), 5u);
    BreakJoints(second, 0, 3);
    Step();
    EXPECT_FALSE(second.IsBroken);
    EXPECT_TRUE(Collapsed().empty());
    EXPECT_TRUE(Exists("Building/Tower/Floor2/Slab"));

    // No step runs between this shot and the next four checks, so the collapse has to spread
    // upwards within the Break call itself.
    BreakJoints(second, 4, 4);
    EXPECT_TRUE(second.IsBroken);
    EXPECT_TRUE(FloorOf("Building/Tower", 3).IsBroken);
    EXPECT_FALSE(FloorOf("Building/Tower", 1).IsBroken);
    EXPECT_EQ(Collapsed(), (std::vector<int>{2, 3}));
    // The flags change at once, but whether the slabs and joints are gone is checked only after a
    // further step.
    Step();
    // The slabs and columns are gone; their pieces fall.
    EXPECT_FALSE(Exists("Building/Tower/Floor2/Slab"));
    EXPECT_FALSE(Exists("Building/Tower/Floor3/Joint1"));
    EXPECT_TRUE(Exists("Building/Tower/Floor1/Slab"));
    const Engine::Object& pieces =
        *CurrentLevel()->GetObject().Find("Building/Tower/Floor3/SlabPieces");
    EXPECT_TRUE(pieces.ActiveInHierarchy());
    const Engine::Transform& piece = pieces.Find("Piece1")->GetTransform();
    // Measured after the collapse, so the half second that follows has to lower this piece by more
    // than 0.5 from where it is now.
    const float before = piece.Position().y;
    StepSeconds(0.5);
    EXPECT_LT(piece.Position().y, before - 0.5f);
}

// Collapses the building from the top down, to show that a floor already broken is not reported
// again when one below it goes.
TEST_F(BuildingTest, AFloorCollapsesOnceAndTheLowestTakesTheWholeBuilding) {
    StartWithProps({Place(TowerPrefab, "Building", {0, 0, 10})});
    Floor& top = FloorOf("Building/Tower", 3);
    BreakJoints(top, 0, 4);
    EXPECT_TRUE(top.IsBroken);
    // A second Break on a floor that is already down must add no event, which is why the list
    // below holds a single 3.
    top.Break();
    Step();
    EXPECT_EQ(Collapsed(), (std::vector<int>{3}));
    const Building& building = Prop<Building>("Building/Tower");
    // One fallen floor does not make the building broken; that is expected only after floor 1 has
    // gone too.
    EXPECT_FALSE(building.IsBroken());
    BreakJoints(FloorOf("Building/Tower", 1), 0, 4);
    // Floor 1 takes floor 2 with it, but floor 3 fell earlier and is skipped, so 1 and 2 follow
    // the 3 already listed.
    EXPECT_EQ(Collapsed(), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(building.IsBroken());
}

TEST_F(BuildingTest, AZombieOnAFloorThatGivesWayFallsAndDies) {
    StartWithProps({Place(TowerPrefab, "Building", {0, 0, 10}),
                    Place(ZombiePrefab, "Upstairs", {1.2f, 2 * FloorHeight, 10}),
                    Place(HostagePrefab, "Hostage", {0, 0, -8})},
                   true);
    // Lets the zombie settle, so the checks below prove it was alive and resting near height 6 (2
    // * 3) before the joints break. Otherwise a bad placement could pass for the fall.
    StepSeconds(1);
    Zombie& zombie = ZombieNamed("Upstairs");
    ASSERT_TRUE(zombie.IsAlive());
    EXPECT_NEAR(zombie.GetTransform().Position().y, 2 * FloorHeight, 0.3f);
    BreakJoints(FloorOf("Building/Tower", 1), 0, 4);
    StepSeconds(3.5);
    EXPECT_FALSE(zombie.IsAlive());
    // Down to the ground floor, limp.
    EXPECT_LT(Limb("Upstairs", "Torso").GetTransform().Position().y, FloorHeight);
    EXPECT_FALSE(Events("ZombieDied").empty());
}

// With DestroyTime 2 and DestroyFloorsCountBefore 2, floors 1 and 2 are switched off and only
// floor 3 collapses.
TEST_F(BuildingTest, TheDemolitionHidesTheFirstFloorsCollapsesTheRestAndKillsEveryZombieOnce) {
    StartWithProps(
        {Place(
             DemolitionPrefab, "Building", {0, 0, 10},
             {{"Demolition",
               {{"components",
                 {{"DestroyBuilding", {{"DestroyTime", 2}, {"DestroyFloorsCountBefore", 2}}}}}}}}),
         Place(ZombiePrefab, "Walker", {0, 0, 2}), Place(HostagePrefab, "Hostage", {0, 0, -8})},
        true);
    // Stops just short of the 2 seconds; the next 0.2 brings the total to 2.1, so the demolition
    // has to start between the two checks.
    StepSeconds(1.9);
    EXPECT_TRUE(Events("DemolitionStarted").empty());
    StepSeconds(0.2);
    ASSERT_EQ(Events("DemolitionStarted").size(), 1u);
    EXPECT_FALSE(ZombieNamed("Walker").IsAlive());
    // The demolition kills the walker whole: no limb may come off.
    EXPECT_TRUE(Events("LimbSeparated").empty());
    EXPECT_FALSE(FloorOf("Building/TowerDemolition", 1).GetObject().ActiveSelf());
    EXPECT_FALSE(FloorOf("Building/TowerDemolition", 2).GetObject().ActiveSelf());
    EXPECT_TRUE(FloorOf("Building/TowerDemolition", 3).IsBroken);
    // The hidden floors report no collapse, so floor 3 stands alone in the list.
    EXPECT_EQ(Collapsed(), (std::vector<int>{3}));
    // Runs well past the due time to show that the demolition does not start again.
    StepSeconds(3);
    EXPECT_EQ(Events("DemolitionStarted").size(), 1u);
}

// A level that ends before its demolition is due never sees it, won or lost.
class DemolitionAfterTheEnd : public BuildingTest, public ::testing::WithParamInterface<bool> {};

// Ends the level at 0.5 seconds, long before the demolition is due at 6, then plays on past that
// time.
TEST_P(DemolitionAfterTheEnd, NeverFires) {
    StartWithProps(
        {Place(DemolitionPrefab, "Building", {0, 0, 10},
               {{"Demolition", {{"components", {{"DestroyBuilding", {{"DestroyTime", 6}}}}}}}}),
         Place(ZombiePrefab, "Walker", {0, 0, 2}), Place(HostagePrefab, "Hostage", {0, 0, -8})},
        true);
    StepSeconds(0.5);
    const bool won = GetParam();
    // The walker is the only zombie, so one deadly head shot wins the level; the other case ends
    // it directly as a loss.
    if (won)
        Shoot("Walker", "Head", 10000);
    else
        Game().GameOver(Brisklet::GameOverReason::HostageDead);
    // Reaches 8.5 seconds in all, beyond the 6 at which the demolition would have fired.
    StepSeconds(8);
    // Confirms that the intended ending took hold; without it, a demolition that stayed away would
    // prove little.
    EXPECT_EQ(Game().GameState(),
              won ? Brisklet::GameState::LevelPassed : Brisklet::GameState::GameOver);
    EXPECT_TRUE(Events("DemolitionStarted").empty());
    EXPECT_FALSE(FloorOf("Building/TowerDemolition", 3).IsBroken);
}

INSTANTIATE_TEST_SUITE_P(Endings, DemolitionAfterTheEnd, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? "Won" : "Lost"; });

}  // namespace
