#include "engine/physics/Vehicle.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

float Vehicle::CurrentSpeed() const {
    const Rigidbody* body = GetObject().GetComponent<Rigidbody>();
    return body ? glm::dot(body->Velocity(), GetTransform().Forward()) : 0.0f;
}

void Vehicle::OnPhysicsStep() {
    // Joined here rather than when enabled, so the Rigidbody may be added later, or go and come
    // back.
    if (!m_Entry) PhysicsSimulation::Join(*this);
}

void Vehicle::OnDisable() {
    PhysicsSimulation::Leave(*this);
}

void VehicleWheel::OnCreate() {
    m_RestPosition = GetTransform().LocalPosition();
    m_RestRotation = GetTransform().LocalRotation();
}

}  // namespace Engine
