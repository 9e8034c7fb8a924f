// Explosive barrels: the blast around each one, the chain reaction between
// them, what else a blast sets off, and the knocks that set a barrel off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/config/Registry.h"
#include "game/world/props/DestructibleObject.h"
#include "game/world/props/Explosive.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/OilStain.h"
#include "game/world/props/RoadBarricade.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

class ExplosiveTest : public PropsFixture {
protected:
    static nlohmann::json ToughZombie(const std::string& name, Engine::Vec3 at) {
        return Place(ZombiePrefab, name, at, RootFields({{"Zombie", {{"MaxHealth", 1000}}}}));
    }
    // A loose box on `layer`, held `height` above the ground at `x`, 0.
    Engine::Object& DropBox(const std::string& name, float x, float height, int layer) {
        Engine::Object& box = app->GetScene().CreateObject(name, &CurrentLevel()->GetObject());
        box.SetLayer(layer);
        box.GetTransform().SetPosition({x, height, 0});
        box.AddComponent<Engine::Rigidbody>().Mass = 30;
        box.AddComponent<Engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
        return box;
    }
};

TEST_F(ExplosiveTest, ShootingOneOfTwoBarrelsSetsOffBothAndEachHurtsWhatIsNearIt) {
    StartWithProps({Place(BarrelPrefab, "BarrelA", {0, 0, 0}),
                    Place(BarrelPrefab, "BarrelB", {1.5f, 0, 0}),
                    ToughZombie("NearA", {-1.5f, 0, 0}), ToughZombie("NearB", {3, 0, 0}),
                    ToughZombie("NearBoth", {0.75f, 0, 1}), ToughZombie("Far", {0, 0, 6})});
    FireBullet({0, 0.5f, -5}, {0, 0.5f, 0});
    OnePhysicsStep();
    Step();

    EXPECT_FALSE(Exists("BarrelA"));
    EXPECT_FALSE(Exists("BarrelB"));
    // 300 a blast, once per barrel whose radius of 2 reaches the zombie.
    EXPECT_EQ(ZombieNamed("NearA").CurrentHealth(), 700);
    EXPECT_EQ(ZombieNamed("NearB").CurrentHealth(), 700);
    EXPECT_EQ(ZombieNamed("NearBoth").CurrentHealth(), 400);
    EXPECT_EQ(ZombieNamed("Far").CurrentHealth(), 1000);
    const auto blasts = Events("ExplosiveExploded");
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_EQ(blasts[0]["object"], "BarrelA");
    EXPECT_EQ(blasts[0]["zombies"], 2);
    EXPECT_EQ(blasts[1]["object"], "BarrelB");
    EXPECT_EQ(blasts[1]["zombies"], 2);
}

TEST_F(ExplosiveTest, AChainThatComesBackRoundSetsEachBarrelOffOnce) {
    // Every barrel within reach of every other: each blast finds the others again.
    std::vector<nlohmann::json> barrels;
    for (int i = 0; i < 8; ++i)
        barrels.push_back(Place(BarrelPrefab, "Barrel" + std::to_string(i),
                                {0.2f * static_cast<float>(i), 0, 0}));
    barrels.push_back(ToughZombie("Zombie", {0.7f, 0, 1}));
    StartWithProps(barrels);
    Explosive& first = Prop<Explosive>("Barrel0");
    first.Explode();
    first.Explode();
    Step();
    EXPECT_EQ(Events("ExplosiveExploded").size(), 8u);
    EXPECT_EQ(ZombieNamed("Zombie").CurrentHealth(), 0);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Exists("Barrel" + std::to_string(i))) << i;
}

TEST_F(ExplosiveTest, ABlastSetsOffThePropsWithinItsRadiusAndSparesThoseBeyond) {
    StartWithProps(
        {Place(BarrelPrefab, "Barrel", {0, 0, 0}), Place(OilStainPrefab, "NearStain", {0, 0, 1.8f}),
         Place(OilStainPrefab, "FarStain", {0, 0, 6}),
         Place(CratePrefab, "NearCrate", {-1.5f, 0, 0}), Place(CratePrefab, "FarCrate", {-6, 0, 0}),
         Place(BarricadePrefab, "Barricade", {0, 0, -1.8f}),
         Place(MoneyBubblePrefab, "NearBubble", {1.5f, 0, 0}),
         Place(MoneyBubblePrefab, "FarBubble", {6, 0, 0}),
         Place(HostagePrefab, "NearHostage", {1, 0, 1}),
         Place(HostagePrefab, "FarHostage", {5, 0, 5})});
    Brisklet::Registry::SetVibrationEnabled(true);
    Prop<Explosive>("Barrel").Explode();

    EXPECT_TRUE(Prop<OilStain>("NearStain").IsFired());
    EXPECT_FALSE(Prop<OilStain>("FarStain").IsFired());
    EXPECT_TRUE(Prop<DestructibleObject>("NearCrate").IsBroken);
    EXPECT_FALSE(Prop<DestructibleObject>("FarCrate").IsBroken);
    // Only the middle block's position lies within 2 of the barrel.
    EXPECT_FALSE(Prop<RoadBarricadeBlock>("Barricade/Block0").IsBroken);
    EXPECT_TRUE(Prop<RoadBarricadeBlock>("Barricade/Block1").IsBroken);
    EXPECT_FALSE(Prop<RoadBarricadeBlock>("Barricade/Block2").IsBroken);
    EXPECT_FALSE(Prop<MoneyBubble>("NearBubble").IsAlive);
    EXPECT_TRUE(Prop<MoneyBubble>("FarBubble").IsAlive);
    EXPECT_FALSE(HostageNamed("NearHostage").IsAlive());
    EXPECT_TRUE(HostageNamed("FarHostage").IsAlive());
    const auto blasts = Events("ExplosiveExploded");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]["hostages"], 1);
    EXPECT_EQ(blasts[0]["zombies"], 0);
    // One pulse for the blast, one for each thing it broke (the crate and the block).
    std::vector<std::string> pulses;
    for (const auto& haptic : Events("Haptic"))
        if (haptic["operation"] != "VibrateKill") pulses.push_back(haptic["operation"]);
    EXPECT_EQ(pulses, (std::vector<std::string>{"VibrateDestructibleBreak",
                                                "VibrateDestructibleBreak", "VibrateBombExplode"}));
}

TEST_F(ExplosiveTest, KnocksInItsFirstSecondAreIgnoredAndAHardOneLaterSetsItOff) {
    StartWithProps({Place(BarrelPrefab, "Barrel", {0, 0, 0})});
    // A body on the zombie layer lands on the barrel well inside its first second.
    Engine::Object& early = DropBox("Early", 0, 1.5f, static_cast<int>(Brisklet::Layer::Zombie));
    StepSeconds(0.7);
    ASSERT_LT(early.GetTransform().Position().y, 1.3f);  // it has landed
    EXPECT_TRUE(Exists("Barrel"));
    app->GetScene().Destroy(early);
    StepSeconds(0.8);
    EXPECT_TRUE(Exists("Barrel"));

    // A body of a layer the barrel does not react to is ignored even later.
    Engine::Object& inert = DropBox("Inert", 0, 1.6f, static_cast<int>(Brisklet::Layer::Ground));
    StepSeconds(0.7);
    EXPECT_TRUE(Exists("Barrel"));
    app->GetScene().Destroy(inert);

    DropBox("Late", 0, 1.6f, static_cast<int>(Brisklet::Layer::Zombie));
    StepSeconds(0.7);
    EXPECT_FALSE(Exists("Barrel"));
    EXPECT_EQ(Events("ExplosiveExploded").size(), 1u);
}

}  // namespace
