// Blood that stays: a hit's spray leaves a stain on the ground below it, which
// outlives the spray, lies flat, and goes after a few seconds.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "game/world/BloodStain.h"
#include "tests/world/WorldFixture.h"

namespace {

using WorldTest::WorldFixture;

std::vector<BloodStain*> Stains(Engine::Object& level) {
    return level.GetComponentsInChildren<BloodStain>();
}

TEST_F(WorldFixture, AHitLeavesAStainOnTheGroundThatGoesAfterAFewSeconds) {
    StartLevel(
        {Place("Prefabs/Zombies/ZombieBasic", "Zombie", {0, 0, 5},
               RootFields({{"NavAgent", {{"Speed", 0}}}, {"Zombie", {{"MaxHealth", 1000}}}}))});
    Engine::Object& level = CurrentLevel()->GetObject();
    Shoot("Zombie", "Torso", 10);
    Step(2);
    const auto stains = Stains(level);
    ASSERT_EQ(stains.size(), 1u);
    const Engine::Transform& stain = stains[0]->GetTransform();
    EXPECT_NEAR(stain.Position().y, 0.01f, 1e-3f);
    EXPECT_EQ(stains[0]->GetObject().Parent(), &level);  // out of the spray
    StepSeconds(3.5);
    EXPECT_EQ(Stains(level).size(), 1u);  // the spray is long gone, the stain stays
    StepSeconds(1.6);
    EXPECT_TRUE(Stains(level).empty());
}

TEST_F(WorldFixture, BloodWithNoGroundBelowLeavesNoStain) {
    StartLevel({Place("Prefabs/Zombies/ZombieBasic", "Zombie", {0, 6, 30},
                      RootFields({{"NavAgent", {{"Speed", 0}}},
                                  {"Rigidbody", {{"IsKinematic", true}}},
                                  {"Zombie", {{"MaxHealth", 1000}}}}))},
               false);
    Shoot("Zombie", "Torso", 10);
    Step(2);
    EXPECT_TRUE(Stains(CurrentLevel()->GetObject()).empty());
}

}  // namespace
