#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

namespace {

// Bullet's vehicle names the chassis axes by index: right, up, forward.
constexpr int RightAxis = 0;
constexpr int UpAxis = 1;
constexpr int ForwardAxis = 2;
// The suspension hangs down -Y. Bullet drives a wheel along up x axle, so an axle
// along -X makes a positive engine force push towards +Z.
const btVector3 WheelDirection(0, -1, 0);
const btVector3 WheelAxle(-1, 0, 0);

constexpr float TwoPi = 6.28318530717959f;

// The nearest solid collider along a wheel's ray that the vehicle's layer collides
// with, never the vehicle's own body.
struct WheelRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    WheelRayCallback(const btVector3& from, const btVector3& to, const PhysicsSimulation& world,
                     const btCollisionObject& chassis, int layer)
        : ClosestRayResultCallback(from, to), World(world), Chassis(chassis), Layer(layer) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == &Chassis || !object->hasContactResponse()) return false;
        PlaceWaitingLimbs(*object);
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderEntry* hit = ColliderAt(result.m_collisionObject, child);
        if (!hit || !World.LayersCollide(Layer, hit->Layer)) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const PhysicsSimulation& World;
    const btCollisionObject& Chassis;
    int Layer;
};

class WheelRaycaster final : public btVehicleRaycaster {
public:
    WheelRaycaster(const PhysicsSimulation& simulation, btCollisionWorld& world,
                   const BodyEntry& chassis)
        : m_Simulation(simulation), m_World(world), m_Chassis(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        WheelRayCallback callback(from, to, m_Simulation, *m_Chassis.Body,
                                  m_Chassis.Component->GetObject().Layer());
        m_World.rayTest(from, to, callback);
        if (!callback.hasHit()) return nullptr;
        btVector3 normal = callback.m_hitNormalWorld.normalized();
        if (normal.dot(to - from) > 0) normal = -normal;  // meshes are two-sided
        result.m_hitPointInWorld = callback.m_hitPointWorld;
        result.m_hitNormalInWorld = normal;
        result.m_distFraction = callback.m_closestHitFraction;
        // Bullet only asks whether something was hit: it stands every wheel on its fixed body.
        return &btTypedConstraint::getFixedBody();
    }

private:
    const PhysicsSimulation& m_Simulation;
    btCollisionWorld& m_World;
    const BodyEntry& m_Chassis;
};

VehicleWheel* WheelOf(const Handle<Object>& handle, const Object& vehicle) {
    const Object* object = handle.Get();
    if (!object || object->Parent() != &vehicle) return nullptr;
    VehicleWheel* wheel = object->GetComponent<VehicleWheel>();
    return wheel && wheel->IsActiveAndEnabled() ? wheel : nullptr;
}

// Whether the wheels built are still the vehicle's wheels in use, in order.
bool SameWheels(const VehicleEntry& entry) {
    const Object& object = entry.Component->GetObject();
    std::size_t built = 0;
    for (const Handle<Object>& handle : entry.Component->Wheels) {
        const VehicleWheel* wheel = WheelOf(handle, object);
        if (!wheel) continue;
        if (built == entry.Wheels.size() || entry.Wheels[built].Get() != wheel) return false;
        ++built;
    }
    return built == entry.Wheels.size();
}

void Build(VehicleEntry& entry) {
    const BodyEntry& body = *entry.Body;
    const Object& object = entry.Component->GetObject();
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;  // the spring alone limits the force
    entry.Raycast =
        std::make_unique<btRaycastVehicle>(tuning, body.Body.get(), entry.Raycaster.get());
    entry.Raycast->setCoordinateSystem(RightAxis, UpAxis, ForwardAxis);
    entry.Revision = body.Revision;
    entry.Scale = WorldPlacement(object.GetTransform()).Scale;
    entry.Wheels.clear();
    // Bullet's chassis frame sits at the centre of mass.
    const Vec3 centre = body.Component->LocalCenterOfMass();
    for (const Handle<Object>& handle : entry.Component->Wheels) {
        VehicleWheel* wheel = WheelOf(handle, object);
        if (!wheel) continue;
        entry.Raycast->addWheel(ToBullet(wheel->RestPosition() * entry.Scale - centre),
                                WheelDirection, WheelAxle, wheel->SuspensionRestLength,
                                wheel->Radius, tuning, wheel->Steering);
        entry.Wheels.emplace_back(wheel);
    }
}

