// The driving level played in-process: speeds, stages, stop areas, health,
// the explosion and the continue, the finish.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/DebugCommands.h"
#include "game/core/GameManager.h"
#include "game/modes/CarAreas.h"
#include "game/world/props/RoadBarricade.h"
#include "tests/modes/CarLevelFixture.h"

using namespace ModesTest;
using Brisklet::CarState;
using Brisklet::GameState;

namespace {

// Plays short rides on the fixture's road and checks the car level through its own getters, the
// events the game logs, and the game's state and time scale. Each test describes its stages, areas
// and props as JSON, starts the road, then advances time by steps, mostly waiting for a condition
// under a time limit. The car starts at z = -15, so a thing at z lies z + 15 metres along the
// ride. Zombies stand beside the road unless a test wants them hit, and a stage with a living
// zombie keeps the car at its normal speed.
class CarLevelTest : public CarLevelFixture {};

TEST_F(CarLevelTest, AClearedStageDoublesTheSpeedAndTheNextStageSlowsItAtTheDeceleration) {
    // The pass area belongs to stage 2, the stage it leads into, and lies halfway along the road.
    // Both zombies stand at x = 15, so the car can't run them over.
    StartRoad({Stage(1, {StageZombie("Z1")}), Stage(2, {PassArea(0), StageZombie("Z2", {15, 0, 5})})});
    ASSERT_TRUE(StepUntil([&] { return Car().CurrentSpeed() >= 5; }, 2));
    EXPECT_FLOAT_EQ(Car().SpeedLimit(), 5);

    // Killing the stage's last zombie raises the limit within this call, before a step runs; the
    // speed itself climbs to it over the following steps.
    ZombieNamed("Stage1/Z1").SetCurrentHealth(0);
    EXPECT_FLOAT_EQ(Car().SpeedLimit(), 10);
    ASSERT_TRUE(StepUntil([&] { return Car().CurrentSpeed() >= 10; }, 2));

    ASSERT_TRUE(StepUntil([&] { return Car().CurrentStage->StageNo == 2; }, 3));
    EXPECT_FLOAT_EQ(Car().SpeedLimit(), 5);
    const float before = Car().CurrentSpeed();
    StepSeconds(0.2);
    // 0.2 s at 10 per second squared, a step either way.
    EXPECT_NEAR(before - Car().CurrentSpeed(), 2, 0.25);
    // Braking for 0.7 s in all could take 7 off the speed, but only 5 is needed. An exact 5 shows
    // that it stops at the limit and doesn't undershoot.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Car().CurrentSpeed(), 5);
    EXPECT_FALSE(ZombieNamed("Stage2/Z2").IsSleeping);

    std::vector<float> limits;
    for (const auto& line : Events("CarSpeedLimit")) limits.push_back(line["speed"]);
    // The log holds changes alone: the starting limit of 5 and the first stage leave no event.
    EXPECT_EQ(limits, (std::vector<float>{10, 5}));
    ASSERT_EQ(Events("CarStageEntered").size(), 1u);
    EXPECT_EQ(Events("CarStageEntered")[0]["stage"], 2);

    Brisklet::RunDebugCommand({{"action", "debug"}, {"command", "report"}});
    const nlohmann::json car = Events("WorldReport").back()["car"];
    EXPECT_EQ(car["stage"], 2);
    EXPECT_FLOAT_EQ(car["speed"].get<float>(), 5);
    EXPECT_EQ(car["health"], 100);
    // No step runs between the report and this read, so the two distances can be compared.
    EXPECT_FLOAT_EQ(car["distance"].get<float>(), Car().DistanceTravelled());
}

TEST_F(CarLevelTest, OnlyTheFirstStageIsAwakeAtTheStart) {
    // Stage 2 is listed first, which shows that the starting stage is chosen by its number and not
    // by its place among the children.
    StartRoad({Stage(2, {PassArea(0), StageZombie("Z2", {15, 0, 5})}), Stage(1, {StageZombie("Z1")})});
    EXPECT_FALSE(ZombieNamed("Stage1/Z1").IsSleeping);
    EXPECT_TRUE(ZombieNamed("Stage2/Z2").IsSleeping);
    EXPECT_EQ(Car().CurrentStage->StageNo, 1);
    EXPECT_EQ(Car().CarLevelStats.LastStageNo, 1);
    EXPECT_TRUE(ZombieNamed("Stage1/Z1").IsCarLevel);
}

TEST_F(CarLevelTest, AStopAreaHoldsTheCarUntilItsBarricadeBreaks) {
    StartRoad({Place(WorldTest::BarricadePrefab, "Barricade", {0, 0, 0}),
               Area("Stop", -6, {{"type", "CarStopArea"}, {"DeactivateOnBreak", "Barricade"}}),
               Stage(1, {StageZombie("Z1")})});
    ASSERT_TRUE(StepUntil([&] { return Car().IsStopping; }, 4));
    // IsStopping is set while the car still rolls, so the resting distance can be taken only once
    // the speed is 0.
    ASSERT_TRUE(StepUntil([&] { return Car().CurrentSpeed() == 0; }, 1));
    const float stoppedAt = Car().DistanceTravelled();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Car().DistanceTravelled(), stoppedAt);

