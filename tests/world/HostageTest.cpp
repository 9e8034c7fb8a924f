// Hostages: running for the escape point when a zombie comes close, clapping
// when the level is passed, and staying dead.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "game/world/EscapeOnZombieCloseBehaviour.h"
#include "tests/world/WorldFixture.h"

namespace {

using WorldTest::WorldFixture;

// One row of the table below. The zombie is placed at x = ZombieDistance and the hostage at the
// origin, so that value is the distance between them. ZombieAlive turns into a MaxHealth of 100 or
// 0, and Escapes is the expected outcome.
struct EscapeCase {
    const char* Name;
    float ZombieDistance;
    bool ZombieAlive;
    Engine::Vec3 EscapePoint;
    bool Escapes;
};

class HostageEscape : public WorldFixture, public ::testing::WithParamInterface<EscapeCase> {};

// The zombie stands still (no speed) beside the hostage; the point lies on an
// island of its own in the unreachable case.
TEST_P(HostageEscape, RunsOnlyFromALiveZombieInItsAlertRadiusToAReachablePointMoreThanAUnitAway) {
    const EscapeCase& c = GetParam();
    // The ground ends at z = 20 and the island covers z from 28 to 32 with its top at the same
    // height, so a gap of 8 m, not a step, cuts the point at z = 30 off. The island is built in
    // all cases, which keeps the levels alike apart from the row's own values.
    StartLevel(
        {Box("Island", {0, -0.5f, 30}, {4, 1, 4}),
         {{"name", "Escape"}, {"position", {c.EscapePoint.x, c.EscapePoint.y, c.EscapePoint.z}}},
         Place("Prefabs/Hostage", "Hostage", {0, 0, 0},
               RootFields({{"EscapeOnZombieCloseBehaviour", {{"EscapePoint", "Escape"}}}})),
         Place("Prefabs/Zombies/ZombieBasic", "Zombie", {c.ZombieDistance, 0, 0},
               RootFields({{"NavAgent", {{"Speed", 0}}},
                           {"Zombie", {{"MaxHealth", c.ZombieAlive ? 100 : 0}}}}))});
    // The state is read once, at the end of the wait, so in the positive case the hostage must
    // still be on its way then. The point 12 m off leaves it room to run.
    StepSeconds(1.5);
    EXPECT_EQ(HostageNamed("Hostage").State() == HostageState::Escaping, c.Escapes);
}

// The first two rows bracket the alert radius from both sides, 2.9 and 3.1. The other three put
// the zombie well inside it, at 2.0, and spoil one condition each, so a failure names the
// condition that broke. The row's name becomes part of the test's name, so it has to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostageEscape,
    ::testing::Values(EscapeCase{"ZombieInside", 2.9f, true, {0, 0, -12}, true},
                      EscapeCase{"ZombieOutside", 3.1f, true, {0, 0, -12}, false},
                      EscapeCase{"ZombieDead", 2.0f, false, {0, 0, -12}, false},
                      EscapeCase{"PointWithinAUnit", 2.0f, true, {0.9f, 0, 0}, false},
                      EscapeCase{"PointUnreachable", 2.0f, true, {0, 0, 30}, false}),
    [](const auto& entry) { return std::string(entry.param.Name); });

TEST_F(WorldFixture,
       AnEscapingHostageRunsAtTheAgentsRealSpeedAndChangesItsMindHalfASecondApartAtMost) {
    StartLevel({{{"name", "Escape"}, {"position", {0, 0, -12}}},
                Place("Prefabs/Hostage", "Hostage", {0, 0, 0},
                      RootFields({{"EscapeOnZombieCloseBehaviour", {{"EscapePoint", "Escape"}}}})),
                Place("Prefabs/Zombies/ZombieBasic", "Zombie", {2, 0, 0},
                      RootFields({{"NavAgent", {{"Speed", 0}}}}))});
    Hostage& hostage = HostageNamed("Hostage");
    // Game time of the last state change, with -1 meaning that none has been seen yet.
    double changed = -1;
    HostageState last = hostage.State();
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Step();
        if (hostage.State() == last) continue;
        const double now = app->GetTime().GameTime();
        // The first change has no earlier one to be measured against. From the second on, more
        // than half a second of game time must lie between neighbours, so a hostage flickering
        // between two states fails here.
        if (changed >= 0) {
            EXPECT_GT(now - changed, 0.5);
        }
        changed = now;
        last = hostage.State();
    }
    // Without a single change the loop above would have compared nothing, so this makes sure that
    // the hostage reacted at all.
    EXPECT_NE(changed, -1);
    const Engine::Animator* animator = hostage.GetObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Read once, after the last frame, whatever the hostage is doing by then. The upper bound
    // leaves 0.05 above a full 1 for small overshoot.
    EXPECT_GE(animator->GetFloat("walkingSpeed"), 0.0f);
    EXPECT_LE(animator->GetFloat("walkingSpeed"), 1.05f);
}

