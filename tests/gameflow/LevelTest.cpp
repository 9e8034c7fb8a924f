// A running level: its win and loss rules, its statistics and its world settings.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/player/PlayerController.h"
#include "game/world/ZombieLimb.h"

using namespace Brisklet;
using namespace GameTest;

namespace {

// Plays generated levels frame by frame in a running game and reads the outcome back from the game
// state, the level's statistics and the scene. StartPlaying writes the level files, starts the
// game and brings it into play; the tests then kill, damage or replace characters and step time
// past the moment where something should or should not happen. Content has to be written before
// the game loads it, so the navigation test, which needs a level of its own, overwrites the first
// file before starting.
class LevelTest : public GameFixture {
protected:
    // Takes the content by value: the two counts overwrite its own, while fields such as
    // RootComponents or LevelFields pass through as the caller set them. The two steps let the
    // game load before ProgressGame takes it into play.
    void StartPlaying(int zombies, int hostages, LevelContent content = {}) {
        content.Zombies = zombies;
        content.Hostages = hostages;
        WriteLevelSet("Levels", 3, content);
        Start();
        Step(2);
        Game().ProgressGame();
        Step();
    }
};

TEST_F(LevelTest, TheLastZombiesDeathPassesTheLevelOneSecondLater) {
    StartPlaying(2, 1);
    KillZombies(1);
    // Twice the length of the pass delay, so a pass wrongly begun by the first death would show by
    // now.
    StepSeconds(2);
    EXPECT_EQ(Game().GameState(), GameState::Playing) << "one zombie is still alive";

    KillZombies();
    EXPECT_TRUE(Game().Player->IsSleeping) << "input waits during the delay";
    // 0.9 s and then 1.1 s in total bracket the one-second delay, with a tenth of a second on
    // either side for frame rounding.
    StepSeconds(0.9);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    StepSeconds(0.2);
    EXPECT_EQ(Game().GameState(), GameState::LevelPassed);
    EXPECT_FALSE(Game().Player->IsSleeping);
}

TEST_F(LevelTest, AGameOverDuringTheDelayCancelsThePass) {
    StartPlaying(1, 1);
    KillZombies();
    StepSeconds(0.5);
    // Half a second into the delay. The loss shows without a further step, and the next second
    // carries the clock to 1.5 s, past the point where the pending pass would have fired.
    KillHostages();
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
    StepSeconds(1);
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
    EXPECT_EQ(Registry::CurrentLevelNo(), 1);
}

TEST_F(LevelTest, AHostageDyingAfterThePassLowersTheCountAndRaisesNothing) {
    StartPlaying(1, 2);
    KillZombies();
    StepSeconds(1.1);
    ASSERT_EQ(Game().GameState(), GameState::LevelPassed);
    KillHostages();
    EXPECT_EQ(Game().GameState(), GameState::LevelPassed);
    EXPECT_EQ(CurrentLevel()->LevelStats.HostageSurviveCount, 0);
}

TEST_F(LevelTest, EveryHostageMustDieToLoseTheLevel) {
    StartPlaying(1, 2);
    CurrentLevel()->Hostages[0]->SetCurrentHealth(0);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(CurrentLevel()->LevelStats.HostageSurviveCount, 1);
    // A hostage whose object is gone counts as dead.
    app->GetScene().DestroyImmediate(CurrentLevel()->Hostages[1]->GetObject());
    // Its health is already 0, so this set raises no new death. The state therefore stays at
    // Playing even though no living hostage is left.
    CurrentLevel()->Hostages[0]->SetCurrentHealth(0);
    EXPECT_EQ(Game().GameState(), GameState::Playing)
        << "a second death of the same hostage raises nothing";
}

TEST_F(LevelTest, ALevelWhoseModeManagesTheWinIsNotPassedByKillingEveryZombie) {
    // The extra root component is what turns the written level into a car level, which counts as a
    // bonus level too.
    StartPlaying(1, 1, {.RootComponents = {{{"type", "CarLevel"}}}});
    EXPECT_TRUE(CurrentLevel()->IsCarLevel());
    EXPECT_TRUE(CurrentLevel()->IsBonusLevel());
    KillZombies();
    StepSeconds(2);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
}

TEST_F(LevelTest, StatisticsCountKillsByKindInTheirOrderAndHeadshots) {
    // A child given to the written zombies. Its health of 10 equals the damage of the single shot
    // below, so that one hit takes the head off.
    const nlohmann::json head = {{"name", "Head"},
                                 {"components",
                                  {{{"type", "ZombieLimb"},
                                    {"LimbType", "Head"},
                                    {"IsSeparable", true},
                                    {"MaxHealth", 10}}}}};
    StartPlaying(3, 1, {.ZombieChildren = {head}});
    Level& level = *CurrentLevel();
    EXPECT_TRUE(level.LevelStats.ZombieKillCounts.empty());
    // The kind has to be set before the death, because the death is what gets counted. Zombies
    // left alone count as Basic.
    level.Zombies[0]->ZombieType = ZombieType::Boss;
    // The head comes off first; the later death counts as a headshot.
    level.Zombies[0]->GetObject().Find("Head")->GetComponent<ZombieLimb>()->BulletDamage(
        10, nullptr, {0, 0, 1}, {0, 1.6f, 0}, {0, 0, 1});
    level.Zombies[0]->SetCurrentHealth(0);
    level.Zombies[1]->SetCurrentHealth(0);
    level.Zombies[2]->ZombieType = ZombieType::Boss;
    level.Zombies[2]->SetCurrentHealth(0);

    // Copied into a vector so that the order of the entries is compared as well as their numbers:
    // deaths of Boss, Basic and Boss give Boss 2, then Basic 1.
    std::vector<std::pair<ZombieType, int32_t>> kills(level.LevelStats.ZombieKillCounts.begin(),
                                                      level.LevelStats.ZombieKillCounts.end());
    EXPECT_EQ(kills, (std::vector<std::pair<ZombieType, int32_t>>{{ZombieType::Boss, 2},
                                                                  {ZombieType::Basic, 1}}));
    // Only the first zombie had lost its head when it died; the other two died with theirs on.
    EXPECT_EQ(level.LevelStats.HeadshotCount, 1);
}

TEST_F(LevelTest, PlayingTimeIsCountedForTheCurrentGunOnly) {
    StartPlaying(1, 1);
    StepSeconds(1);
    const LevelStats& stats = CurrentLevel()->LevelStats;
    // An assertion rather than an expectation, since the next line dereferences the result. The
    // tolerance there leaves room for the frame StartPlaying has already played.
    ASSERT_NE(stats.GunDurations.Find(GunType::Sniper), nullptr);
    EXPECT_NEAR(*stats.GunDurations.Find(GunType::Sniper), 1.0, 0.05);
    // A gun that was not in use has no entry at all, rather than one of zero.
    EXPECT_EQ(stats.GunDurations.Find(GunType::Minigun), nullptr);
}

TEST_F(LevelTest, LightAndShadowOverridesAreUndoneWhenTheLevelGoes) {
    StartPlaying(1, 1,
                 {.LevelFields = {{"IsOverrideShadowSettings", true},
                                  {"IsShadowsEnabled", false},
                                  {"IsOverrideLightSettings", true},
                                  {"LightRotation", {10, 20, 0}}}});
    // The light outlives the level, so the same reference shows both the override and its undoing.
    Engine::Light& sun = *Game().Light;
    EXPECT_EQ(sun.Shadows, Engine::LightShadows::None);
    EXPECT_NEAR(sun.GetTransform().LocalEulerAngles().y, 20, 1e-3);
    // No frame is stepped before the checks, so the light must be put back within this call. The y
    // angle of 330 is the same turn as -30.
    Game().Restart();
    EXPECT_EQ(sun.Shadows, Engine::LightShadows::Soft);
    EXPECT_NEAR(sun.GetTransform().LocalEulerAngles().x, 50, 1e-3);
    EXPECT_NEAR(sun.GetTransform().LocalEulerAngles().y, 330, 1e-3);
}

TEST_F(LevelTest, ABunkerLevelHasNoFogAndTheNeutralArmPose) {
    StartPlaying(1, 1, {.RootComponents = {{{"type", "BunkerLevel"}}}});
    EXPECT_FALSE(Engine::RenderSettings::Of(*app).Fog.Enabled);
    const Engine::Quat arm = Game().Player->Arm->GetTransform().LocalRotation();
    // A unit quaternion with w at 1 is the identity, so the arm has no rotation of its own.
    EXPECT_NEAR(arm.w, 1, 1e-5);
    // Level 2 is rewritten with default content before GoTo loads it, so it has no BunkerLevel
    // root. Fog coming back then shows that the bunker's setting ended with the bunker.
    WriteLevel("Levels", 2, {});
    Game().GoTo(2, -1, true);
    Step(2);
    EXPECT_TRUE(Engine::RenderSettings::Of(*app).Fog.Enabled);
}

TEST_F(LevelTest, NavigationRebuildsTheSurfaceAndSwitchesTheAgentsOn) {
    WriteLevelSet("Levels", 1);
    // Replaces the first level of the set. Both agents are written as disabled, so finding them
    // enabled later means the game switched them on. The ground is centred half a unit down so
    // that its top lies at height 0, where the characters stand.
    Write("Levels/Level001.json", R"({
        "name": "Walkable", "components": [{"type": "Level"}],
        "children": [
            {"name": "Ground", "layer": 8, "scale": [20, 1, 20], "position": [0, -0.5, 0],
             "components": [{"type": "BoxCollider"}]},
            {"name": "Zombie", "position": [3, 0, 3],
             "components": [{"type": "Zombie", "Agent": "Zombie"}, {"type": "NavAgent", "enabled": false}]},
            {"name": "Hostage", "components": [{"type": "Hostage", "Agent": "Hostage"}, {"type": "NavAgent", "enabled": false}]}
        ]})");
    Start();
    // ProgressGame is not called: the mesh and the agents must be ready from loading alone.
    Step(3);
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_NE(Game().NavigationSurface->Mesh(), nullptr);
    EXPECT_TRUE(CurrentLevel()->Zombies[0]->Agent->Enabled());
    EXPECT_TRUE(CurrentLevel()->Hostages[0]->Agent->Enabled());
}

