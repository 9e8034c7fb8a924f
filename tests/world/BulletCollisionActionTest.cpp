// The simple reactive props: planks that drop, props that are shoved, and
// parked cars that kill the zombies that run into them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/props/BarrelBulletCollision.h"
#include "game/world/props/BridgeRoadBulletCollision.h"
#include "game/world/props/CarBulletCollision.h"
#include "game/world/props/CarExplosiveBulletCollision.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/OfficeCeilingPropBulletCollision.h"
#include "game/world/props/OfficeExplosivePropBulletCollision.h"
#include "game/world/props/OfficePropBulletCollision.h"
#include "game/world/props/WedgeBulletCollisionAction.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

// Shared by the tests in which bullets, blasts or falling cars act on a prop. The parameterized
// fixtures below build on it for its access to the level.
class BulletCollisionActionTest : public PropsFixture {
protected:
    // A plank spanning a gap 2 m up.
    void StartWithPlank() { StartWithProps({Place(PlankPrefab, "Plank", {0, 2, 0})}); }
    Engine::Rigidbody& PlankBody() {
        return *Prop<Engine::Rigidbody>("Plank").GetObject().GetComponent<Engine::Rigidbody>();
    }
    // Fires down at the plank's middle, then runs a physics step and a frame so that this shot is
    // dealt with before the next one.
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
    // Half a second with two hits taken shows that the plank really holds, beyond the flag being
    // set.
    StepSeconds(0.5);
    EXPECT_NEAR(PlankBody().GetTransform().Position().y, 2, 1e-4);
    ShootPlank();
    EXPECT_FALSE(PlankBody().Kinematic);
    StepSeconds(0.5);
    // Under ordinary gravity of 9.81 a free fall of half a second covers about 1.2, which takes
    // the plank from 2 to roughly 0.8.
    EXPECT_LT(PlankBody().GetTransform().Position().y, 1.2f);
}

TEST_F(BulletCollisionActionTest, APlankDropsAtOnceInABlast) {
    StartWithPlank();
    // Calls the handler directly, without a projectile, and checks right after it: the drop must
    // happen within the call, not in a later step.
    Prop<BridgeRoadBulletCollision>("Plank").ExplosiveBulletCollision(
        {0, 2, 0}, ExplosiveBulletProperties(100, {0, 0, 1}));
    EXPECT_FALSE(PlankBody().Kinematic);
    EXPECT_EQ(Events("PlankDropped").size(), 1u);
}

TEST_F(BulletCollisionActionTest, AShotShovesAPushablePropAwayFromTheHit) {
    StartWithProps({Place("Prefabs/Props/PushableProp", "Cabinet", {0, 0, 0})});
    // Lets the cabinet settle, so that the distance measured below comes from the shot alone.
    StepSeconds(0.5);
    const Engine::Vec3 before =
        Prop<OfficePropBulletCollision>("Cabinet").GetTransform().Position();
    FireBullet({0, 0.45f, -4}, {0, 0.45f, 0});
    StepSeconds(0.5);
    const Engine::Vec3 after = Prop<OfficePropBulletCollision>("Cabinet").GetTransform().Position();
    // The bullet flies along +z, so being pushed away from the hit shows as a larger z.
    EXPECT_GT(after.z - before.z, 0.05f);
}

TEST_F(BulletCollisionActionTest, ACarDroppedOnAZombieKillsItAndStopsTouchingThatLimb) {
    // A health of 1000 is ten times the default that ContentRulesTest.cpp expects, so a light
    // knock would not explain the death.
    StartWithProps({Place(ZombiePrefab, "Zombie", {0, 0, 0},
                          RootFields({{"Zombie", {{"MaxHealth", 1000}}}}))});
    // The car is assembled by hand and starts 3 up with nothing beneath it but the zombie, so its
    // own fall brings about the contact.
    Engine::Object& car = app->GetScene().CreateObject("Car", &CurrentLevel()->GetObject());
    car.SetLayer(static_cast<int>(Brisklet::Layer::Car));
    car.GetTransform().SetPosition({0, 3, 0});
    car.AddComponent<Engine::Rigidbody>().Mass = 800;
    Engine::BoxCollider& shell = car.AddComponent<Engine::BoxCollider>();
    shell.SetSize({2, 1, 4});
    car.AddComponent<CarBulletCollision>();
    StepSeconds(1);
    EXPECT_FALSE(ZombieNamed("Zombie").IsAlive());
    // One ignored limb is enough, because the test does not fix which limb the car touches first.
    bool ignoring = false;
    for (const Engine::Collider* limb :
         ZombieNamed("Zombie").GetObject().GetComponentsInChildren<Engine::Collider>(true))
        ignoring = ignoring || Engine::PhysicsWorld::Of(*app).IsIgnoringCollision(shell, *limb);
    EXPECT_TRUE(ignoring);
}

// How a prop meets a projectile in the cases below.
enum class Struck { Bullet, Blast };

// Calls the prop's bullet or blast handler directly, with the prop's own position as the point and
// +z as the direction. No projectile flies and no physics step is needed, so the effects can be
// checked at once.
void Strike(BulletCollisionAction& prop, Struck struck) {
    if (struck == Struck::Bullet) {
        Engine::RaycastHit hit;
        hit.Point = prop.GetTransform().Position();
        prop.BulletCollision(hit, BulletProperties({0, 0, 1}));
    } else {
        prop.ExplosiveBulletCollision(prop.GetTransform().Position(),
                                      ExplosiveBulletProperties(50, {0, 0, 1}));
    }
}

