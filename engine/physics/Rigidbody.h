#pragma once
// A simulated body. Its shape is the compound of the colliders on its object and
// on descendants that have no Rigidbody of their own; its centre of mass is the
// volume-weighted centre of those shapes (the object's origin when it has none),
// worked out again when that set of colliders changes, not when one moves.
//
// Dynamic bodies are moved by the physics world, which writes their transforms
// after each physics step; moving the transform of one teleports it. Kinematic
// bodies follow their transforms, push dynamic bodies and are never pushed, and
// report the velocity of their last pose change over one step. Turning Kinematic
// off hands the body to the simulation where it stands, at rest.
//
// Forces, torques and velocity changes are collected and applied at the start of
// the next physics step, so they never show in Velocity() before it; they wake a
// sleeping body. On a kinematic body they do nothing; the Kinematic field is read
// at the time of the call. A body sleeps after half a second below 0.1 m/s and
// below 0.1 rad/s or the spin at which its material turns at 0.1 m/s about its
// centre, whichever is more (a small limb may roll a little faster), whatever
// the bodies beside it do; kinematic bodies never sleep. A sleeping body is held
// where it lies: bodies resting on it or brushing past rest as on the ground,
// and it wakes when pushed, when a body (a kinematic one too) strikes it
// approaching at 1 m/s or more, when what it rests on goes, and with any body
// its joints hold.
//
// A disabled Rigidbody counts as absent: its colliders fall to the next body up
// or become static.
//
// Units: kilograms, metres, seconds, radians; world space.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

struct BodyEntry;
template <class T>
class ComponentType;

enum class ForceMode {
    Force,           // newtons (torque: N·m), spread over the next step: dv = F·dt / m
    Acceleration,    // m/s² (rad/s²), mass ignored: dv = a·dt
    Impulse,         // N·s (N·m·s): dv = J / m
    VelocityChange,  // m/s (rad/s), mass ignored: dv = v
};

class Rigidbody final : public Component {
public:
    // Kilograms; values below MinMass count as MinMass.
    float Mass = 1.0f;
    // Linear and angular damping, 0 or more, per second: each step scales the
    // velocity by 1 / (1 + drag·dt).
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    bool Kinematic = false;
    bool UseGravity = true;

    static constexpr float MinMass = 1e-4f;

    // As of the last physics step, plus what was set since.
    Vec3 Velocity() const { return m_Velocity; }
    Vec3 AngularVelocity() const { return m_AngularVelocity; }
    // Ignored on kinematic bodies; wakes a sleeping one.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 radiansPerSecond);
    // Velocity of the body's material at a world point.
    Vec3 PointVelocity(Vec3 worldPoint) const;
    Vec3 WorldCenterOfMass() const;
    // From the object's origin, in its rotated frame with scale applied.
    Vec3 LocalCenterOfMass() const { return m_LocalCenterOfMass; }

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // The force at a world point: the same linear change as AddForce, plus the
    // spin the equivalent impulse would give about the centre of mass.
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    // A push away from `centre`, which is first lowered by `upwardModifier` metres
    // so that the push lifts. With d the centre of mass minus that point: nothing
    // when radius > 0 and |d| > radius; otherwise `force` x (1 - |d| / radius)
    // (the full force when radius is 0) along d (straight up when d is zero),
    // applied at the centre of mass, so it never spins the body.
    void AddExplosionForce(float force, Vec3 centre, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return m_Sleeping; }
    void WakeUp() { m_WakeRequested = true; }
    // Puts a dynamic body to sleep where it is at the next physics step, unless
    // something pushes it before; nothing on a kinematic one.
    void Sleep() { m_SleepRequested = true; }

    static void Describe(ComponentType<Rigidbody>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSimulation;

    float EffectiveMass() const { return Mass > MinMass ? Mass : MinMass; }

    BodyEntry* m_Entry = nullptr;
    Vec3 m_Velocity{0};
    Vec3 m_AngularVelocity{0};
    Vec3 m_LocalCenterOfMass{0};  // in the object's rotated frame, scale applied
    bool m_Sleeping = false;
    bool m_WakeRequested = false;
    bool m_SleepRequested = false;
    bool m_VelocitySet = false;
    Vec3 m_PendingVelocityChange{0};
    Vec3 m_PendingAngularVelocityChange{0};
    Vec3 m_PendingAngularImpulse{0};
};

}  // namespace Engine
