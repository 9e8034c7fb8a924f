// What a shipped bullet does to the shipped characters' bodies: a killing
// bullet throws the part it struck, a hostage's parts take bullets as the
// hostage, and a dead hostage lets later shots through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "tests/world/PropsFixture.h"

namespace WorldTest {
namespace {

class BulletStrikeTest : public PropsFixture {
protected:
    Engine::Vec3 PositionOf(const std::string& path) {
        return Prop<Engine::Rigidbody>(path).GetTransform().Position();
    }
    std::vector<std::string> HitObjects() {
        std::vector<std::string> names;
        for (const auto& hit : Events("BulletHit")) names.push_back(hit["object"]);
        return names;
    }
};

TEST_F(BulletStrikeTest, AKillingBulletThrowsTheZombiesPartItStruck) {
    StartWithProps({Place(ZombiePrefab, "Zombie", {0, 0, 0})});
    const Engine::Vec3 torso = PositionOf("Zombie/Torso");
    FireBullet(torso + Engine::Vec3(0, 0.3f, -6), torso + Engine::Vec3(0, 0.3f, 0),
               "Prefabs/Bullets/SniperBullet");
    StepSeconds(0.2);
    ASSERT_FALSE(Prop<Zombie>("Zombie").IsAlive());
    // Thrown along the shot (and up), not dropped where it stood.
    EXPECT_GT(PositionOf("Zombie/Torso").z - torso.z, 0.5f);
}

TEST_F(BulletStrikeTest, AKillingBulletThrowsTheHostagesPartItStruckUpAndAway) {
    StartWithProps({Place(HostagePrefab, "Hostage", {0, 0, 0},
                          RootFields({{"Hostage", {{"MaxHealth", 10}}}}))});
    const Engine::Vec3 torso = PositionOf("Hostage/Torso");
    FireBullet(torso + Engine::Vec3(0, 0.3f, -6), torso + Engine::Vec3(0, 0.3f, 0));
    StepSeconds(0.15);
    ASSERT_FALSE(Prop<Hostage>("Hostage").IsAlive());
    const Engine::Vec3 moved = PositionOf("Hostage/Torso") - torso;
    EXPECT_GT(moved.y, 0.3f);
    EXPECT_GT(moved.z, 0.3f);
}

TEST_F(BulletStrikeTest, AHostagesArmStruckFirstHurtsTheHostage) {
    StartWithProps({Place(HostagePrefab, "Hostage", {0, 0, 0})});
    // Past the shell, grazing the right arm, which stands a little out of it.
    FireBullet({0.342f, 1.1f, -6}, {0.342f, 1.1f, 0});
    StepSeconds(0.1);
    ASSERT_FALSE(HitObjects().empty());
    EXPECT_EQ(HitObjects().front(), "ArmRight");
    EXPECT_EQ(Prop<Hostage>("Hostage").CurrentHealth(), 45);
}

TEST_F(BulletStrikeTest, ADeadHostageLetsLaterShotsThroughToWhatStandsBehind) {
    StartWithProps(
        {Place(HostagePrefab, "Hostage", {0, 0, 0}), Box("Wall", {0, 1, 3}, {4, 2, 0.2f})});
    Hostage& hostage = Prop<Hostage>("Hostage");
    hostage.ExplosionDamage(1000, 0, 1, {0, 0, 0});  // dead where it stood
    ASSERT_FALSE(hostage.IsAlive());
    StepSeconds(0.5);
    for (float height : {0.3f, 0.9f, 1.3f, 1.6f}) FireBullet({0, height, -6}, {0, height, 0});
    StepSeconds(0.1);
    EXPECT_EQ(HitObjects(), (std::vector<std::string>(4, "Wall")));
    EXPECT_EQ(Events("HostageDamaged").size(), 1u);  // the blast only
}

}  // namespace
}  // namespace WorldTest
