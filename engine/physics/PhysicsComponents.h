#pragma once
// Registers the physics components and their authored fields.

namespace Engine {

class ComponentRegistry;

// BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody,
// FixedJoint, ConeTwistJoint, Vehicle and VehicleWheel, under their class names.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
