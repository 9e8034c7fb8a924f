#pragma once
// Registers the physics components and their authored fields.

namespace Engine {

class ComponentRegistry;

// BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody,
// FixedJoint, ConeTwistJoint, Vehicle, VehicleWheel and PhysicsSettings, under
// their class names.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
