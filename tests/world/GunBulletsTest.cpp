// The guns' own bullets against the basic zombie: each gun kills it in its
// own number of body shots.

#include <gtest/gtest.h>

#include <string>

#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"
#include "tests/world/PropsFixture.h"

namespace WorldTest {
namespace {

// Gun only names the test case; Bullet is the prefab that is fired, and Shots is the exact number
// needed to kill.
struct BodyShots {
    const char* Gun;
    const char* Bullet;
    int Shots;
};

class GunBulletsTest : public PropsFixture, public testing::WithParamInterface<BodyShots> {};

// Fires at the torso until the zombie dies, counting shots. For the M4 row it must survive the
// first bullet and fall to the second.
TEST_P(GunBulletsTest, ABasicZombieFallsToTheGunsNumberOfBodyShots) {
    StartWithProps({Place(ZombiePrefab, "Zombie", {0, 0, 0})});
    const ::Zombie& zombie = Prop<::Zombie>("Zombie");
    const Engine::Vec3 torso = Prop<::ZombieLimb>("Zombie/Torso").GetTransform().Position();
    int shots = 0;
    // The limit of ten ends the loop if the bullets miss or do no harm; the zombie is then still
    // alive and the check below fails.
    while (zombie.IsAlive() && shots < 10) {
        FireBullet(torso + Engine::Vec3(0, 0, -6), torso, GetParam().Bullet);
        ++shots;
        // Gives the bullet time to cross the 6 units and do its damage before IsAlive is read
        // again; otherwise extra shots would be counted.
        StepSeconds(0.1);
    }
    EXPECT_FALSE(zombie.IsAlive());
    EXPECT_EQ(shots, GetParam().Shots);
    EXPECT_EQ(Events("ZombieDied").at(0)["headshot"], false);
}

INSTANTIATE_TEST_SUITE_P(Guns, GunBulletsTest,
                         testing::Values(BodyShots{"Sniper", "Prefabs/Bullets/SniperBullet", 1},
                                         BodyShots{"M4", "Prefabs/Bullets/Bullet", 2},
                                         BodyShots{"Minigun", "Prefabs/Bullets/MinigunBullet", 2}),
                         [](const auto& info) { return std::string(info.param.Gun); });

}  // namespace
}  // namespace WorldTest
