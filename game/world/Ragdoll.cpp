/*
 * Keeps two sets of bodies for one figure, a carrier on the root and the parts below it, and swaps
 * the one for the other when the doll is let go. The carrier is set before the parts are added,
 * because Add looks at m_Carrier to choose whether a part's body is switched off. Enable then
 * makes the change once, and Settle, PartAt and the force methods work on the parts that remain.
 * Handles are checked before use, since a part may be destroyed while the doll still lists it.
 */
#include "game/world/Ragdoll.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

void Ragdoll::Collect(Engine::Object& root) {
    SetCarrier(root);
    for (Engine::Rigidbody* body : root.GetComponentsInChildren<Engine::Rigidbody>(true))
        if (&body->GetObject() != &root) Add(body->GetObject());
}

void Ragdoll::SetCarrier(Engine::Object& root) {
    m_Carrier = root.GetComponent<Engine::Rigidbody>();
    if (Engine::Rigidbody* carrier = m_Carrier.Get()) carrier->Kinematic = true;
}

// Without a carrier the part's body stays switched on, kinematic, as nothing else would carry its
// colliders.
void Ragdoll::Add(Engine::Object& part) {
    if (auto* body = part.GetComponent<Engine::Rigidbody>()) {
        body->Kinematic = true;
        // Carried by the root until the doll is let go.
        if (m_Carrier && !m_Enabled) body->SetEnabled(false);
        m_Bodies.emplace_back(body);
    }
    for (Engine::Joint* joint : part.GetComponents<Engine::Joint>()) {
        if (!m_Enabled) joint->SetEnabled(false);
        m_Joints.emplace_back(joint);
    }
}

void Ragdoll::Remove(const Engine::Object& part) {
    std::erase_if(m_Bodies, [&](const auto& body) { return !body || &body->GetObject() == &part; });
    std::erase_if(m_Joints,
                  [&](const auto& joint) { return !joint || &joint->GetObject() == &part; });
}

void Ragdoll::Enable(Engine::Animator* animator, Engine::NavAgent* agent, Engine::Object* feet) {
    if (m_Enabled) return;
    m_Enabled = true;
    if (feet && !m_Bodies.empty() && m_Bodies.front())
        feet->SetParent(&m_Bodies.front()->GetObject(), true);
    // The agent would carry the figure along while it falls.
    if (agent) agent->SetEnabled(false);
    if (animator) animator->SetEnabled(false);
    if (Engine::Rigidbody* carrier = m_Carrier.Get()) carrier->SetEnabled(false);
    // Bodies come before joints, so a joint is switched on between bodies that are already
    // simulated.
    for (const auto& body : m_Bodies) {
        if (!body) continue;
        body->SetEnabled(true);
        body->Kinematic = false;
    }
    // Joints take hold in the pose the figure has now.
    for (const auto& joint : m_Joints)
        if (joint) joint->SetEnabled(true);
}

void Ragdoll::Settle(float deltaTime) {
    if (!m_Enabled) return;
    const bool awake = std::ranges::any_of(m_Bodies, [](const auto& body) {
        return body && body->IsActiveAndEnabled() && !body->IsSleeping();
    });
    // One step with no part awake sets the count back to 0; with steps of 0.02 s it takes about
    // 150 awake steps in a row.
    m_AwakeFor = awake ? m_AwakeFor + deltaTime : 0;
    if (m_AwakeFor < SettleSeconds) return;
    m_AwakeFor = 0;
    for (const auto& body : m_Bodies)
        if (body) body->Sleep();
}

Engine::Rigidbody* Ragdoll::PartAt(Engine::Vec3 point, Engine::Rigidbody* hit) const {
    if (hit && hit != m_Carrier.Get()) return hit;
    Engine::Rigidbody* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& body : m_Bodies) {
        if (!body) continue;
        for (const Engine::Collider* collider :
             body->GetObject().GetComponents<Engine::Collider>()) {
            const float distance = glm::distance(collider->ClosestPoint(point), point);
            // Strictly nearer, so of two parts equally near the one added first wins; a part
            // without colliders is never chosen here.
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = body.Get();
            }
        }
    }
    return nearest;
}

void Ragdoll::AddExplosionForce(float force, Engine::Vec3 centre, float radius) const {
    for (const auto& body : m_Bodies)
        if (body) body->AddExplosionForce(force, centre, radius);
}

// Each part gets the whole force, not a share of it, so a figure with more parts takes more in
// all. Call it after Enable: a kinematic body does not answer to forces.
void Ragdoll::AddForce(Engine::Vec3 force, Engine::ForceMode mode) const {
    for (const auto& body : m_Bodies)
        if (body) body->AddForce(force, mode);
}

void Ragdoll::AddTorque(Engine::Vec3 torque, Engine::ForceMode mode) const {
    for (const auto& body : m_Bodies)
        if (body) body->AddTorque(torque, mode);
}
