#pragma once
// A character's rag doll: every rigid body and joint under it, kinematic and
// slack while the animation poses the body, simulated once the doll is let go.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
class Animator;
class Joint;
class NavAgent;
class Object;
}  // namespace Engine

class Ragdoll {
public:
    // Collects what is under root (inactive objects included) and makes every body kinematic.
    void Collect(Engine::Object& root);
    // Only the body and joints on this one object.
    void Add(Engine::Object& part);

    // Hands the bodies to the physics and switches the animation and the agent
    // off, so that nothing moves the figure but the physics. The feet trigger,
    // if any, goes along with the first body so that landing is felt. Once only.
    void Enable(Engine::Animator* animator, Engine::NavAgent* agent, Engine::Object* feet);
    bool IsEnabled() const { return m_Enabled; }

    void AddExplosionForce(float force, Engine::Vec3 centre, float radius) const;
    void AddForce(Engine::Vec3 force, Engine::ForceMode mode) const;
    void AddTorque(Engine::Vec3 torque, Engine::ForceMode mode) const;

private:
    std::vector<Engine::Handle<Engine::Rigidbody>> m_Bodies;
    std::vector<Engine::Handle<Engine::Joint>> m_Joints;
    bool m_Enabled = false;
};
