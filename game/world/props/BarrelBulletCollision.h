#pragma once
// A barrel that bursts into flame when first shot or caught in a blast and is
// then shoved about (the damage around it is an Explosive's business).

#include "engine/content/ComponentRegistry.h"
#include "game/world/props/BodyBulletCollisionAction.h"

class BarrelBulletCollision : public BodyBulletCollisionAction {
public:
    Engine::TemplateRef ExplosiveParticle;

    static void Describe(Engine::ComponentType<BarrelBulletCollision>& type);

    void BulletCollision(const Engine::RaycastHit& hit, const BulletProperties& bullet) override;
    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override;

private:
    bool _isExplode = false;
};
