// The shipped truck: tyres shot to the rim and off, cargo knocked loose, dents,
// leaving the road, and the stop that throws the riders off dead.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/mesh/DeformableMesh.h"
#include "engine/physics/Vehicle.h"
#include "game/world/trucks/TruckBreakable.h"
#include "tests/world/TruckFixture.h"

namespace {

using namespace WorldTest;

// The trucks drive along +z, so these are the sides of the truck as unit vectors. ShootAt starts
// the ray 20 m out along the vector and fires back against it: a shot from Left travels towards
// +x.
const Engine::Vec3 Left{-1, 0, 0}, Right{1, 0, 0}, Behind{0, 0, -1};

class TruckTest : public TruckFixture {
protected:
    // Truck and ghost are placed at the same point. The ghost is named after its truck, so the
    // riders are found at paths such as GhostTruck1/Truck1Rider1. With the default start at z =
    // -12 on ground that ends at z = 20, the truck has 32 m ahead of it.
    void StartOneTruck(float throttle, int riders, Engine::Vec3 at = {0, 1, -12}) {
        StartWithTrucks({TruckAt("Truck1", at, throttle), GhostOf("Truck1", at, riders)});
    }
    // A path that leads nowhere counts as not shown, the same as an inactive object, so a false
    // result doesn't prove that the object still exists. An active object under an inactive parent
    // isn't shown either.
    bool Shown(const std::string& path) {
        const Engine::Object* object = CurrentLevel()->GetObject().Find(path);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(TruckTest, ATyreGoesToItsRimThenComesOffAndTwoLostWheelsCrashTheTruck) {
    StartOneTruck(0.3f, 2);
    StepSeconds(1);
    Truck& truck = TruckNamed("Truck1");
    ShootAt(truck, "TyreFrontLeft", Left);
    EXPECT_FALSE(Shown("Truck1/FrontLeft/Healthy"));
    EXPECT_TRUE(Shown("Truck1/FrontLeft/Broken"));
    EXPECT_FLOAT_EQ(Prop<Engine::VehicleWheel>("Truck1/FrontLeft").Radius, Truck::RimRadius);
    // A wheel running on its rim is not yet counted as broken; the count goes up when the second
    // shot takes the rim off.
    EXPECT_EQ(truck.BrokenWheelCount(), 0);

    ShootAt(truck, "TyreFrontLeft", Left);
    EXPECT_EQ(truck.BrokenWheelCount(), 1);
    EXPECT_FALSE(truck.IsCrashed());
    // The rim is the level's now, flying off.
    EXPECT_TRUE(Exists("Broken"));
    EXPECT_TRUE(Shown("Truck1/FrontLeft/Sparks"));

    ShootAt(truck, "TyreRearRight", Right);
    ShootAt(truck, "TyreRearRight", Right);
    EXPECT_EQ(truck.BrokenWheelCount(), 2);
    EXPECT_TRUE(truck.IsCrashed());
    EXPECT_TRUE(truck.IsDead());
    // A shot at a wheel that is already gone must not count a third time, or the count would stop
    // meaning lost wheels.
    ShootAt(truck, "TyreFrontLeft", Left);
    EXPECT_EQ(truck.BrokenWheelCount(), 2);

    // The trace holds the losses in the order they happened: front left first, rear right second.
    // The size is asserted before the entries are indexed.
    const auto lost = Events("TruckWheelLost");
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0]["truck"], "Truck1");
    EXPECT_EQ(lost[1]["wheel"], "TyreRearRight");
    const auto crashes = Events("TruckCrashed");
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0]["reason"], "wheels");
    // The sparks of the lost front wheel are checked a frame after the crash, not straight after
    // the hit.
    Step();
    EXPECT_FALSE(Shown("Truck1/FrontLeft/Sparks"));
}

