// The sea: what falls in is gone, and a character it swallows is counted dead,
// so the level is still won or lost.

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/world/props/Sea.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

// Keeps the water away from the level, so that nothing touches it until a test moves it there.
class SeaTest : public PropsFixture {
protected:
    // The trigger spans x from 25 to 35 and y from -5 to -1. The ground ends at x = 20 with its
    // top at y = 0, so characters walking on it stay clear of the water.
    static nlohmann::json Water() {
        return {{"name", "Sea"},
                {"position", {30, -3, 0}},
                {"components",
                 {{{"type", "Sea"}},
                  {{"type", "BoxCollider"}, {"IsTrigger", true}, {"Size", {10, 4, 10}}}}}};
    }
    // Puts the object in the middle of the water and lets the physics report it. The sea may have
    // destroyed the object by the time this returns, so look it up by name afterwards instead of
    // using the old reference.
    void Drown(Engine::Object& object) {
        object.GetTransform().SetPosition({30, -3, 0});
        StepSeconds(0.1);
    }
};

TEST_F(SeaTest, ASwallowedZombieDiesCountsAsKilledAndTheLevelIsWon) {
    StartWithProps({Water(), Place(ZombiePrefab, "Zombie", {0, 0, 0}),
                    Place(HostagePrefab, "Hostage", {0, 0, 8})});
    Zombie& zombie = ZombieNamed("Zombie");
    Drown(zombie.GetObject());
    EXPECT_FALSE(Exists("Zombie"));
    EXPECT_EQ(Events("ZombieDied").size(), 1u);
    const int32_t* kills = CurrentLevel()->LevelStats.ZombieKillCounts.Find(ZombieType::Basic);
    // A null here means that no kill of this type was counted at all.
    ASSERT_NE(kills, nullptr);
    EXPECT_EQ(*kills, 1);
    // The win is looked for only after a further wait, while the loss in the next test is expected
    // as soon as the hostage has drowned.
    StepSeconds(1.5);
    EXPECT_EQ(Game().GameState(), Brisklet::GameState::LevelPassed);
}

TEST_F(SeaTest, ASwallowedHostageIsCountedDeadAndTheLevelIsLost) {
    StartWithProps({Water(), Place(ZombiePrefab, "Zombie", {0, 0, 0}),
                    Place(HostagePrefab, "Hostage", {0, 0, 8})});
    Drown(HostageNamed("Hostage").GetObject());
    EXPECT_FALSE(Exists("Hostage"));
    EXPECT_EQ(Events("HostageDied").size(), 1u);
    EXPECT_EQ(Game().GameState(), Brisklet::GameState::GameOver);
}

TEST_F(SeaTest, AnythingElseThatFallsInIsDestroyedWithItsChildren) {
    StartWithProps({Water(), Place(CratePrefab, "Crate", {0, 0, 0})});
    Engine::Object& crate = *CurrentLevel()->GetObject().Find("Crate");
    Drown(crate);
    // The collider was on a child; the child goes, the crate's root stays.
    EXPECT_FALSE(Exists("Crate/Intact"));
    EXPECT_TRUE(Exists("Sea"));
}

}  // namespace