TEST_F(WorldFixture, HostagesAliveAtThePassClapAndTheDeadStayDead) {
    StartLevel({Place("Prefabs/Hostage", "Alive", {0, 0, 0}),
                Place("Prefabs/Hostage", "Dead", {3, 0, 0}),
                Place("Prefabs/Zombies/ZombieBasic", "Zombie", {0, 0, 15})});
    // Killed before the level is passed, so the pass finds one living and one dead hostage and
    // must make only the first celebrate.
    HostageNamed("Dead").SetCurrentHealth(0);
    StepSeconds(1.2);
    Game().ProgressGame();  // passed
    Step();
    EXPECT_EQ(HostageNamed("Alive").State(), HostageState::Celebrate);
    EXPECT_FALSE(HostageNamed("Alive").Agent->IsActiveAndEnabled());
    EXPECT_EQ(HostageNamed("Dead").State(), HostageState::Dead);
    // Death is final: giving health back afterwards must not make the hostage count as alive
    // again.
    HostageNamed("Dead").SetCurrentHealth(50);
    EXPECT_FALSE(HostageNamed("Dead").IsAlive());
}

TEST_F(WorldFixture, TheLastHostageBittenToDeathEndsTheGameWithHostageDead) {
    // With 20 health, a zombie starting 0.45 m away and a cooldown of 0.5 seconds, the four
    // seconds below leave time for several bites. As this is the only hostage, its death has to
    // end the game too.
    StartLevel({Place("Prefabs/Hostage", "Hostage", {0, 0, 0},
                      RootFields({{"Hostage", {{"MaxHealth", 20}}}})),
                Place("Prefabs/Zombies/ZombieBasic", "Zombie", {0, 0, 0.45f},
                      RootFields({{"Zombie", {{"AttackCooldown", 0.5}}}}))});
    StepSeconds(4);
    EXPECT_FALSE(HostageNamed("Hostage").IsAlive());
    EXPECT_EQ(Game().GameState(), Brisklet::GameState::GameOver);
    EXPECT_EQ(Game().LastGameOverReason, Brisklet::GameOverReason::HostageDead);
}

TEST_F(WorldFixture, AReplacedHostageHandsItsEscapeSettingsToItsReplacement) {
    // Only the old hostage is given settings. Its radius of 4.5 differs from the prefab's own,
    // which the cases above place between 2.9 and 3.1, so finding 4.5 on the new one proves that
    // it was handed over and not merely left at its default.
    StartLevel({{{"name", "Escape"}, {"position", {0, 0, -12}}},
                Place("Prefabs/Hostage", "Old", {0, 0, 0},
                      RootFields({{"EscapeOnZombieCloseBehaviour",
                                   {{"EscapePoint", "Escape"}, {"AlertRadius", 4.5}}}})),
                Place("Prefabs/Hostage", "New", {3, 0, 0})});
    Brisklet::Level& level = *CurrentLevel();
    level.ReplaceHostage(HostageNamed("Old"), HostageNamed("New"));
    const auto* escape =
        HostageNamed("New").GetObject().GetComponent<EscapeOnZombieCloseBehaviour>();
    ASSERT_NE(escape, nullptr);
    EXPECT_TRUE(escape->Enabled());
    EXPECT_FLOAT_EQ(escape->AlertRadius, 4.5f);
    // Compares the object itself, so the replacement must point at the very same escape point in
    // this level.
    EXPECT_EQ(escape->EscapePoint.Get(), level.GetObject().Find("Escape"));
}

}  // namespace
