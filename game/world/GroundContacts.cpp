/*
 * Sorts what a character's feet touch into a landing, a hit, ground to stand on or nothing, and
 * remembers the walkable colliders until they are left or gone. Trigger events enter through
 * GroundTrigger, which hands them to the listener on an ancestor and keeps no contacts itself. The
 * listener is then expected to ask Touch on entry and to call Remove on exit. Running DropGone
 * before trusting the contacts covers colliders that vanished without an exit event.
 */
#include "game/world/GroundContacts.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float FastObstacleSpeed = 0.2f;
constexpr float ImpactForcePerSpeed = 100.0f;
// The blast comes from behind the obstacle, along its motion.
constexpr float ImpactSetBack = 3.0f;

}  // namespace

GroundContacts::GroundContacts(std::initializer_list<Brisklet::Layer> walkableLayers) {
    // One bit per layer: layer 3 would set the value 8. The shift is on a 32-bit value, so layer
    // numbers must stay within 0 to 31.
    for (Brisklet::Layer layer : walkableLayers) m_WalkableMask |= 1u << static_cast<int>(layer);
}

bool GroundContacts::IsWalkable(const Engine::Collider& collider) const {
    return (m_WalkableMask >> collider.GetObject().Layer()) & 1u;
}

GroundTouch GroundContacts::Touch(Engine::Collider& other, Engine::Vec3 characterPosition,
                                  bool falling) {
    // Landing comes first, so a falling character lands even on a fast obstacle or an unwalkable
    // collider, and the contact is not stored.
    if (falling) return {GroundTouch::Landed, {}};
    // This comes before the walkable test because an obstacle layer may also be walkable; a hit is
    // not remembered as ground.
    if (const auto impact = FastObstacleImpact(other, characterPosition))
        return {GroundTouch::Hit, *impact};
    if (!IsWalkable(other)) return {};
    // Each touch adds an entry, and Remove erases one entry, so enters and exits balance.
    m_Colliders.emplace_back(other);
    return {GroundTouch::Ground, {}};
}

void GroundContacts::Remove(Engine::Collider& collider) {
    const auto it = std::ranges::find(m_Colliders, Engine::Handle<Engine::Collider>(collider));
    if (it != m_Colliders.end()) m_Colliders.erase(it);
}

bool GroundContacts::DropGone() {
    std::erase_if(m_Colliders, [](const auto& collider) {
        return !collider || !collider->IsActiveAndEnabled();
    });
    return m_Colliders.empty();
}

std::optional<ObstacleImpact> FastObstacleImpact(const Engine::Collider& other,
                                                 Engine::Vec3 characterPosition) {
    if (other.GetObject().Layer() != static_cast<int>(Brisklet::Layer::Obstacle)) return {};
    const Engine::Rigidbody* body = other.AttachedRigidbody();
    if (!body) return {};
    const Engine::Vec3 velocity = body->Velocity();
    const float speed = glm::length(velocity);
    if (speed <= FastObstacleSpeed) return {};
    const Engine::Vec3 point = other.ClosestPointOnBounds(characterPosition);
    // The speed is above 0.2 here, so the division is never by zero. At 2 m/s along +x the force
    // is 200 and the blast sits 3 m on the -x side of the touched point, pushing the character
    // along +x.
    return ObstacleImpact{speed * ImpactForcePerSpeed, point - velocity / speed * ImpactSetBack};
}

void GroundTrigger::OnCreate() {
    m_Listener = GetObject().GetComponentInParent<IGroundListener>(true);
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(GetApp());
    // The layer pairs belong to the whole physics world, so the first trigger created switches
    // them off and later ones find nothing to change.
    for (Brisklet::Layer body :
         {Brisklet::Layer::Hostage, Brisklet::Layer::Zombie, Brisklet::Layer::NonNavMesh}) {
        if (physics.LayersCollide(SensorLayer, static_cast<int>(body)))
            physics.SetLayersCollide(SensorLayer, static_cast<int>(body), false);
    }
    if (physics.LayersCollide(SensorLayer, SensorLayer))
        physics.SetLayersCollide(SensorLayer, SensorLayer, false);
}

void GroundTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (m_Listener) m_Listener->OnGroundEnter(other);
}

void GroundTrigger::OnTriggerExit(Engine::Collider& other) {
    if (m_Listener) m_Listener->OnGroundExit(other);
}
