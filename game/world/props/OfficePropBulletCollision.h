#pragma once
// A loose office prop (a chair, a monitor): shots and blasts shove it.

#include "game/world/props/BodyBulletCollisionAction.h"

class OfficePropBulletCollision : public BodyBulletCollisionAction {
public:
    void BulletCollision(const Engine::RaycastHit& hit, const BulletProperties& bullet) override;
    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override;
};
