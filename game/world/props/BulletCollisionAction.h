#pragma once
// Base of the simple props that react to a bullet or a blast. A projectile
// calls the first one among the hit collider's parents; the base does nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/player/BulletProperties.h"

namespace Engine {
struct RaycastHit;
}

class BulletCollisionAction : public Engine::Component {
public:
    virtual void BulletCollision(const Engine::RaycastHit& /*hit*/,
                                 const BulletProperties& /*bullet*/) {}
    virtual void ExplosiveBulletCollision(Engine::Vec3 /*hitPoint*/,
                                          const ExplosiveBulletProperties& /*bullet*/) {}
};
