#pragma once
// A parked car: bullets shove it hard where they strike, blasts push it away,
// and a zombie that runs into it dies.

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "game/world/props/BodyBulletCollisionAction.h"

class CarBulletCollision : public BodyBulletCollisionAction {
public:
    // A bullet's shove per unit of its direction, as an ordinary force.
    static constexpr float BulletShove = 20000.0f;

    void BulletCollision(const Engine::RaycastHit& hit, const BulletProperties& bullet) override;
    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override;

protected:
    void OnCreate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Handle<Engine::Collider> m_Collider;
};
