/*
 * Collects what gameplay asks of a body between physics steps. Set velocities are stored and
 * flagged, while pushes are summed into three pending totals; the simulation's ApplyPushes sends
 * the set velocities first, adds the totals and clears them, so pushes add to a set velocity
 * whichever was called first. Enabling and disabling register the body with the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

// The velocity change a push gives over the next step.
Vec3 LinearChange(Vec3 push, ForceMode mode, float mass) {
    // With a step of 0.02 s and a mass of 2 kg, a push of 100 gives 1 as Force, 2 as Acceleration
    // and 50 as Impulse.
    switch (mode) {
        case ForceMode::Force:
            return push * (Time::FixedStep / mass);
        case ForceMode::Acceleration:
            return push * Time::FixedStep;
        case ForceMode::Impulse:
            return push / mass;
        case ForceMode::VelocityChange:
            break;
    }
    return push;
}

}  // namespace

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (Kinematic) return;
    m_Velocity = velocity;
    // Without the flag the step would ignore the new value and WriteBack would overwrite it.
    m_VelocitySet = true;
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (Kinematic) return;
    m_AngularVelocity = radiansPerSecond;
    m_VelocitySet = true;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    const Transform& t = GetTransform();
    // The local centre already has scale applied, so it is only rotated here.
    return t.Position() + t.Rotation() * m_LocalCenterOfMass;
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    return m_Velocity + glm::cross(m_AngularVelocity, worldPoint - WorldCenterOfMass());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (Kinematic) return;
    m_PendingVelocityChange += LinearChange(force, mode, EffectiveMass());
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (Kinematic) return;
    // Force and Impulse go to the total that Bullet divides by the inertia; the other two bypass
    // it.
    switch (mode) {
        case ForceMode::Force:
            m_PendingAngularImpulse += torque * Time::FixedStep;
            break;
        case ForceMode::Impulse:
            m_PendingAngularImpulse += torque;
            break;
        case ForceMode::Acceleration:
            m_PendingAngularVelocityChange += torque * Time::FixedStep;
            break;
        case ForceMode::VelocityChange:
            m_PendingAngularVelocityChange += torque;
            break;
    }
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (Kinematic) return;
    const Vec3 change = LinearChange(force, mode, EffectiveMass());
    m_PendingVelocityChange += change;
    // Multiplying by the mass turns the change back into an impulse, so the mass-ignoring modes
    // spin the body consistently too.
    m_PendingAngularImpulse += glm::cross(position - WorldCenterOfMass(), change * EffectiveMass());
}

void Rigidbody::AddExplosionForce(float force, Vec3 centre, float radius, float upwardModifier,
                                  ForceMode mode) {
    const Vec3 away = WorldCenterOfMass() - (centre - Vec3(0, upwardModifier, 0));
    const float distance = glm::length(away);
    if (radius > 0 && distance > radius) return;
    // A force of 100 with radius 10 gives 60 at distance 4, and 0 at the rim.
    const float magnitude = radius > 0 ? force * (1 - distance / radius) : force;
    AddForce((distance > 0 ? away / distance : Axis::Up) * magnitude, mode);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetApp()).Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Of(GetApp()).Remove(*this);
}

}  // namespace Engine