TEST_F(TruckTest, ACargoPieceFliesOffOnItsThirdHitAndRaysPassItAfterwards) {
    StartOneTruck(0, 1);
    StepSeconds(0.5);
    Truck& truck = TruckNamed("Truck1");
    Engine::Object& cargo = *truck.GetObject().Find("Cargo1");
    auto& piece = *cargo.GetComponent<TruckBreakable>();
    // The version number is compared before and after the shots, which is enough to tell that the
    // cab's mesh changed without looking at its vertices.
    const uint64_t cab = Prop<Engine::DeformableMesh>("Truck1/Cab").Version();
    for (int hit = 1; hit <= 2; ++hit) ShootAt(truck, "Cargo1", Behind);
    EXPECT_TRUE(cargo.IsChildOf(truck.GetObject()));
    EXPECT_TRUE(Events("TruckCargoLost").empty());
    // Each ray went on through the piece and dented the cab behind it.
    EXPECT_NE(Prop<Engine::DeformableMesh>("Truck1/Cab").Version(), cab);

    // BreakHitCount runs down from 3, so two hits leave the piece on the truck and this third one
    // brings it to 0 and frees it.
    ShootAt(truck, "Cargo1", Behind);
    EXPECT_FALSE(cargo.IsChildOf(truck.GetObject()));
    EXPECT_EQ(cargo.Layer(), static_cast<int>(Brisklet::Layer::TruckBox));
    ASSERT_EQ(Events("TruckCargoLost").size(), 1u);
    EXPECT_EQ(Events("TruckCargoLost")[0]["truck"], "Truck1");
    // The piece has to be higher after 0.2 s than when it came loose, which shows that it is
    // thrown upwards and doesn't just drop off the deck.
    const float before = cargo.GetTransform().Position().y;
    StepSeconds(0.2);
    EXPECT_GT(cargo.GetTransform().Position().y, before);

    // The position is read again because the piece has moved. The ray starts 20 m behind it and
    // runs along +z through where it is now, yet the count stays at 0 and no second loss is
    // traced.
    const Engine::Vec3 at = cargo.GetTransform().Position();
    truck.Hit(at + Engine::Vec3(0, 0, -20), {0, 0, 1});
    EXPECT_EQ(piece.BreakHitCount, 0);
    EXPECT_EQ(Events("TruckCargoLost").size(), 1u);
}

TEST_F(TruckTest, AShotDentsThePanelItMeetsAndGoesNoFurther) {
    StartOneTruck(0, 1);
    StepSeconds(0.5);
    Truck& truck = TruckNamed("Truck1");
    const auto& mesh = Prop<Engine::DeformableMesh>("Truck1/Cab");
    // This is a copy of the vertices, while mesh is a reference to the live one. A reference here
    // would compare the dented mesh with itself and find a depth of 0.
    const auto rest = mesh.Vertices();
    // Straight into the cab's front, with the cargo behind it in line.
    const Engine::Vec3 cab = truck.GetObject().Find("Cab")->GetTransform().Position();
    // The ray comes from 20 m in front and 0.3 m below the cab's origin, heading back along the
    // truck. The cab stops it, so the cargo piece behind still has its full count of 3.
    truck.Hit(cab + Engine::Vec3(0, -0.3f, 20), {0, 0, -1});
    float deepest = 0;
    for (std::size_t i = 0; i < rest.size(); ++i)
        deepest = std::max(deepest, glm::length(mesh.Vertices()[i] - rest[i]));
    EXPECT_GT(deepest, 0.05f);
    EXPECT_EQ(Prop<TruckBreakable>("Truck1/Cargo1").BreakHitCount, 3);
}

TEST_F(TruckTest, RidersAreNotThrownDuringTheFirstSecondsEvenAtRest) {
    StartOneTruck(0, 2);
    // At throttle 0 the truck stands still from the start, so the grace time alone keeps the
    // riders on. The two checks fall 0.2 s before and 0.2 s after its end.
    StepSeconds(Truck::RiderGraceSeconds - 0.2);
    Truck& truck = TruckNamed("Truck1");
    EXPECT_EQ(truck.AliveRiderCount(), 2);
    EXPECT_FALSE(truck.IsDead());
    StepSeconds(0.4);
    EXPECT_EQ(truck.AliveRiderCount(), 0);
    EXPECT_TRUE(truck.IsDead());
    EXPECT_EQ(Events("TruckStopped").size(), 1u);
    EXPECT_EQ(Events("ZombieDied").size(), 2u);
}

