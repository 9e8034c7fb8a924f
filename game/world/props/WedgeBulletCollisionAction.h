#pragma once
// A wedge holding something up: shooting or blasting it breaks the breakable
// object it belongs to and lets TargetRigidbody fall.

#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/props/BulletCollisionAction.h"

class DestructibleObject;

class WedgeBulletCollisionAction : public BulletCollisionAction {
public:
    Engine::Handle<Engine::Rigidbody> TargetRigidbody;

    static void Describe(Engine::ComponentType<WedgeBulletCollisionAction>& type);

    void BulletCollision(const Engine::RaycastHit& hit, const BulletProperties& bullet) override;
    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override;

protected:
    void OnCreate() override;

private:
    void Knock(Engine::Vec3 point, Engine::Vec3 direction);

    Engine::Handle<DestructibleObject> m_Destructible;
};
