// Road barricades: blocks knocked out one by one, the barricade reporting once
// when the last falls, fallen blocks pushed about again, and the navigation
// rebuilt round a fallen barricade.

#include <gtest/gtest.h>

#include <functional>

#include "engine/nav/NavSurface.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/world/props/RoadBarricade.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

// One way of damaging a block: Hit takes the block, the point struck and the direction. Each
// TEST_P below runs once for every case, so bullets and blasts are held to the same rules.
struct DamageCase {
    const char* Name;
    std::function<void(RoadBarricadeBlock&, Engine::Vec3, Engine::Vec3)> Hit;
};

class BarricadeTest : public PropsFixture, public ::testing::WithParamInterface<DamageCase> {
protected:
    RoadBarricadeBlock& Block(int i) {
        // Looked up afresh by its path on each call, so a level with the barricade must have been
        // started first.
        return Prop<RoadBarricadeBlock>("Barricade/Block" + std::to_string(i));
    }
    // Aims half a unit above where the block is now, along +z, so a block that has already fallen
    // is struck where it lies.
    void HitBlock(int i) {
        GetParam().Hit(Block(i), Block(i).GetTransform().Position() + Engine::Vec3(0, 0.5f, 0),
                       {0, 0, 1});
    }
    Engine::Rigidbody& BodyOf(int i) {
        return *Block(i).GetObject().GetComponent<Engine::Rigidbody>();
    }
};

TEST_P(BarricadeTest, ReportsBrokenOnItsThirdBlockOnly) {
    StartWithProps({Place(BarricadePrefab, "Barricade", {0, 0, 0})});
    RoadBarricade& barricade = Prop<RoadBarricade>("Barricade");
    int reports = 0;
    auto subscription = barricade.OnBroken.Subscribe([&](RoadBarricade&) { ++reports; });
    for (int i = 0; i < 3; ++i) {
        // Asked before each hit, so the barricade must still count as standing with two of its
        // three blocks down.
        EXPECT_FALSE(barricade.IsBroken) << i;
        HitBlock(i);
        EXPECT_TRUE(Block(i).IsBroken);
        EXPECT_FALSE(BodyOf(i).Kinematic);
    }
    EXPECT_TRUE(barricade.IsBroken);
    // A further hit on a fallen block must not report again; both the subscriber's count and the
    // event log are checked for that.
    HitBlock(1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Events("BarricadeBroken").size(), 1u);
}

TEST_P(BarricadeTest, HittingAFallenBlockPushesEveryFallenBlockAgainButNoStandingOne) {
    StartWithProps({Place(BarricadePrefab, "Barricade", {0, 0, 0})});
    HitBlock(0);
    HitBlock(1);
    // Let the fallen blocks come to rest.
    StepSeconds(3);
    // Nearly at rest, so the speeds above 1 expected further down can only come from the next hit
    // and not from the first fall.
    ASSERT_LT(glm::length(BodyOf(0).Velocity()), 0.1f);
    ASSERT_LT(glm::length(BodyOf(1).Velocity()), 0.1f);
    const Engine::Vec3 standing = Block(2).GetTransform().Position();

    // From between the two fallen blocks, within the push's reach of both.
    const Engine::Vec3 a = BodyOf(0).WorldCenterOfMass(), b = BodyOf(1).WorldCenterOfMass();
    // Less than 3.5 apart puts the midpoint less than 1.75 from either block's centre of mass.
    ASSERT_LT(glm::distance(a, b), 3.5f);
    const Engine::Vec3 direction(0, 0, 1);
    GetParam().Hit(Block(1), (a + b) * 0.5f + direction * RoadBarricadeBlock::PushSetBack,
                   direction);
    // A single step, so the speeds are read before friction and contacts can slow the blocks.
    OnePhysicsStep();
    EXPECT_GT(glm::length(BodyOf(0).Velocity()), 1.0f);
    EXPECT_GT(glm::length(BodyOf(1).Velocity()), 1.0f);
    EXPECT_TRUE(BodyOf(2).Kinematic);
    EXPECT_EQ(Block(2).GetTransform().Position(), standing);
    EXPECT_FALSE(Prop<RoadBarricade>("Barricade").IsBroken);
}

TEST_P(BarricadeTest, AFallenBarricadeHasTheNavigationRebuiltOnceItsBlocksHaveSettled) {
    StartWithProps({Place(BarricadePrefab, "Barricade", {0, 0, 4})}, true);
    const Engine::NavSurface* surface = Game().NavigationSurface.Get();
    ASSERT_NE(surface, nullptr);
    // The key serves as the mesh's fingerprint: unchanged means no rebuild yet, different means a
    // new mesh. Zero is ruled out first, so that there is a real key to compare with.
    const uint64_t standing = surface->MeshKey();
    ASSERT_NE(standing, 0u);
    for (int i = 0; i < 3; ++i) HitBlock(i);
    StepSeconds(1);
    // One second after the last hit nothing may have been rebuilt; after two there must be exactly
    // one rebuild for all three blocks.
    EXPECT_TRUE(Events("NavigationRebuilt").empty());
    EXPECT_EQ(surface->MeshKey(), standing);
    StepSeconds(1);
    const auto rebuilt = Events("NavigationRebuilt");
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(rebuilt[0]["object"], "Barricade");
    // Made of the blocks where they lie now.
    EXPECT_NE(surface->MeshKey(), standing);
}

// The last argument names each run after its case, as in ReportsBrokenOnItsThirdBlockOnly/Bullet.
// GoogleTest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Hits, BarricadeTest,
    ::testing::Values(DamageCase{"Bullet", [](RoadBarricadeBlock& b, Engine::Vec3 p,
                                              Engine::Vec3 d) { b.BulletDamage(p, d); }},
                      DamageCase{"Blast", [](RoadBarricadeBlock& b, Engine::Vec3 p,
                                             Engine::Vec3 d) { b.ExplosionDamage(p, d); }}),
    [](const auto& entry) { return std::string(entry.param.Name); });

}  // namespace