// Hands the inputs and the wheels' values to Bullet's wheels; true when any changed.
bool Apply(VehicleEntry& entry, btScalar step) {
    const Vehicle& vehicle = *entry.Component;
    const float wheels = static_cast<float>(entry.Wheels.size());
    const float driven = static_cast<float>(std::count_if(entry.Wheels.begin(), entry.Wheels.end(),
                                                          [](const auto& w) { return w->Driven; }));
    const float engine =
        driven > 0 ? std::clamp(vehicle.Throttle, 0.0f, 1.0f) * vehicle.MaxEngineForce / driven : 0;
    // Bullet takes the brake as the most impulse a wheel may hold back in one step.
    const float brake =
        wheels > 0 ? std::clamp(vehicle.Brake, 0.0f, 1.0f) * vehicle.MaxBrakeForce / wheels * step
                   : 0;
    const float steer =
        glm::radians(std::clamp(vehicle.Steer, -1.0f, 1.0f) * vehicle.MaxSteerAngle);
    bool changed = false;
    const auto set = [&changed](btScalar& field, btScalar value) {
        changed = changed || field != value;
        field = value;
    };
    for (std::size_t i = 0; i < entry.Wheels.size(); ++i) {
        const VehicleWheel& wheel = *entry.Wheels[i];
        btWheelInfo& info = entry.Raycast->getWheelInfo(static_cast<int>(i));
        const float rest = std::max(0.0f, wheel.SuspensionRestLength);
        set(info.m_wheelsRadius, std::max(wheel.Radius, VehicleWheel::MinRadius));
        set(info.m_suspensionRestLength1, rest);
        // From the connection point (fully compressed) down to the rest length.
        set(info.m_maxSuspensionTravelCm, rest * 100);
        set(info.m_suspensionStiffness, vehicle.SuspensionStiffness);
        set(info.m_wheelsDampingCompression, vehicle.SuspensionDamping);
        set(info.m_wheelsDampingRelaxation, vehicle.SuspensionDamping);
        set(info.m_frictionSlip, vehicle.Grip);
        set(info.m_steering, wheel.Steering ? steer : 0);
        set(info.m_engineForce, wheel.Driven ? engine : 0);
        set(info.m_brake, brake);
    }
    return changed;
}

// Moves the wheel objects where the simulation has the wheels, in the vehicle's space.
void PoseWheels(VehicleEntry& entry) {
    for (std::size_t i = 0; i < entry.Wheels.size(); ++i) {
        VehicleWheel& wheel = *entry.Wheels[i];
        btWheelInfo& info = entry.Raycast->getWheelInfo(static_cast<int>(i));
        // Kept small so that the spin stays precise over a long drive.
        info.m_rotation = std::remainder(info.m_rotation, TwoPi);
        const float drop = info.m_raycastInfo.m_suspensionLength / entry.Scale.y;
        Transform& transform = wheel.GetTransform();
        transform.SetLocalPosition(wheel.RestPosition() - Axis::Up * drop);
        transform.SetLocalRotation(glm::angleAxis(info.m_steering, Axis::Up) *
                                   glm::angleAxis(info.m_rotation, Axis::Right) *
                                   wheel.RestRotation());
    }
}

void Drive(VehicleEntry& entry, btScalar step) {
    BodyEntry& body = *entry.Body;
    if (body.Kinematic) return;
    if (!entry.Raycast || entry.Revision != body.Revision || !SameWheels(entry)) Build(entry);
    btRigidBody& chassis = *body.Body;
    const bool wake = Apply(entry, step) || entry.Component->Throttle > 0;
    if (!chassis.isActive()) {
        // Bullet has already handed out gravity for this step, so it drives from
        // the next; the wheels show the new steering at once.
        if (wake) {
            body.World->Wake(body);
            PoseWheels(entry);
        }
        return;
    }
    entry.Raycast->updateVehicle(step);
    PoseWheels(entry);
}

}  // namespace

void PhysicsSimulation::Join(Vehicle& vehicle) {
    const Rigidbody* rigidbody = vehicle.GetObject().GetComponent<Rigidbody>();
    BodyEntry* body = rigidbody ? rigidbody->m_Entry : nullptr;
    if (!body) return;
    PhysicsSimulation& simulation = *body->World;
    auto entry = std::make_unique<VehicleEntry>();
    entry->Component = &vehicle;
    entry->Body = body;
    entry->Raycaster = std::make_unique<WheelRaycaster>(simulation, *simulation.m_World, *body);
    vehicle.m_Entry = entry.get();
    simulation.m_Vehicles.push_back(std::move(entry));
}

void PhysicsSimulation::Leave(Vehicle& vehicle) {
    VehicleEntry* entry = vehicle.m_Entry;
    if (!entry) return;
    vehicle.m_Entry = nullptr;
    std::erase_if(entry->Body->World->m_Vehicles,
                  [entry](const auto& v) { return v.get() == entry; });
}

void PhysicsSimulation::DropVehiclesOf(const BodyEntry& body) {
    for (auto& vehicle : m_Vehicles)
        if (vehicle->Body == &body) vehicle->Component->m_Entry = nullptr;
    std::erase_if(m_Vehicles, [&body](const auto& v) { return v->Body == &body; });
}

void PhysicsSimulation::DriveVehicles(btDynamicsWorld* world, btScalar step) {
    auto& simulation = *static_cast<PhysicsSimulation*>(world->getWorldUserInfo());
    for (auto& vehicle : simulation.m_Vehicles) Drive(*vehicle, step);
}

}  // namespace Engine
