/*
 * Drives a four-wheeled car over flat ground and checks its springs, engine, brakes, steering,
 * wheel poses and sleep. BuildCar makes the ground, the body and the wheels, and its wheel order
 * is what the tests' indices refer to. The VehicleTest fixture lets the car settle before a test
 * body runs, after which tests set inputs, step and read speed or pose. Expected values come from
 * mass, force and spring figures at 0.02 s a step. A last test drives two separate apps with the
 * same inputs and wants identical speeds.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Vehicle.h"
#include "tests/physics/PhysicsScene.h"

namespace PhysicsTest {
namespace {

// BuildCar does not set the wheels' radius, so this has to equal the radius a new VehicleWheel
// starts with.
constexpr float WheelRadius = 0.35f;

// Where the suspension is attached up the car's Y (in its space), how long it is,
// and the car's scale.
struct CarShape {
    float MountHeight = -0.2f;
    float RestLength = 0.3f;
    // Scales the mount height through the wheel's parent, but not the spring length or the wheel
    // radius, which stay in world metres.
    float Scale = 1;
};

// An 800 kg car, a 1.6 x 0.5 x 3.6 m box, with a wheel under each corner: the
// front pair steers, all four drive. It starts just above a ground whose top is y = 0.
Vehicle& BuildCar(Scene& scene, CarShape shape = {}) {
    Object& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});

    Object& car = scene.CreateObject("Car");
    car.GetTransform().SetPosition({0, 0.8f, 0});
    car.GetTransform().SetLocalScale(Vec3(shape.Scale));
    car.AddComponent<BoxCollider>().SetSize({1.6f, 0.5f, 3.6f});
    car.AddComponent<Rigidbody>().Mass = 800;
    auto& vehicle = car.AddComponent<Vehicle>();
    // The loop order fixes the indices used by the tests: 0 is front left, 1 rear left, 2 front
    // right, 3 rear right, with -X as left and +Z as forward. Reordering it would make those tests
    // act on the wrong corner.
    for (const float x : {-0.8f, 0.8f})
        for (const float z : {1.3f, -1.3f}) {
            // The wheel is a child of the car, so its local position is in the car's space and
            // follows the car's scale.
            Object& wheel = scene.CreateObject(z > 0 ? "Front" : "Rear", &car);
            wheel.GetTransform().SetLocalPosition({x, shape.MountHeight, z});
            auto& w = wheel.AddComponent<VehicleWheel>();
            w.Steering = z > 0;
            w.SuspensionRestLength = shape.RestLength;
            vehicle.Wheels.emplace_back(wheel);
        }
    return vehicle;
}

struct SettleCase {
    std::string Name;
    CarShape Shape;
};

class VehicleSettleTest : public PhysicsScene, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(VehicleSettleTest, SettlesOnItsSpringsWithItsWheelsOnTheGround) {
    const CarShape shape = GetParam().Shape;
    Vehicle& car = BuildCar(GetScene(), shape);
    Steps(100);

    // Each spring carries a quarter of the weight: 9.81 / (4 x 20) m of compression.
    const float spring = shape.RestLength - 9.81f / 80;
    // From the ground up: wheel radius, compressed spring, then the distance from the mount to the
    // car's origin. For the first shape this is 0.35 + 0.177 + 0.2 = 0.727 m. At twice the size
    // the mount term alone doubles, giving 0.927 m, so that car is lifted from its start at 0.8 m
    // instead of sinking.
    EXPECT_NEAR(car.GetTransform().Position().y,
                WheelRadius + spring - shape.MountHeight * shape.Scale, 0.01f);
    EXPECT_NEAR(car.CurrentSpeed(), 0, 0.01f);
    // The wheel objects are moved along with the suspension, so their centres end one radius above
    // the ground whatever the mount height or scale.
    for (const Handle<Object>& wheel : car.Wheels)
        EXPECT_NEAR(wheel->GetTransform().Position().y, WheelRadius, 0.01f);
}

// On the roof, the wheels' rays cross the car's own body on their way down.
INSTANTIATE_TEST_SUITE_P(Shapes, VehicleSettleTest,
                         ::testing::Values(SettleCase{"UnderTheBody", {-0.2f, 0.3f, 1}},
                                           SettleCase{"OnTheRoof", {0.3f, 0.6f, 1}},
                                           SettleCase{"TwiceTheSize", {-0.2f, 0.3f, 2}}),
                         CaseName<SettleCase>);

class VehicleTest : public PhysicsScene {
protected:
    // The car is built first and then given two seconds to settle, so a test body starts with it
    // standing on its springs and can take the current height as its reference.
    VehicleTest() : m_Car(BuildCar(GetScene())) { Steps(100); }

    Object& Car() { return m_Car.GetObject(); }
    float Height() { return Car().GetTransform().Position().y; }
    // The handle is followed anew on each call, so this must not be used for a wheel whose object
    // has been destroyed. An index outside the list throws.
    VehicleWheel& Wheel(std::size_t index) {
        return *m_Car.Wheels.at(index)->GetComponent<VehicleWheel>();
    }
    // The inputs stay set after the call returns, so later steps go on with the same throttle and
    // brake. Steering is left as it was.
    void Drive(float throttle, float brake, int steps) {
        m_Car.Throttle = throttle;
        m_Car.Brake = brake;
        Steps(steps);
    }

    Vehicle& m_Car;
};

TEST_F(VehicleTest, AcceleratesUnderThrottleAndStopsUnderBrake) {
    Drive(1, 0, 50);
    const float afterOneSecond = m_Car.CurrentSpeed();
    Drive(1, 0, 50);
    const float afterTwoSeconds = m_Car.CurrentSpeed();

    // 4000 N on 800 kg.
    EXPECT_NEAR(afterOneSecond, 5, 0.5f);
    EXPECT_NEAR(afterTwoSeconds - afterOneSecond, 5, 0.5f);
    // Two seconds at 5 m/s² cover about 10 m, with 8 as a lower limit. The check on X shows that
    // the car does not drift sideways while driving straight.
    EXPECT_GT(Car().GetTransform().Position().z, 8);
    EXPECT_NEAR(Car().GetTransform().Position().x, 0, 0.01f);

    // 0.7 x 8000 N on 800 kg stops it from 10 m/s in about 1.4 s.
    Drive(0, 0.7f, 100);

    // The 100 steps last 2 s, longer than the stop takes, so this also checks that the brake holds
    // the car still and does not push it backwards.
    EXPECT_NEAR(m_Car.CurrentSpeed(), 0, 0.05f);
}

// With no input there should be next to no loss of speed: at most 0.2 m/s in a second, from about
// 5 m/s.
TEST_F(VehicleTest, CoastsWithoutThrottleOrBrake) {
    Drive(1, 0, 50);
    const float speed = m_Car.CurrentSpeed();
    Drive(0, 0, 50);

    EXPECT_NEAR(m_Car.CurrentSpeed(), speed, 0.2f);
}

struct DriveCase {
    std::string Name;
    bool FrontDriven = true;
    bool RearDriven = true;
    float Speed = 0;  // after a second of full throttle, m/s
};

class VehicleDriveTest : public VehicleTest, public ::testing::WithParamInterface<DriveCase> {};

// The total force stays 4000 N however many wheels drive: 1000 N each with four, 2000 N each with
// two. All three layouts therefore reach 5 m/s in a second, and with no driven wheel the throttle
// does nothing.
TEST_P(VehicleDriveTest, EngineForceIsSharedByTheDrivenWheels) {
    // Steering is set on the front pair alone, so it serves here to tell front from rear.
    for (std::size_t i = 0; i < 4; ++i)
        Wheel(i).Driven = Wheel(i).Steering ? GetParam().FrontDriven : GetParam().RearDriven;
    Drive(1, 0, 50);

    EXPECT_NEAR(m_Car.CurrentSpeed(), GetParam().Speed, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Drivetrains, VehicleDriveTest,
                         ::testing::Values(DriveCase{"AllWheels", true, true, 5},
                                           DriveCase{"RearWheels", false, true, 5},
                                           DriveCase{"FrontWheels", true, false, 5},
                                           DriveCase{"NoWheels", false, false, 0}),
                         CaseName<DriveCase>);

struct SteerCase {
    std::string Name;
    float Steer = 0;
    float Side = 0;  // the sign of x it should turn towards
};

class VehicleSteerTest : public VehicleTest, public ::testing::WithParamInterface<SteerCase> {};

// Multiplying by Side lets one comparison serve both directions: on a left turn x is negative and
// Side is -1, so the product is positive. A forward X of 0.3 means the car has turned by more than
// about 17 degrees.
TEST_P(VehicleSteerTest, SteersTowardsTheSideAsked) {
    m_Car.Steer = GetParam().Steer;
    Drive(0.5f, 0, 100);

    const Transform& t = Car().GetTransform();
    EXPECT_GT(t.Position().x * GetParam().Side, 1);
    EXPECT_GT(t.Forward().x * GetParam().Side, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Sides, VehicleSteerTest,
                         ::testing::Values(SteerCase{"Right", 1, 1}, SteerCase{"Left", -1, -1}),
                         CaseName<SteerCase>);

// The springs still carry the same weight and keep the same compression, so the body drops by
// exactly the difference in radius, 0.35 - 0.2 = 0.15 m. It must also stay level from front to
// back.
TEST_F(VehicleTest, SmallerWheelsLowerTheBody) {
    const float before = Height();
    for (std::size_t i = 0; i < 4; ++i) Wheel(i).Radius = 0.2f;
    Steps(100);

    EXPECT_NEAR(before - Height(), WheelRadius - 0.2f, 0.01f);
    EXPECT_NEAR(Car().GetTransform().Forward().y, 0, 0.01f);
}

TEST_F(VehicleTest, RimOnOneCornerTiltsTheBodyThatWay) {
    Wheel(0).Radius = 0.2f;  // front left
    Steps(100);

    const Transform& t = Car().GetTransform();
    // Both points have the same height in the car's space, so a difference in world height can
    // come from the tilt alone.
    EXPECT_LT(t.TransformPoint({-0.8f, 0, 1.3f}).y, t.TransformPoint({0.8f, 0, 1.3f}).y - 0.05f);
}

TEST_F(VehicleTest, WheelsSitOnTheGroundAndSpinWithTheSpeed) {
    const Vec3 rest = Wheel(3).RestPosition();
    Drive(1, 0, 50);
    // One step without throttle before measuring keeps the speed nearly constant over the measured
    // step. Wheel 3 does not steer, so its rotation changes by rolling alone.
    Drive(0, 0, 1);
    const Quat before = Wheel(3).GetTransform().LocalRotation();
    const float speed = m_Car.CurrentSpeed();
    Drive(0, 0, 1);
    const Quat after = Wheel(3).GetTransform().LocalRotation();

    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(Wheel(i).GetTransform().Position().y, WheelRadius, 0.01f) << "wheel " << i;
    const Vec3 local = Wheel(3).GetTransform().LocalPosition();
    // The wheel slides along the suspension and nowhere else, so X and Z must match the rest
    // position exactly. Y lies lower by the length of the compressed spring, about 0.18 m.
    EXPECT_EQ(Vec3(local.x, 0, local.z), Vec3(rest.x, 0, rest.z));
    EXPECT_LT(local.y, rest.y - 0.1f);
    // Rolling forward turns the top of the wheel towards +Z, about +X.
    Quat turn = after * glm::inverse(before);
    // A quaternion and its negative are the same rotation. Picking the one with positive w gives
    // the short turn, so that the angle and the sign of the axis can be compared. At 5 m/s the
    // angle is 5 x 0.02 / 0.35, about 0.29 rad.
    if (turn.w < 0) turn = -turn;
    EXPECT_NEAR(glm::angle(turn), speed * Time::FixedStep / WheelRadius, 0.01f);
    EXPECT_GT(glm::axis(turn).x, 0.99f);
}

// Full steer reaches the wheels' full angle of 30 degrees within a single step, without easing in.
// The angle is measured from +Z towards +X, so positive steer is to the right, and the rear wheel
// must keep pointing straight ahead.
TEST_F(VehicleTest, SteeringWheelsTurnAboutTheVehicleUp) {
    m_Car.Steer = 1;
    Steps(1);

    const Vec3 front = Wheel(0).GetTransform().LocalRotation() * Axis::Forward;
    const Vec3 rear = Wheel(1).GetTransform().LocalRotation() * Axis::Forward;
    EXPECT_NEAR(glm::degrees(std::atan2(front.x, front.z)), 30, 0.1f);
    EXPECT_NEAR(rear.x, 0, 1e-4f);
}

TEST_F(VehicleTest, LosingAWheelDropsThatCorner) {
    // The test does not take the entry out of Wheels, so the vehicle itself has to cope with a
    // handle whose object is gone.
    GetScene().Destroy(*m_Car.Wheels[0]);  // front left
    Steps(100);

    const Transform& t = Car().GetTransform();
    // Compares the lost corner with the one diagonally opposite, where the body tips up the most.
    EXPECT_LT(t.TransformPoint({-0.8f, 0, 1.3f}).y, t.TransformPoint({0.8f, 0, -1.3f}).y - 0.1f);
}

TEST_F(VehicleTest, KinematicBodyIsNotDriven) {
    Car().GetComponent<Rigidbody>()->Kinematic = true;
    const Vec3 wheel = Wheel(0).GetTransform().LocalPosition();
    // Clear of the ground, where a driven car's wheels would drop to full length.
    Car().GetTransform().SetPosition({0, 3, 0});

    Drive(1, 0, 50);

    EXPECT_EQ(Car().GetTransform().Position(), Vec3(0, 3, 0));
    // Exact equality is meant: a kinematic car's suspension is not updated either, so the wheel
    // keeps the compressed position it had on the ground.
    EXPECT_EQ(Wheel(0).GetTransform().LocalPosition(), wheel);
}

TEST_F(VehicleTest, ParkedCarSleepsAndThrottleWakesIt) {
    Steps(150);
    ASSERT_TRUE(Car().GetComponent<Rigidbody>()->IsSleeping());
    const float height = Height();

    // Nothing calls WakeUp, so the throttle alone has to wake the body. Half a second at 5 m/s²
    // gives about 2.5 m/s, well over the limit of 1, and the height check catches a jump on
    // waking.
    Drive(1, 0, 25);

    EXPECT_FALSE(Car().GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_GT(m_Car.CurrentSpeed(), 1);
    EXPECT_NEAR(Height(), height, 0.05f);
}

TEST_F(VehicleTest, CarriesOnAfterItsBodyIsDisabledAndEnabledAgain) {
    const float height = Height();
    auto& body = *Car().GetComponent<Rigidbody>();
    body.SetEnabled(false);
    // One step has to run while the body is disabled, so that the vehicle is updated without it.
    // The car must then stand at its old height and still answer the throttle.
    Steps(1);
    body.SetEnabled(true);
    Steps(100);

    EXPECT_NEAR(Height(), height, 0.01f);
    Drive(1, 0, 50);
    EXPECT_NEAR(m_Car.CurrentSpeed(), 5, 0.5f);
}

TEST_F(VehicleTest, WheelsPassThroughTriggers) {
    const float height = Height();
    // Across the wheels' rays, below the body.
    StaticBox("Pickup", {0, 0.2f, 0}, {4, 0.1f, 6}, true);
    // A ray that stopped at the box instead of the ground would shorten the spring and raise the
    // body by far more than the 1 cm allowed.
    Steps(50);

    EXPECT_NEAR(Height(), height, 0.01f);
}

TEST_F(VehicleTest, AuthoredVehicleAndWheelReadTheirFields) {
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    Object& truck = Make("Truck", {20, 0, 0});
    // The cast relies on the registry creating the type registered under that name. The truck has
    // neither body nor wheel list and is never stepped, as this test is about reading fields.
    auto& vehicle = static_cast<Vehicle&>(truck.AddComponent(registry.Create("Vehicle")));
    registry.Apply(vehicle, {{"MaxEngineForce", 9000},
                             {"MaxBrakeForce", 12000},
                             {"MaxSteerAngle", 25},
                             {"SuspensionStiffness", 30},
                             {"SuspensionDamping", 5},
                             {"Grip", 1.5}});
    auto& wheel = static_cast<VehicleWheel&>(truck.AddComponent(registry.Create("VehicleWheel")));
    registry.Apply(
        wheel,
        {{"Radius", 0.5}, {"SuspensionRestLength", 0.4}, {"Steering", true}, {"Driven", false}});

    EXPECT_EQ(vehicle.MaxEngineForce, 9000.0f);
    EXPECT_EQ(vehicle.MaxBrakeForce, 12000.0f);
    EXPECT_EQ(vehicle.MaxSteerAngle, 25.0f);
    EXPECT_EQ(vehicle.SuspensionStiffness, 30.0f);
    EXPECT_EQ(vehicle.SuspensionDamping, 5.0f);
    EXPECT_EQ(vehicle.Grip, 1.5f);
    EXPECT_EQ(wheel.Radius, 0.5f);
    EXPECT_EQ(wheel.SuspensionRestLength, 0.4f);
    EXPECT_TRUE(wheel.Steering);
    EXPECT_FALSE(wheel.Driven);
    // Wheels is not filled in above, so its declared kind is checked instead: it is authored as a
    // list of references to objects.
    EXPECT_EQ(registry.Find("Vehicle")->FindField("Wheels")->Kind(), "list of object reference");
}

// Settle, speed up while turning, brake: the speed at every step.
std::vector<float> DriveOnce() {
    // Each run has its own App, so no physics state carries over from one run to the next.
    App app;
    Vehicle& car = BuildCar(app.GetScene());
    std::vector<float> speeds;
    for (int step = 0; step < 300; ++step) {
        // The schedule in steps: settle until 50, full throttle until 200 with steering from 100
        // to 150, then brake until 300.
        car.Throttle = step >= 50 && step < 200 ? 1.0f : 0.0f;
        car.Steer = step >= 100 && step < 150 ? 0.6f : 0.0f;
        car.Brake = step >= 200 ? 0.7f : 0.0f;
        app.Step(Time::FixedStep);
        speeds.push_back(car.CurrentSpeed());
    }
    return speeds;
}

TEST(VehicleDeterminismTest, SameInputsGiveTheSameSpeeds) {
    const std::vector<float> first = DriveOnce();
    const std::vector<float> second = DriveOnce();

    // Makes sure the car really drove, since two runs that stood still would also be equal.
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 5);
    // Compares floats exactly on purpose: the slightest difference at any step means the
    // simulation depends on something besides its inputs.
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace PhysicsTest
