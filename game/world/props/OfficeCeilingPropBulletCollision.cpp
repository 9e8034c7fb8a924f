/*
 * Both hit callbacks ignore their arguments and end in Drop, which hands the prop's body back to
 * the simulation; a repeated hit changes nothing further.
 */
#include "game/world/props/OfficeCeilingPropBulletCollision.h"

void OfficeCeilingPropBulletCollision::BulletCollision(const Engine::RaycastHit& /*hit*/,
                                                       const BulletProperties& /*bullet*/) {
    Drop();
}

void OfficeCeilingPropBulletCollision::ExplosiveBulletCollision(
    Engine::Vec3 /*hitPoint*/, const ExplosiveBulletProperties& /*bullet*/) {
    Drop();
}

void OfficeCeilingPropBulletCollision::Drop() {
    if (Engine::Rigidbody* body = Body()) body->Kinematic = false;
}