    // The list looks up the blocks before the first is hit, so breaking one can't disturb the
    // search for the next.
    for (Engine::Object* block : {CurrentLevel()->GetObject().Find("Barricade/Block0"),
                                  CurrentLevel()->GetObject().Find("Barricade/Block1"),
                                  CurrentLevel()->GetObject().Find("Barricade/Block2")})
        if (block) block->GetComponent<RoadBarricadeBlock>()->BulletDamage(block->GetTransform().Position(), {0, 0, 1});
    // Checked without a step in between: the hit that breaks the barricade also releases the car.
    EXPECT_FALSE(Car().IsStopping);
    StepSeconds(0.5);
    EXPECT_GT(Car().DistanceTravelled(), stoppedAt);
}

struct DamageCase {
    // The "source" expected in the CarDamaged event, also used as the test's name suffix.
    const char* Source;
    // A pointer to the damage method, so one test body serves each way of being hurt.
    void (Brisklet::CarLevel::*Hurt)(int32_t);
};

class CarDamageTest : public CarLevelFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(CarDamageTest, DamageCountsExceptInTheThreeSecondsAfterAContinue) {
    StartRoad({Stage(1, {StageZombie("Z1")})});
    Brisklet::CarLevel& car = Car();
    (car.*GetParam().Hurt)(30);
    EXPECT_EQ(car.CurrentHealth(), 70);
    const auto damaged = Events("CarDamaged");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0]["source"], GetParam().Source);
    EXPECT_EQ(damaged[0]["amount"], 30);
    EXPECT_EQ(damaged[0]["health"], 70);

    (car.*GetParam().Hurt)(500);
    // 70 - 500 stops at 0 and doesn't go negative.
    EXPECT_EQ(car.CurrentHealth(), 0);
    EXPECT_EQ(car.State(), CarState::Destroyed);
    car.Continue();
    StepSeconds(2);
    // A continue gives 300, above the MaxHealth of 100 the road was started with.
    EXPECT_EQ(car.CurrentHealth(), 300);
    (car.*GetParam().Hurt)(50);
    EXPECT_EQ(car.CurrentHealth(), 300);
    // 2 + 1.1 = 3.1 s after the continue, just past the grace time, so the same hit now counts:
    // 300 - 50 = 250.
    StepSeconds(1.1);
    (car.*GetParam().Hurt)(50);
    EXPECT_EQ(car.CurrentHealth(), 250);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CarDamageTest,
    ::testing::Values(DamageCase{"bite", &Brisklet::CarLevel::ZombieAttackDamage},
                      DamageCase{"zombie", &Brisklet::CarLevel::ZombieImpactDamage},
                      DamageCase{"explosive", &Brisklet::CarLevel::ExplosiveDamage}),
    [](const auto& info) { return std::string(info.param.Source); });

