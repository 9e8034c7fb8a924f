/*
 * Binds the authored fields of the physics components to names and registers each component type
 * under its class name. A Describe function pairs names with member pointers; those of colliders
 * and joints first call their base's DescribeCommon for the shared fields. Writing through a
 * member pointer does not run a setter, and so does not call Changed either.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"

namespace Engine {

// These three members are private to Collider, so the derived Describe functions cannot name them
// and go through this template. It is defined here and not in the header, so its callers belong in
// this file, where it can be instantiated.
template <class T>
void Collider::DescribeCommon(ComponentType<T>& type) {
    // `type` depends on T, so the compiler needs the `template` keyword to read Field<bool> as a
    // template call. The value type is spelled out because the pointers are to members of
    // Collider, not of T.
    type.template Field<bool>("IsTrigger", &Collider::m_Trigger)
        .template Field<float>("Friction", &Collider::m_Friction)
        .template Field<float>("Bounciness", &Collider::m_Bounciness);
}

template <class T>
void Joint::DescribeCommon(ComponentType<T>& type) {
    // ConnectedBody is bound as a handle, and one left unset ties the joint to the world.
    type.template Field<Handle<Rigidbody>>("ConnectedBody", &Joint::ConnectedBody)
        .template Field<Vec3>("Anchor", &Joint::Anchor);
}

void BoxCollider::Describe(ComponentType<BoxCollider>& type) {
    DescribeCommon(type);
    // Center and Size are private, which a static member of the same class may still name.
    type.Field("Center", &BoxCollider::m_Center).Field("Size", &BoxCollider::m_Size);
}

void SphereCollider::Describe(ComponentType<SphereCollider>& type) {
    DescribeCommon(type);
    type.Field("Center", &SphereCollider::m_Center).Field("Radius", &SphereCollider::m_Radius);
}

void CapsuleCollider::Describe(ComponentType<CapsuleCollider>& type) {
    DescribeCommon(type);
    // Direction is bound as a plain integer without a range check; Geometry clamps it to 0..2 when
    // it is used.
    type.Field("Center", &CapsuleCollider::m_Center)
        .Field("Radius", &CapsuleCollider::m_Radius)
        .Field("Height", &CapsuleCollider::m_Height)
        .Field("Direction", &CapsuleCollider::m_Direction);
}

// Meshes come from code (level import), not from authored values.
void MeshCollider::Describe(ComponentType<MeshCollider>& type) {
    DescribeCommon(type);
}

void Rigidbody::Describe(ComponentType<Rigidbody>& type) {
    // The authored name need not match the member: IsKinematic is bound to Kinematic. Renaming a
    // member leaves the authored name as it is, while changing the string does not.
    type.Field("Mass", &Rigidbody::Mass)
        .Field("Drag", &Rigidbody::Drag)
        .Field("AngularDrag", &Rigidbody::AngularDrag)
        .Field("IsKinematic", &Rigidbody::Kinematic)
        .Field("UseGravity", &Rigidbody::UseGravity);
}

void FixedJoint::Describe(ComponentType<FixedJoint>& type) {
    // A fixed joint adds nothing of its own to the connected body and anchor.
    DescribeCommon(type);
}

void ConeTwistJoint::Describe(ComponentType<ConeTwistJoint>& type) {
    DescribeCommon(type);
    type.Field("Axis", &ConeTwistJoint::Axis)
        .Field("SwingAxis", &ConeTwistJoint::SwingAxis)
        .Field("TwistLimit", &ConeTwistJoint::TwistLimit)
        .Field("SwingLimit1", &ConeTwistJoint::SwingLimit1)
        .Field("SwingLimit2", &ConeTwistJoint::SwingLimit2);
}

// The inputs come from code (the driver, or a script), not from authored values.
void Vehicle::Describe(ComponentType<Vehicle>& type) {
    type.Field("Wheels", &Vehicle::Wheels)
        .Field("MaxEngineForce", &Vehicle::MaxEngineForce)
        .Field("MaxBrakeForce", &Vehicle::MaxBrakeForce)
        .Field("MaxSteerAngle", &Vehicle::MaxSteerAngle)
        .Field("SuspensionStiffness", &Vehicle::SuspensionStiffness)
        .Field("SuspensionDamping", &Vehicle::SuspensionDamping)
        .Field("Grip", &Vehicle::Grip);
}

void VehicleWheel::Describe(ComponentType<VehicleWheel>& type) {
    type.Field("Radius", &VehicleWheel::Radius)
        .Field("SuspensionRestLength", &VehicleWheel::SuspensionRestLength)
        .Field("Steering", &VehicleWheel::Steering)
        .Field("Driven", &VehicleWheel::Driven);
}

void LayerPair::Describe(RecordType<LayerPair>& type) {
    // A LayerPair is a record inside PhysicsSettings, not a component, so it has no entry in
    // RegisterPhysicsComponents.
    type.Field("A", &LayerPair::A).Field("B", &LayerPair::B);
}

void PhysicsSettings::Describe(ComponentType<PhysicsSettings>& type) {
    // m_Turned is left out: it is run-time state that OnCreate fills.
    type.Field("IgnoredLayerPairs", &PhysicsSettings::IgnoredLayerPairs);
}

// Collider and Joint have no entry of their own; their fields come in through the derived types.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<MeshCollider>("MeshCollider");
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<FixedJoint>("FixedJoint");
    registry.Register<ConeTwistJoint>("ConeTwistJoint");
    registry.Register<Vehicle>("Vehicle");
    registry.Register<VehicleWheel>("VehicleWheel");
    registry.Register<PhysicsSettings>("PhysicsSettings");
}

}  // namespace Engine
