/*
 * Both hits go through the shared push, centred on the impact point: a bullet uses one fixed
 * strength whatever its own properties, a blast the force its projectile carries.
 */
#include "game/world/props/OfficePropBulletCollision.h"

#include "engine/physics/Collision.h"
#include "game/world/props/PropSupport.h"

void OfficePropBulletCollision::BulletCollision(const Engine::RaycastHit& hit,
                                                const BulletProperties& /*bullet*/) {
    Props::Push(Body(), Props::BulletPush, hit.Point);
}

void OfficePropBulletCollision::ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                                         const ExplosiveBulletProperties& bullet) {
    Props::Push(Body(), bullet.Force(), hitPoint);
}
