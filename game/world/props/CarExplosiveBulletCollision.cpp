/*
 * Replaces only the blast reaction of a parked car; bullets and collisions keep the inherited
 * handling.
 */
#include "game/world/props/CarExplosiveBulletCollision.h"

#include "game/world/props/PropSupport.h"

void CarExplosiveBulletCollision::Describe(
    Engine::ComponentType<CarExplosiveBulletCollision>& type) {
    type.Field("ExplosiveParticle", &CarExplosiveBulletCollision::ExplosiveParticle);
}

void CarExplosiveBulletCollision::ExplosiveBulletCollision(
    Engine::Vec3 hitPoint, const ExplosiveBulletProperties& bullet) {
    // The push repeats with each blast: a force of 10 becomes 2000.
    Props::Push(Body(), BlastScale * bullet.Force(), hitPoint);
    Props::SpawnEffectOnce(_isExplode, *this, ExplosiveParticle);
}
