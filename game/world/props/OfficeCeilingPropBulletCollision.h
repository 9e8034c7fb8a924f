#pragma once
// A prop hanging from the ceiling (a lamp, a sign): a shot or a blast lets it drop.

#include "game/world/props/BodyBulletCollisionAction.h"

class OfficeCeilingPropBulletCollision : public BodyBulletCollisionAction {
public:
    void BulletCollision(const Engine::RaycastHit& hit, const BulletProperties& bullet) override;
    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override;

private:
    void Drop();
};
