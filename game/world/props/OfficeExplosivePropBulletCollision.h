#pragma once
// An office prop that flares up when first shot (a fire extinguisher, a gas
// bottle) and is shoved by shots and blasts; a blast alone does not light it.

#include "engine/content/ComponentRegistry.h"
#include "game/world/props/BodyBulletCollisionAction.h"

class OfficeExplosivePropBulletCollision : public BodyBulletCollisionAction {
public:
    Engine::TemplateRef ExplosiveParticle;

    static void Describe(Engine::ComponentType<OfficeExplosivePropBulletCollision>& type);

    void BulletCollision(const Engine::RaycastHit& hit, const BulletProperties& bullet) override;
    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override;

private:
    bool _isExplode = false;
};
