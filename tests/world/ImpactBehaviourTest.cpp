// A trigger riding on a moving body strikes the characters it sweeps into and
// pops the money bubbles it touches.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/props/ImpactBehaviour.h"
#include "game/world/props/MoneyBubble.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

class ImpactBehaviourTest : public PropsFixture {};

// The beam starts at z = -3 and covers about 9.6 m in 1.2 seconds at 8 m/s, passing the zombie at
// 0 and the bubble at 4. The bubble is lowered by half a metre to meet a beam travelling at height
// 1.
TEST_F(ImpactBehaviourTest, ASwingingBeamKnocksDownTheZombieAndPopsTheBubbleInItsWay) {
    StartWithProps(
        {Place(ZombiePrefab, "Zombie", {0, 0, 0}, RootFields({{"Zombie", {{"MaxHealth", 1000}}}})),
         Place(MoneyBubblePrefab, "Bubble", {0, -0.5f, 4}),
         Place(ZombiePrefab, "Aside", {3, 0, 0})});
    Engine::Object& beam = app->GetScene().CreateObject("Beam", &CurrentLevel()->GetObject());
    beam.GetTransform().SetPosition({0, 1, -3});
    Engine::Rigidbody& body = beam.AddComponent<Engine::Rigidbody>();
    body.UseGravity = false;
    // The body is on the beam while the trigger and its behaviour are on a child, which moves only
    // because its parent does.
    Engine::Object& edge = app->GetScene().CreateObject("Edge", &beam);
    edge.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    edge.GetComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    edge.AddComponent<ImpactBehaviour>();
    body.SetVelocity({0, 0, 8});
    StepSeconds(1.2);

    // The zombie has 1000 health, so an ordinary small hit would leave it standing.
    EXPECT_FALSE(ZombieNamed("Zombie").IsAlive());
    EXPECT_EQ(Events("ZombieDamaged").front()["source"], "Impact");
    EXPECT_TRUE(ZombieNamed("Aside").IsAlive());
    EXPECT_EQ(Events("MoneyBubbleBroken").size(), 1u);
}

}  // namespace
