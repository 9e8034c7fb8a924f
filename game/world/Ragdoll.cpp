#include "game/world/Ragdoll.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Joint.h"

void Ragdoll::Collect(Engine::Object& root) {
    for (Engine::Rigidbody* body : root.GetComponentsInChildren<Engine::Rigidbody>(true)) {
        body->Kinematic = true;
        m_Bodies.emplace_back(body);
    }
    for (Engine::Joint* joint : root.GetComponentsInChildren<Engine::Joint>(true))
        m_Joints.emplace_back(joint);
}

void Ragdoll::Add(Engine::Object& part) {
    if (auto* body = part.GetComponent<Engine::Rigidbody>()) {
        body->Kinematic = true;
        m_Bodies.emplace_back(body);
    }
    for (Engine::Joint* joint : part.GetComponents<Engine::Joint>()) m_Joints.emplace_back(joint);
}

void Ragdoll::Enable(Engine::Animator* animator, Engine::NavAgent* agent, Engine::Object* feet) {
    if (m_Enabled) return;
    m_Enabled = true;
    if (feet && !m_Bodies.empty() && m_Bodies.front())
        feet->SetParent(&m_Bodies.front()->GetObject(), true);
    // The agent would carry the figure along while it falls.
    if (agent) agent->SetEnabled(false);
    if (animator) animator->SetEnabled(false);
    for (const auto& body : m_Bodies)
        if (body) body->Kinematic = false;
    // Joints take hold in the pose the figure has now; a part whose body was
    // switched off (a limb shot away) stays out of the doll.
    for (const auto& joint : m_Joints) {
        if (!joint) continue;
        const auto* body = joint->GetObject().GetComponent<Engine::Rigidbody>();
        if (body && body->Enabled()) joint->SetEnabled(true);
    }
}

void Ragdoll::AddExplosionForce(float force, Engine::Vec3 centre, float radius) const {
    for (const auto& body : m_Bodies)
        if (body) body->AddExplosionForce(force, centre, radius);
}

void Ragdoll::AddForce(Engine::Vec3 force, Engine::ForceMode mode) const {
    for (const auto& body : m_Bodies)
        if (body) body->AddForce(force, mode);
}

void Ragdoll::AddTorque(Engine::Vec3 torque, Engine::ForceMode mode) const {
    for (const auto& body : m_Bodies)
        if (body) body->AddTorque(torque, mode);
}