TEST_F(LevelTest, ReplacingAHostageTakesOverItsPlaceHealthAndDeath) {
    StartPlaying(1, 1);
    Level& level = *CurrentLevel();
    Hostage& old = *level.Hostages[0];
    // Lowered before the swap, so the 40 read from the replacement can only have come from the old
    // hostage.
    old.SetCurrentHealth(40);
    Engine::Object& spare = app->GetScene().CreateObject("Spare", &level.GetObject());
    Hostage& replacement = spare.AddComponent<Hostage>();
    level.ReplaceHostage(old, replacement);
    EXPECT_EQ(level.Hostages[0].Get(), &replacement);
    EXPECT_EQ(replacement.CurrentHealth(), 40);

    // This was the level's only hostage, so its death would end the game if the level still
    // listened to it.
    old.SetCurrentHealth(0);
    EXPECT_EQ(Game().GameState(), GameState::Playing) << "the old hostage is no longer watched";
    replacement.SetCurrentHealth(0);
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
}

TEST_F(LevelTest, ReplacingADeadHostageChangesNothing) {
    // The second hostage keeps the level in play after the first one dies.
    StartPlaying(1, 2);
    Level& level = *CurrentLevel();
    Hostage& dead = *level.Hostages[0];
    dead.SetCurrentHealth(0);
    Engine::Object& spare = app->GetScene().CreateObject("Spare", &level.GetObject());
    Hostage& replacement = spare.AddComponent<Hostage>();
    level.ReplaceHostage(dead, replacement);
    // The dead hostage keeps its slot, so the spare never enters the level's list.
    EXPECT_EQ(level.Hostages[0].Get(), &dead);
}

}  // namespace
