// Oil stains: catching fire once, no longer stopping bullets, and burning
// whoever walks in while they burn.

#include <gtest/gtest.h>

#include <optional>

#include "game/world/props/Explosive.h"
#include "game/world/props/OilStain.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

class OilStainTest : public PropsFixture {};

// Both bullets take the same line through the stain to the ground, so the fire is the only
// difference between them. The first has to be stopped by the stain for it to burn.
TEST_F(OilStainTest, AShotSetsItBurningOnceAndLaterBulletsPassThroughToTheGround) {
    StartWithProps({Place(OilStainPrefab, "Stain", {0, 0, 0})});
    FireBullet({0, 3, -1}, {0, 0, 0});
    OnePhysicsStep();
    Step();
    EXPECT_TRUE(Prop<OilStain>("Stain").IsFired());
    // Counted after the first shot, so its own hits are left out and the last event belongs to the
    // second bullet.
    const std::size_t before = Events("BulletHit").size();
    FireBullet({0, 3, -1}, {0, 0, 0});
    OnePhysicsStep();
    Step();
    const auto hits = Events("BulletHit");
    ASSERT_EQ(hits.size(), before + 1);
    EXPECT_EQ(hits.back()["object"], "Ground");
    // Lighting a stain that already burns must do nothing: the trace still holds a single event.
    Prop<OilStain>("Stain").Fire();
    EXPECT_EQ(Events("OilStainFired").size(), 1u);
}

TEST_F(OilStainTest, AZombieWalkingThroughABurningStainDiesTwoToFiveSecondsLater) {
    // Navigation is on here, and the stain at z = 4 lies on the straight way from the zombie to
    // the hostage at z = 9.
    StartWithProps(
        {Place(ZombiePrefab, "Zombie", {0, 0, 0}), Place(OilStainPrefab, "Stain", {0, 0, 4}),
         Place(HostagePrefab, "Hostage", {0, 0, 9})},
        true);
    Prop<OilStain>("Stain").Fire();
    Zombie& zombie = ZombieNamed("Zombie");
    // The stain's trigger begins 1 m before its centre; the zombie's limbs reach
    // a little ahead of its origin.
    std::optional<double> entered;
    // Stops in the frame the zombie dies, so the game time read after the loop is the time of
    // death. The limit of 1200 frames keeps a zombie that never dies from hanging the test.
    for (int frame = 0; frame < 20 * 60 && zombie.IsAlive(); ++frame) {
        Step();
        if (!entered && zombie.GetTransform().Position().z > 2.6f)
            entered = app->GetTime().GameTime();
    }
    ASSERT_TRUE(entered);
    ASSERT_FALSE(zombie.IsAlive());
    const double burned = app->GetTime().GameTime() - *entered;
    // Entry is taken at z = 2.6, a little before the trigger's edge at 3, so the measured time is
    // not exact. Half a second of slack on each side accepts 1.5 to 5.5 seconds.
    EXPECT_GE(burned, 2.0 - 0.5);
    EXPECT_LE(burned, 5.0 + 0.5);
    EXPECT_EQ(Events("ZombieDamaged").back()["source"], "Fire");
    EXPECT_TRUE(HostageNamed("Hostage").IsAlive());
}

TEST_F(OilStainTest, AStainThatIsNotBurningLetsWalkersThroughUnharmed) {
    StartWithProps(
        {Place(ZombiePrefab, "Zombie", {0, 0, 0}), Place(OilStainPrefab, "Stain", {0, 0, 4}),
         Place(HostagePrefab, "Hostage", {0, 0, 9})},
        true);
    StepSeconds(9);
    EXPECT_TRUE(ZombieNamed("Zombie").IsAlive());
    // Being alive proves nothing unless the zombie really crossed, so it must also have got more
    // than 1 m past the stain's centre at z = 4.
    EXPECT_GT(ZombieNamed("Zombie").GetTransform().Position().z, 5);
}

TEST_F(OilStainTest, ABurningStainSetsOffABarrelPushedIntoIt) {
    // IsFireStart has the stain burning from the start, with no shot and no call to Fire(). The
    // barrel waits 4 m away, and the first checks show that a burning stain leaves it alone at
    // that distance.
    StartWithProps({Place(OilStainPrefab, "Stain", {0, 0, 0},
                          RootFields({{"OilStain", {{"IsFireStart", true}}}})),
                    Place(BarrelPrefab, "Barrel", {4, 0, 0})});
    Step();
    EXPECT_TRUE(Prop<OilStain>("Stain").IsFired());
    EXPECT_TRUE(Exists("Barrel"));
    // Moved by hand into the flames; the short wait after it gives the physics time to notice the
    // overlap.
    Prop<Explosive>("Barrel").GetTransform().SetPosition({0.5f, 0, 0});
    StepSeconds(0.1);
    EXPECT_FALSE(Exists("Barrel"));
}

}  // namespace