TEST_F(CarLevelTest, AtZeroHealthTheCarExplodesAndFreezesTheGameASecondLater) {
    StartRoad({Stage(1, {StageZombie("Z1")})});
    // Exactly the full health: reaching 0 is enough, and the explosion follows within the call.
    Car().ZombieAttackDamage(100);
    EXPECT_EQ(Events("CarExploded").size(), 1u);
    EXPECT_TRUE(Player().IsSleeping);
    StepSeconds(0.9);
    EXPECT_EQ(app->GetTime().TimeScale(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(app->GetTime().TimeScale(), 0);
    const float distance = Car().DistanceTravelled();

    Car().Continue();
    EXPECT_EQ(app->GetTime().TimeScale(), 1);
    EXPECT_FALSE(Player().IsSleeping);
    // Longer than the one second delay of the freeze, so a countdown surviving the continue would
    // show up here.
    StepSeconds(1.2);
    EXPECT_NE(Car().State(), CarState::Destroyed);
    EXPECT_GT(Car().DistanceTravelled(), distance);
    EXPECT_EQ(Events("CarExploded").size(), 1u);
    EXPECT_EQ(Events("CarContinued").size(), 1u);
}

TEST_F(CarLevelTest, RunningIntoAHostageHealsTenAboveFullButNotWhileStopped) {
    StartRoad({Place(WorldTest::HostagePrefab, "Ahead", {0, 0, -8}),
               Stage(1, {StageZombie("Z1")})});
    ASSERT_TRUE(StepUntil([&] { return !Events("CarHealed").empty(); }, 4));
    // 100 + 10: healing isn't capped at MaxHealth.
    EXPECT_EQ(Car().CurrentHealth(), 110);
    EXPECT_EQ(Events("CarHealed")[0]["amount"], 10);
    EXPECT_EQ(Events("CarHealed")[0]["health"], 110);
}

TEST_F(CarLevelTest, AStandingCarThatAHostageTouchesGainsNothing) {
    StartRoad({Area("Stop", -6, {{"type", "CarStopArea"}}),
               Place(WorldTest::HostagePrefab, "Aside", {10, 0, 10}),
               Stage(1, {StageZombie("Z1")})});
    ASSERT_TRUE(StepUntil([&] { return Car().IsStopping && Car().CurrentSpeed() == 0; }, 5));
    Engine::Object& hostage = HostageNamed("Aside").GetObject();
    // The hostage waits away from the road until the car stands still, then is set at the bottom
    // of the car's 2 m high trigger box, so that the contact happens at speed 0.
    hostage.GetTransform().SetPosition(Car().Car()->GetTransform().Position() - Engine::Vec3(0, 1, 0));
    StepSeconds(1);
    EXPECT_EQ(Car().CurrentHealth(), 100);
    EXPECT_TRUE(Events("CarHealed").empty());
}

struct ZombieHitCase {
    const char* Name;
    // Whether the head is shot off before the car arrives.
    bool Headless;
    int32_t Health;  // the car's after the hit
};

class CarZombieHitTest : public CarLevelFixture,
                         public ::testing::WithParamInterface<ZombieHitCase> {};

TEST_P(CarZombieHitTest, AZombieRunOverHurtsTheCarOnlyWithItsHead) {
    StartRoad({Stage(1, {StageZombie("Z1", {0, 0, -8})})});
    Zombie& zombie = ZombieNamed("Stage1/Z1");
    zombie.IsSleeping = true;  // it stands in the road
    if (GetParam().Headless) Shoot("Stage1/Z1", "Head", 1000);
    // The zombie at z = -8 is 7 m along, so beyond 8 m the car has met it.
    ASSERT_TRUE(StepUntil([&] { return Car().DistanceTravelled() > 8; }, 4));
    EXPECT_EQ(Car().CurrentHealth(), GetParam().Health);
}

INSTANTIATE_TEST_SUITE_P(Heads, CarZombieHitTest,
                         ::testing::Values(ZombieHitCase{"WithItsHead", false, 90},
                                           ZombieHitCase{"Headless", true, 100}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CarLevelTest, TheFinishAreaWinsOnce) {
    // The finish is 27 m along, over 5 s at the usual speed of 5 since the zombie lives. A
    // CarSpeed of 8 brings it to about 3.4 s, well inside the 6 s limit.
    StartRoad({Area("Finish", 12, {{"type", "CarLevelWinArea"}}), Stage(1, {StageZombie("Z1")})},
              {{"CarSpeed", 8}});
    ASSERT_TRUE(StepUntil([&] { return Game().GameState() == GameState::LevelPassed; }, 6));
    StepSeconds(1);
    EXPECT_EQ(Events("CarFinished").size(), 1u);
    EXPECT_FALSE(CurrentLevel()->GetObject().Find("Finish")->GetComponent<Brisklet::CarLevelWinArea>()->IsAlive);
}

TEST_F(CarLevelTest, KillingEveryZombieDoesNotEndTheRide) {
    StartRoad({Stage(1, {StageZombie("Z1")})});
    ZombieNamed("Stage1/Z1").SetCurrentHealth(0);
    // Even at the doubled speed of 10 the car covers at most 20 of the 30 m, so the end of the
    // road plays no part.
    StepSeconds(2);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
}

}  // namespace
