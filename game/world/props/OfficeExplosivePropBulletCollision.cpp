/*
 * A bullet pushes the body with the fixed shared strength and may spawn the effect; a blast pushes
 * with the force its projectile carries and leaves the flag alone.
 */
#include "game/world/props/OfficeExplosivePropBulletCollision.h"

#include "engine/physics/Collision.h"
#include "game/world/props/PropSupport.h"

void OfficeExplosivePropBulletCollision::Describe(
    Engine::ComponentType<OfficeExplosivePropBulletCollision>& type) {
    type.Field("ExplosiveParticle", &OfficeExplosivePropBulletCollision::ExplosiveParticle);
}

void OfficeExplosivePropBulletCollision::BulletCollision(const Engine::RaycastHit& hit,
                                                         const BulletProperties& /*bullet*/) {
    Props::Push(Body(), Props::BulletPush, hit.Point);
    // The helper sets the flag through its reference, so later bullets still push.
    Props::SpawnEffectOnce(_isExplode, *this, ExplosiveParticle);
}

void OfficeExplosivePropBulletCollision::ExplosiveBulletCollision(
    Engine::Vec3 hitPoint, const ExplosiveBulletProperties& bullet) {
    Props::Push(Body(), bullet.Force(), hitPoint);
}
