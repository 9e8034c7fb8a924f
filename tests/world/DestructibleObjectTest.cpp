// Breakable objects: breaking once, showing their pieces with a kick, and
// clearing leftovers later only while the object is still there.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/world/props/DestructibleObject.h"
#include "tests/world/PropsFixture.h"

namespace {

using namespace WorldTest;

class DestructibleObjectTest : public PropsFixture {};

TEST_F(DestructibleObjectTest, AShotCrateShattersOnceIntoMovingPiecesThatAreClearedLater) {
    StartWithProps({Place(CratePrefab, "Crate", {0, 0, 0})});
    DestructibleObject& crate = Prop<DestructibleObject>("Crate");
    int reports = 0;
    auto subscription = crate.OnBroken.Subscribe([&](DestructibleObject&) { ++reports; });
    FireBullet({0, 0.5f, -4}, {0, 0.5f, 0});
    OnePhysicsStep();
    Step();

    EXPECT_TRUE(crate.IsBroken);
    EXPECT_FALSE(Exists("Crate/Intact"));
    ASSERT_TRUE(Exists("Crate/Pieces"));
    Engine::Object& pieces = *crate.GetObject().Find("Pieces");
    EXPECT_TRUE(pieces.ActiveInHierarchy());
    // Shoved along the shot.
    float along = 0;
    for (const Engine::Rigidbody* body : pieces.GetComponentsInChildren<Engine::Rigidbody>())
        along += body->Velocity().z;
    EXPECT_GT(along, 0);

    crate.Break({0, 0.5f, 0}, {0, 0, 1});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Events("PropBroken").size(), 1u);
    StepSeconds(2.5);
    EXPECT_TRUE(Exists("Crate/Pieces"));
    StepSeconds(1);
    EXPECT_FALSE(Exists("Crate/Pieces"));
}

TEST_F(DestructibleObjectTest, TheDelayedClearingDoesNothingOnceTheObjectItselfIsGone) {
    StartWithProps(
        {Place(CratePrefab, "Crate", {0, 0, 0}), Place(CratePrefab, "Other", {3, 0, 0})});
    DestructibleObject& crate = Prop<DestructibleObject>("Crate");
    crate.DestroySelf = true;
    // A leftover elsewhere in the level, to be cleared with the crate's pieces.
    crate.DelayedDestroyOnBreakObjects.emplace_back(CurrentLevel()->GetObject().Find("Other"));
    crate.Break({0, 0.5f, 0}, {0, 0, 1});
    Step();
    EXPECT_FALSE(Exists("Crate"));
    StepSeconds(4);
    EXPECT_TRUE(Exists("Other"));
}

}  // namespace
