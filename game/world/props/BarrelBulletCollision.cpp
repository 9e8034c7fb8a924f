/*
 * Answers a bullet or a blast with a push at the point of impact and then the fire effect. Both
 * paths hand over the same flag, so whichever comes first uses up the effect for the other.
 */
#include "game/world/props/BarrelBulletCollision.h"

#include "engine/physics/Collision.h"
#include "game/world/props/PropSupport.h"

void BarrelBulletCollision::Describe(Engine::ComponentType<BarrelBulletCollision>& type) {
    type.Field("ExplosiveParticle", &BarrelBulletCollision::ExplosiveParticle);
}

void BarrelBulletCollision::BulletCollision(const Engine::RaycastHit& hit,
                                            const BulletProperties& /*bullet*/) {
    // The push is a fixed amount, so a stronger bullet moves the barrel no harder.
    Props::Push(Body(), Props::BulletPush, hit.Point);
    Props::SpawnEffectOnce(_isExplode, *this, ExplosiveParticle);
}

void BarrelBulletCollision::ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                                     const ExplosiveBulletProperties& bullet) {
    // A blast throws a barrel twice as hard as its own force.
    Props::Push(Body(), 2 * bullet.Force(), hitPoint);
    Props::SpawnEffectOnce(_isExplode, *this, ExplosiveParticle);
}
