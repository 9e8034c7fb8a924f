#pragma once
// A car: the Rigidbody on the vehicle's object rides on wheels that are rays with
// springs, pushed by an engine and held by brakes.
//
// Wheels are the objects listed in Wheels that are children of the vehicle's
// object and carry an active, enabled VehicleWheel; the others are left out, so
// a wheel that is shot off can simply be destroyed or deactivated. A wheel's
// local position when its VehicleWheel is created is its connection point: the
// top of its suspension, which hangs straight down the vehicle's -Y. From then on
// the vehicle poses the wheel object at every physics step: down the suspension
// to the wheel's centre, turned about the vehicle's Y when it steers, and spun
// about X as it rolls, on top of its rotation when created. Wheel objects should
// carry no colliders (they would join the body); the rays find the ground.
//
// The vehicle drives along its +Z, and a positive Steer turns right (+X). The
// throttle pushes the driven wheels forward, shared equally between them; there
// is no reverse. The brake holds all wheels, shared equally, except that a driven
// wheel under throttle does not brake. Tyres slide once the push on them exceeds
// Grip times their load.
//
// All fields are read at every physics step. The vehicle steps inside the
// physics world's step, before the bodies move, so its pushes are solved with
// gravity and the contacts; vehicles go in a fixed order, so the same inputs
// always give the same drive. A parked vehicle sleeps like any body; throttle,
// or any change to what its wheels do, wakes it, and it drives from the step
// after. On a kinematic body the vehicle does nothing.
//
// Units: newtons, metres, seconds, degrees.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Object;
struct VehicleEntry;
template <class T>
class ComponentType;

class Vehicle final : public Component {
public:
    std::vector<Handle<Object>> Wheels;

    // Inputs, clamped when read: Throttle and Brake 0 to 1, Steer -1 (full left) to 1 (full right).
    float Throttle = 0;
    float Brake = 0;
    float Steer = 0;

    // N at full throttle and at full brake, over all wheels.
    float MaxEngineForce = 4000;
    float MaxBrakeForce = 8000;
    // Degrees the steering wheels turn at full Steer.
    float MaxSteerAngle = 30;
    // Per kilogram of vehicle: spring force per metre of compression (N/m/kg) and damper
    // force per m/s of suspension travel (N·s/m/kg), the same each way.
    float SuspensionStiffness = 20;
    float SuspensionDamping = 4;
    // The most a tyre pushes, as a multiple of its load.
    float Grip = 2;

    // m/s along the vehicle's forward (+Z) as of the last physics step; negative when rolling back.
    float CurrentSpeed() const;

    static void Describe(ComponentType<Vehicle>& type);

protected:
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    friend class PhysicsSimulation;
    VehicleEntry* m_Entry = nullptr;  // while the vehicle drives its body
};

// One wheel of a Vehicle (see above).
class VehicleWheel final : public Component {
public:
    // Metres; values below MinRadius count as MinRadius. Shrinking it (a tyre shot
    // down to its rim) lowers the vehicle.
    float Radius = 0.35f;
    // Metres from the connection point down to the wheel's centre with no load; the
    // centre travels between the two.
    float SuspensionRestLength = 0.3f;
    bool Steering = false;
    bool Driven = true;

    static constexpr float MinRadius = 0.01f;

    // The local pose when created: the connection point, and the unturned orientation.
    Vec3 RestPosition() const { return m_RestPosition; }
    Quat RestRotation() const { return m_RestRotation; }

    static void Describe(ComponentType<VehicleWheel>& type);

protected:
    void OnCreate() override;

private:
    Vec3 m_RestPosition{0};
    Quat m_RestRotation = IdentityRotation;
};

}  // namespace Engine
