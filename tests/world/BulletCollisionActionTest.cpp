// The simple reactive props: planks that drop, props that are shoved, and
// parked cars that kill the zombies that run into them.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/props/BridgeRoadBulletCollision.h"
#include "game/world/props/CarBulletCollision.h"
#include "game/world/props/OfficePropBulletCollision.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

class BulletCollisionActionTest : public PropsFixture {
protected:
    // A plank spanning a gap 2 m up.
    void StartWithPlank() { StartWithProps({Place(PlankPrefab, "Plank", {0, 2, 0})}); }
    Engine::Rigidbody& PlankBody() {
        return *Prop<Engine::Rigidbody>("Plank").GetObject().GetComponent<Engine::Rigidbody>();
    }
    void ShootPlank() {
        FireBullet({0, 4, -2}, {0, 2, 0});
        OnePhysicsStep();
        Step();
    }
};

TEST_F(BulletCollisionActionTest, APlankDropsOnItsThirdBullet) {
    StartWithPlank();
    ShootPlank();
    ShootPlank();
    EXPECT_TRUE(PlankBody().Kinematic);
    StepSeconds(0.5);
    EXPECT_NEAR(PlankBody().GetTransform().Position().y, 2, 1e-4);
    ShootPlank();
    EXPECT_FALSE(PlankBody().Kinematic);
    StepSeconds(0.5);
    EXPECT_LT(PlankBody().GetTransform().Position().y, 1.2f);
}

TEST_F(BulletCollisionActionTest, APlankDropsAtOnceInABlast) {
    StartWithPlank();
    Prop<BridgeRoadBulletCollision>("Plank").ExplosiveBulletCollision(
        {0, 2, 0}, ExplosiveBulletProperties(100, {0, 0, 1}));
    EXPECT_FALSE(PlankBody().Kinematic);
    EXPECT_EQ(Events("PlankDropped").size(), 1u);
}

TEST_F(BulletCollisionActionTest, AShotShovesAPushablePropAwayFromTheHit) {
    StartWithProps({Place("Prefabs/Props/PushableProp", "Cabinet", {0, 0, 0})});
    StepSeconds(0.5);
    const Engine::Vec3 before =
        Prop<OfficePropBulletCollision>("Cabinet").GetTransform().Position();
    FireBullet({0, 0.45f, -4}, {0, 0.45f, 0});
    StepSeconds(0.5);
    const Engine::Vec3 after = Prop<OfficePropBulletCollision>("Cabinet").GetTransform().Position();
    EXPECT_GT(after.z - before.z, 0.05f);
}

TEST_F(BulletCollisionActionTest, ACarDroppedOnAZombieKillsItAndStopsTouchingThatLimb) {
    StartWithProps({Place(ZombiePrefab, "Zombie", {0, 0, 0},
                          RootFields({{"Zombie", {{"MaxHealth", 1000}}}}))});
    Engine::Object& car = app->GetScene().CreateObject("Car", &CurrentLevel()->GetObject());
    car.SetLayer(static_cast<int>(Brisklet::Layer::Car));
    car.GetTransform().SetPosition({0, 3, 0});
    car.AddComponent<Engine::Rigidbody>().Mass = 800;
    Engine::BoxCollider& shell = car.AddComponent<Engine::BoxCollider>();
    shell.Size = {2, 1, 4};
    car.AddComponent<CarBulletCollision>();
    StepSeconds(1);
    EXPECT_FALSE(ZombieNamed("Zombie").IsAlive());
    bool ignoring = false;
    for (const Engine::Collider* limb :
         ZombieNamed("Zombie").GetObject().GetComponentsInChildren<Engine::Collider>(true))
        ignoring = ignoring || Engine::PhysicsWorld::Of(*app).IsIgnoringCollision(shell, *limb);
    EXPECT_TRUE(ignoring);
}

}  // namespace
