/*
 * Turns bullets and blasts into forces on the car's body, and passes each collision to the shared
 * vehicle contact code together with the car's own collider.
 */
#include "game/world/props/CarBulletCollision.h"

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "game/world/props/PropSupport.h"
#include "game/world/props/VehicleContact.h"

void CarBulletCollision::OnCreate() {
    BodyBulletCollisionAction::OnCreate();
    m_Collider = GetObject().GetComponent<Engine::Collider>();
}

void CarBulletCollision::BulletCollision(const Engine::RaycastHit& hit,
                                         const BulletProperties& bullet) {
    // The shove depends on direction alone: a direction of length 1 gives a force of 20000
    // whatever the bullet's damage. Without a body nothing happens.
    if (Engine::Rigidbody* body = Body())
        body->AddForceAtPosition(bullet.Direction() * BulletShove, hit.Point);
}

void CarBulletCollision::ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                                  const ExplosiveBulletProperties& bullet) {
    Props::Push(Body(), bullet.Force(), hitPoint);
}

void CarBulletCollision::OnCollisionEnter(const Engine::Collision& collision) {
    Props::OnVehicleContact(collision, m_Collider.Get());
}