TEST_F(TruckTest, ATruckWhoseRidersAreShotBrakesToAStopAndIsDead) {
    StartOneTruck(0.4f, 2);
    StepSeconds(4);
    Truck& truck = TruckNamed("Truck1");
    ASSERT_GT(truck.Speed(), 1);
    EXPECT_FALSE(truck.IsDead());
    for (const char* rider : {"GhostTruck1/Truck1Rider1", "GhostTruck1/Truck1Rider2"})
        ZombieNamed(rider).SetCurrentHealth(0);
    EXPECT_TRUE(truck.IsAllZombiesDead());
    // The truck answers to its riders' deaths in its own update, so one frame has to pass before
    // brake and throttle are read.
    Step();
    EXPECT_FLOAT_EQ(Prop<Engine::Vehicle>("Truck1").Brake, Truck::StopBrake);
    EXPECT_FLOAT_EQ(Prop<Engine::Vehicle>("Truck1").Throttle, 0);
    StepSeconds(6);
    EXPECT_NEAR(truck.Speed(), 0, Truck::StoppedSpeed);
    EXPECT_TRUE(truck.IsDead());
    // Braking to a stop leaves the truck dead but not crashed; the two states are separate, and
    // the trace gets TruckStopped here.
    EXPECT_FALSE(truck.IsCrashed());
    EXPECT_EQ(Events("TruckStopped").size(), 1u);
}

// Drifting off the road at either side crashes; along it nothing happens.
struct DriftCase {
    const char* name;
    float x;
    float yaw;  // degrees: positive heads for +x
    bool crashes;
};

class TruckDrift : public TruckTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(TruckDrift, LeavingTheRoadCrashesTheTruckUnshot) {
    const Engine::Vec3 at{GetParam().x, 1, -12};
    nlohmann::json node = TruckAt("Truck1", at, 0.6f);
    // The yaw is set on the truck's node alone; the ghost starts at the same point unturned. At 30
    // degrees half of each metre driven goes sideways, since sin 30 is 0.5, while at 0 the truck
    // keeps to x = 6.
    node["rotation"] = {0, GetParam().yaw, 0};
    StartWithTrucks({node, GhostOf("Truck1", at, 1)});
    // No case may have crashed after the first second. That shows the starting points lie on the
    // road and that the later crash comes from driving off it.
    StepSeconds(1);
    EXPECT_FALSE(TruckNamed("Truck1").IsCrashed());
    StepSeconds(5);
    Truck& truck = TruckNamed("Truck1");
    EXPECT_EQ(truck.IsCrashed(), GetParam().crashes);
    const auto crashes = Events("TruckCrashed");
    // This is an assertion because the reason is read from the first entry next, which must exist
    // when a crash is expected.
    ASSERT_EQ(crashes.size(), GetParam().crashes ? 1u : 0u);
    if (GetParam().crashes) {
        EXPECT_EQ(crashes[0]["reason"], "road");
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, TruckDrift,
                         ::testing::Values(DriftCase{"AlongTheRoad", 6.0f, 0, false},
                                           DriftCase{"OffToTheRight", 6.0f, 30, true},
                                           DriftCase{"OffToTheLeft", -6.0f, -30, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TruckTest, AnotherTruckInTheLineOfFireIsNotTheShotTrucksToDamage) {
    // Both trucks have the same z and Truck2 stands 4 m to the left, so a ray that starts 20 m to
    // the left of Truck1's tyre crosses Truck2 before it arrives.
    StartWithTrucks({TruckAt("Truck1", {0, 1, -12}, 0), GhostOf("Truck1", {0, 1, -12}, 1),
                     TruckAt("Truck2", {-4, 1, -12}, 0), GhostOf("Truck2", {-4, 1, -12}, 1)});
    StepSeconds(0.5);
    Truck& truck = TruckNamed("Truck1");
    // From the left, through the second truck's tyres first.
    ShootAt(truck, "TyreFrontLeft", Left);
    EXPECT_TRUE(Shown("Truck2/FrontLeft/Healthy"));
    EXPECT_TRUE(Shown("Truck2/FrontRight/Healthy"));
    EXPECT_FALSE(Shown("Truck1/FrontLeft/Healthy"));
}

}  // namespace
