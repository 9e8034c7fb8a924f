/*
 * Both kinds of hit pass their point and flight direction to Knock, which breaks the destructible
 * found at creation and then releases the target body. The two steps are independent: if either
 * object is absent, the other step still runs.
 */
#include "game/world/props/WedgeBulletCollisionAction.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "game/world/props/DestructibleObject.h"

void WedgeBulletCollisionAction::Describe(Engine::ComponentType<WedgeBulletCollisionAction>& type) {
    type.Field("TargetRigidbody", &WedgeBulletCollisionAction::TargetRigidbody);
}

void WedgeBulletCollisionAction::OnCreate() {
    // Looked up once, so a wedge moved under another destructible later would still break the
    // first.
    m_Destructible = GetObject().GetComponentInParent<DestructibleObject>(true);
}

void WedgeBulletCollisionAction::BulletCollision(const Engine::RaycastHit& hit,
                                                 const BulletProperties& bullet) {
    Knock(hit.Point, bullet.Direction());
}

void WedgeBulletCollisionAction::ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                                          const ExplosiveBulletProperties& bullet) {
    Knock(hitPoint, bullet.Direction());
}

void WedgeBulletCollisionAction::Knock(Engine::Vec3 point, Engine::Vec3 direction) {
    if (DestructibleObject* destructible = m_Destructible.Get())
        destructible->Break(point, direction);
    // No flag guards repeated hits: Break is called each time, while clearing Kinematic again has
    // no further effect.
    if (Engine::Rigidbody* target = TargetRigidbody.Get()) target->Kinematic = false;
}
