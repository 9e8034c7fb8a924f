#pragma once
// A plank of a bridge or a walkway: held in place until it has taken
// BulletCountToTrigger bullets, or at once by a blast, then it drops.

#include <cstdint>

#include "engine/content/ComponentRegistry.h"
#include "game/world/props/BodyBulletCollisionAction.h"

class BridgeRoadBulletCollision : public BodyBulletCollisionAction {
public:
    int32_t BulletCountToTrigger = 3;

    static void Describe(Engine::ComponentType<BridgeRoadBulletCollision>& type);

    void BulletCollision(const Engine::RaycastHit& hit, const BulletProperties& bullet) override;
    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override;

protected:
    void OnCreate() override;

private:
    void Drop();

    int32_t _bulletCount = 0;
};
