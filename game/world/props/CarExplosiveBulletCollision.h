#pragma once
// A car that goes up in flames at the first blast: like any parked car it is
// shoved by bullets and kills the zombies that run into it, but a blast throws
// it far and (once) sets it burning.

#include "engine/content/ComponentRegistry.h"
#include "game/world/props/CarBulletCollision.h"

class CarExplosiveBulletCollision : public CarBulletCollision {
public:
    // How much harder than its own force a blast throws the car.
    static constexpr float BlastScale = 200.0f;

    Engine::TemplateRef ExplosiveParticle;

    static void Describe(Engine::ComponentType<CarExplosiveBulletCollision>& type);

    void ExplosiveBulletCollision(Engine::Vec3 hitPoint,
                                  const ExplosiveBulletProperties& bullet) override;

private:
    bool _isExplode = false;
};