struct EffectCase {
    const char* Name;
    // Attaches the prop under test to the given object, hands it the effect and returns it as the
    // common base, so one test body serves several prop types.
    std::function<BulletCollisionAction&(Engine::Object&, const Engine::TemplateRef&)> Add;
    std::vector<Struck> Hits;
    int Effects;
};

class PropEffectTest : public BulletCollisionActionTest,
                       public ::testing::WithParamInterface<EffectCase> {};

TEST_P(PropEffectTest, SpawnsItsFlameOnlyWhenAndAsOftenAsItsKindDoes) {
    StartWithProps({});
    Engine::Object& object = app->GetScene().CreateObject("Prop", &CurrentLevel()->GetObject());
    object.AddComponent<Engine::Rigidbody>().UseGravity = false;
    Engine::TemplateRef effect{
        "Prefabs/Effects/FlameImpact",
        app->FindModule<Engine::Resources>()->LoadTemplate("Prefabs/Effects/FlameImpact")};
    BulletCollisionAction& prop = GetParam().Add(object, effect);
    for (Struck struck : GetParam().Hits) Strike(prop, struck);
    // Spawned effects are found by name among the level's direct children. No frame runs between
    // the strikes and this count, so effects that clear themselves away over time are still there.
    int effects = 0;
    for (const Engine::Object* child : CurrentLevel()->GetObject().Children())
        effects += child->Name() == "FlameImpact";
    EXPECT_EQ(effects, GetParam().Effects);
}

// Fits EffectCase::Add for a prop type that derives from BulletCollisionAction and has an
// ExplosiveParticle field. The effect is set before the prop is returned, hence before the first
// strike.
template <class T>
BulletCollisionAction& WithEffect(Engine::Object& object, const Engine::TemplateRef& effect) {
    T& prop = object.AddComponent<T>();
    prop.ExplosiveParticle = effect;
    return prop;
}

// A barrel flames for either kind of hit, but once in all: three strikes still give 1. The office
// prop answers only bullets and the explosive car only blasts, and a second hit adds nothing to
// either.
INSTANTIATE_TEST_SUITE_P(
    Props, PropEffectTest,
    ::testing::Values(
        EffectCase{"BarrelShotThenBlasted",
                   WithEffect<BarrelBulletCollision>,
                   {Struck::Bullet, Struck::Blast, Struck::Bullet},
                   1},
        EffectCase{"BarrelBlasted", WithEffect<BarrelBulletCollision>, {Struck::Blast}, 1},
        EffectCase{"OfficeExplosivePropShotTwice",
                   WithEffect<OfficeExplosivePropBulletCollision>,
                   {Struck::Bullet, Struck::Bullet},
                   1},
        EffectCase{"OfficeExplosivePropBlasted",
                   WithEffect<OfficeExplosivePropBulletCollision>,
                   {Struck::Blast},
                   0},
        EffectCase{
            "ExplosiveCarShot", WithEffect<CarExplosiveBulletCollision>, {Struck::Bullet}, 0},
        EffectCase{"ExplosiveCarBlastedTwice",
                   WithEffect<CarExplosiveBulletCollision>,
                   {Struck::Blast, Struck::Blast},
                   1}),
    [](const auto& entry) { return std::string(entry.param.Name); });

struct DropCase {
    const char* Name;
    Struck How;
};

class HeldPropTest : public BulletCollisionActionTest,
                     public ::testing::WithParamInterface<DropCase> {
protected:
    // Makes an object that hangs in the air at height 3, because a kinematic body ignores gravity.
    // Without a parent given, it goes directly under the level.
    Engine::Object& Held(const std::string& name, Engine::Object* parent) {
        Engine::Object& object =
            app->GetScene().CreateObject(name, parent ? parent : &CurrentLevel()->GetObject());
        object.GetTransform().SetPosition({0, 3, 0});
        object.AddComponent<Engine::Rigidbody>().Kinematic = true;
        return object;
    }
};

TEST_P(HeldPropTest, ACeilingPropDrops) {
    StartWithProps({});
    Engine::Object& lamp = Held("Lamp", nullptr);
    Strike(lamp.AddComponent<OfficeCeilingPropBulletCollision>(), GetParam().How);
    // Clearing the kinematic flag is what lets the lamp fall, so the test need not wait for the
    // fall itself.
    EXPECT_FALSE(lamp.GetComponent<Engine::Rigidbody>()->Kinematic);
}

TEST_P(HeldPropTest, AWedgeBreaksItsObjectAndLetsItsTargetFall) {
    StartWithProps({Place(CratePrefab, "Crate", {0, 0, 0})});
    Engine::Object& shelf = Held("Shelf", nullptr);
    // The wedge sits below the crate's intact half, so its hit has to find the breakable object
    // further up the hierarchy. The lookup must come before the strike, since breaking a crate
    // removes that child.
    Engine::Object& wedge =
        app->GetScene().CreateObject("Wedge", CurrentLevel()->GetObject().Find("Crate/Intact"));
    auto& action = wedge.AddComponent<WedgeBulletCollisionAction>();
    // The shelf is not part of the crate, so it is freed only through this reference.
    action.TargetRigidbody = shelf.GetComponent<Engine::Rigidbody>();
    Strike(action, GetParam().How);
    // The wedge can go together with the intact half, so the checks read the crate and the shelf
    // and leave the wedge alone.
    EXPECT_TRUE(Prop<DestructibleObject>("Crate").IsBroken);
    EXPECT_FALSE(shelf.GetComponent<Engine::Rigidbody>()->Kinematic);
}

INSTANTIATE_TEST_SUITE_P(Hits, HeldPropTest,
                         ::testing::Values(DropCase{"Bullet", Struck::Bullet},
                                           DropCase{"Blast", Struck::Blast}),
                         [](const auto& entry) { return std::string(entry.param.Name); });

}  // namespace
