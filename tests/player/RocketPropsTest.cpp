// The shipped rocket's blast among the shipped props: each kind within reach
// takes the blast through its own receiver, and those beyond are left alone.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/world/props/DestructibleObject.h"
#include "game/world/props/OilStain.h"
#include "game/world/props/RoadBarricade.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

// Places shipped props around the ground's centre, fires one rocket at it and reads the outcome
// from the props and the trace. Each test starts with its props, calls FireRocket and then
// StepUntilExploded, and only then checks what broke, burnt, went off or vanished. Distances from
// the centre decide what is expected.
class RocketPropsTest : public PropsFixture {
protected:
    // The shipped rocket, fired from above and behind at the ground's centre
    // (radius 2.5 around the impact), past everything placed.
    Engine::Handle<Engine::Object> FireRocket() {
        // 5 units from the origin, and the rotation looks along the reverse of this vector,
        // straight at the centre.
        const Engine::Vec3 from{0, 3, -4};
        auto* resources = app->FindModule<Engine::Resources>();
        return &Engine::Instantiate(app->GetScene(),
                                    *resources->LoadTemplate("Prefabs/Bullets/Rocket"), from,
                                    Engine::LookRotation(glm::normalize(-from)));
    }
    void StepUntilExploded() {
        // Gives up after 60 frames, and the check below then fails instead of looping for ever.
        for (int i = 0; i < 60 && Events("RocketExploded").empty(); ++i) Step();
        ASSERT_EQ(Events("RocketExploded").size(), 1u);
        Step();
    }
};

TEST_F(RocketPropsTest, EveryKindOfPropWithinTheBlastTakesItAndThoseBeyondDoNot) {
    // The near props stand about 1.6 from the impact (1.5 across, 0.5 along) and the barricade 2,
    // inside the radius of 2.5; the far ones are 8 or 9 away.
    StartWithProps({Place(CratePrefab, "NearCrate", {-1.5f, 0, 0.5f}),
                    Place(CratePrefab, "FarCrate", {-8, 0, 0}),
                    Place(OilStainPrefab, "NearStain", {1.5f, 0, 0.5f}),
                    Place(OilStainPrefab, "FarStain", {8, 0, 0}),
                    Place(BarricadePrefab, "Barricade", {0, 0, 2}),
                    Place(BarricadePrefab, "FarBarricade", {0, 0, 9})});
    FireRocket();
    StepUntilExploded();
    EXPECT_TRUE(Prop<DestructibleObject>("NearCrate").IsBroken);
    EXPECT_FALSE(Prop<DestructibleObject>("FarCrate").IsBroken);
    EXPECT_TRUE(Prop<OilStain>("NearStain").IsFired());
    EXPECT_FALSE(Prop<OilStain>("FarStain").IsFired());
    EXPECT_TRUE(Prop<RoadBarricadeBlock>("Barricade/Block1").IsBroken);
    EXPECT_FALSE(Prop<RoadBarricadeBlock>("FarBarricade/Block1").IsBroken);
}

TEST_F(RocketPropsTest, ABarrelWithinTheBlastGoesOff) {
    StartWithProps({Place(BarrelPrefab, "Barrel", {1.5f, 0, 0.5f})});
    FireRocket();
    StepUntilExploded();
    const auto blasts = Events("ExplosiveExploded");
    // Stops here if the count is wrong, since the next line indexes the first event.
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]["object"], "Barrel");
    EXPECT_FALSE(Exists("Barrel"));
}

TEST_F(RocketPropsTest, ABubbleWithinTheBlastPopsAndTakesTheSpentRocketWithIt) {
    // About 2.1 from the impact, so within reach, and 1.5 to the side of the flight line.
    StartWithProps({Place(MoneyBubblePrefab, "Bubble", {1.5f, 0, -1.5f})});
    const auto rocket = FireRocket();
    StepUntilExploded();
    EXPECT_EQ(Events("MoneyBubbleBroken").size(), 1u);
    EXPECT_FALSE(Exists("Bubble"));
    // The handle turns false once its object is gone.
    EXPECT_FALSE(rocket);
}

// The counterpart of the test above: with the bubble 8 away the same shot leaves the rocket in the
// scene, so its removal there comes from the bubble.
TEST_F(RocketPropsTest, WithoutABubbleTheSpentRocketStays) {
    StartWithProps({Place(MoneyBubblePrefab, "Bubble", {8, 0, 0})});
    const auto rocket = FireRocket();
    StepUntilExploded();
    EXPECT_TRUE(Exists("Bubble"));
    EXPECT_TRUE(rocket);
}

}  // namespace
