// Reactions only to be seen: a hostage cowers from a zombie near it and
// flinches when bitten, a zombie lunges when it bites; the meshes move, the
// limbs that shots and physics meet stay where the animation put them.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/world/HostageReactions.h"
#include "game/world/ZombieLunge.h"
#include "tests/world/WorldFixture.h"

namespace {

using Engine::Vec3;
using WorldTest::WorldFixture;

class BodyLanguageTest : public WorldFixture {
protected:
    Engine::Object& Part(const std::string& character, const std::string& path) {
        Engine::Object* found = CurrentLevel()->GetObject().Find(character + "/" + path);
        EXPECT_NE(found, nullptr) << character << "/" << path;
        return *found;
    }
    // Where a part is, seen from its character's root.
    Vec3 FromRoot(const std::string& character, const std::string& path) {
        const Engine::Transform& root = Part(character, "").GetTransform();
        return glm::inverse(root.Rotation()) *
               (Part(character, path).GetTransform().Position() - root.Position());
    }
    // A still zombie in front of each of two hostages, one of them with
    // nothing to react to (no cower radius, no flinch).
    void TwoHostagesFacingZombies(float distance) {
        const nlohmann::json still = {{"NavAgent", {{"Speed", 0}}}};
        StartLevel(
            {Place("Prefabs/Hostage", "Reacting", {-6, 0, 0}),
             Place("Prefabs/Hostage", "Plain", {6, 0, 0},
                   RootFields({{"HostageReactions", {{"CowerRadius", 0}, {"FlinchSeconds", 0}}}})),
             Place("Prefabs/Zombies/ZombieBasic", "ZombieA", {-6, 0, distance}, RootFields(still)),
             Place("Prefabs/Zombies/ZombieBasic", "ZombieB", {6, 0, distance}, RootFields(still))});
    }
    // A hostage that outlasts many bites and a zombie biting it.
    void HostageAndBitingZombie() {
        StartLevel({Place("Prefabs/Hostage", "Hostage", {0, 0, 0},
                          RootFields({{"Hostage", {{"MaxHealth", 1000}}}})),
                    Place("Prefabs/Zombies/ZombieBasic", "Zombie", {0, 0, 0.45f},
                          RootFields({{"Zombie", {{"AttackCooldown", 1}}}}))});
    }
    void ExpectLimbsAlike(const std::string& a, const std::string& b) {
        for (const char* limb : {"Torso", "Head", "ArmLeft", "ArmRight", "LegLeft"}) {
            const Vec3 offset = FromRoot(a, limb) - FromRoot(b, limb);
            EXPECT_LT(glm::length(offset), 1e-4f) << limb;
        }
    }
};

TEST_F(BodyLanguageTest, AHostageCowersFromANearZombieWithItsLimbsWhereTheAnimationPutsThem) {
    TwoHostagesFacingZombies(2);
    StepSeconds(1);
    auto& reactions = *Part("Reacting", "").GetComponent<HostageReactions>();
    EXPECT_FLOAT_EQ(reactions.Cower(), 1);
    // Bent over: the face lower than the plain hostage's, the limbs alike.
    EXPECT_LT(FromRoot("Reacting", "Head/Skin").y, FromRoot("Plain", "Head/Skin").y - 0.1f);
    ExpectLimbsAlike("Reacting", "Plain");
}

TEST_F(BodyLanguageTest, AHostageStandsUprightWithNoZombieNear) {
    TwoHostagesFacingZombies(9);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Part("Reacting", "").GetComponent<HostageReactions>()->Cower(), 0);
    for (const char* mesh : {"Head/Skin", "Torso/Skin", "ArmLeft/Skin"})
        EXPECT_LT(glm::length(FromRoot("Reacting", mesh) - FromRoot("Plain", mesh)), 1e-4f) << mesh;
}

TEST_F(BodyLanguageTest, ABiteMakesTheZombieLungeAndTheHostageFlinchThenBothSettle) {
    HostageAndBitingZombie();
    auto& lunge = *Part("Zombie", "").GetComponent<ZombieLunge>();
    auto& reactions = *Part("Hostage", "").GetComponent<HostageReactions>();
    bool bitten = false;
    const Engine::Subscription bite =
        ZombieNamed("Zombie").OnBite.Subscribe([&](Zombie&, Hostage&) { bitten = true; });
    for (int frame = 0; frame < 4 * 60 && !bitten; ++frame) Step();
    ASSERT_TRUE(bitten);
    Step(12);  // a fifth of a second: into the lunge
    EXPECT_GT(lunge.LungeLeft(), 0);
    EXPECT_GT(reactions.FlinchLeft(), 0);
    const Vec3 torso = FromRoot("Zombie", "Torso/Skin") - FromRoot("Zombie", "Torso");
    EXPECT_GT(torso.z, 0.15f);  // thrown forward of its limb
    StepSeconds(0.6);
    EXPECT_EQ(lunge.LungeLeft(), 0);
    EXPECT_EQ(reactions.FlinchLeft(), 0);
    const Vec3 rest = FromRoot("Zombie", "Torso/Skin") - FromRoot("Zombie", "Torso");
    EXPECT_LT(glm::length(rest - Vec3(0, 0.3f, 0)), 1e-3f);
}

TEST_F(BodyLanguageTest, AnAnimatorSwitchedOffMidLungeSettlesTheZombieAtOnce) {
    HostageAndBitingZombie();
    auto& lunge = *Part("Zombie", "").GetComponent<ZombieLunge>();
    for (int frame = 0; frame < 4 * 60 && lunge.LungeLeft() <= 0; ++frame) Step();
    Step(6);
    ASSERT_GT(lunge.LungeLeft(), 0);
    // Whoever takes the body over (a rag doll) switches the animator off.
    Part("Zombie", "").GetComponent<Engine::Animator>()->SetEnabled(false);
    Step();
    EXPECT_EQ(lunge.LungeLeft(), 0);
}

TEST_F(BodyLanguageTest, ADeadHostageIsLeftToItsRagDoll) {
    TwoHostagesFacingZombies(2);
    StepSeconds(1);
    Hostage& hostage = HostageNamed("Reacting");
    hostage.ZombieDamage(hostage.CurrentHealth(), Part("ZombieA", "").GetTransform().Position());
    Step();
    EXPECT_FALSE(hostage.IsAlive());
    EXPECT_FLOAT_EQ(Part("Reacting", "").GetComponent<HostageReactions>()->Cower(), 0);
    const Engine::Transform& skin = Part("Reacting", "Head/Skin").GetTransform();
    EXPECT_LT(glm::length(skin.LocalPosition() - Vec3(0, 0.15f, 0)), 1e-5f);
}

}  // namespace
