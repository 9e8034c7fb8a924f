#pragma once
// The ordinary projectile. It flies straight without the physics engine's own
// collision: every physics step it sweeps a thin sphere over the distance it is
// about to cover, takes everything it touched nearest first and hands each hit
// to the receiver of its layer. One sweep can pass through several zombies (each
// counted once), and every hit that ends the flight leaves its mark; the bullet
// itself is removed at the end of the step, or 2 seconds after it was fired.

#include <cstdint>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/core/GameTypes.h"

namespace Engine {
struct RaycastHit;
}

class Bullet : public Engine::Component {
public:
    static constexpr float LifeTime = 2;  // seconds of game time
    static constexpr float Radius = 0.04f;
    static constexpr float BunkerRadius = 0.01f;

    float Speed = 250;  // metres per second
    int32_t Damage = 75;
    float Force = 15;
    Engine::TemplateRef HitParticle;
    Engine::TemplateRef ConcreteBulletHole;
    Engine::TemplateRef MetalBulletHole;
    Engine::TemplateRef WoodBulletHole;
    Engine::TemplateRef SandBulletHole;
    Engine::TemplateRef SoftBulletHole;
    bool IsAlive = false;

    static void Describe(Engine::ComponentType<Bullet>& type);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    // False when the rest of this step's hits are to be left alone.
    bool Dispatch(const Engine::RaycastHit& hit, std::size_t index);
    bool CommonTail(const Engine::RaycastHit& hit, Brisklet::Layer layer);
    void PlayHitEffect(const Engine::RaycastHit& hit, Brisklet::Layer layer);
    bool AlreadyHit(const Engine::Object& object) const;
    void Remove();

    double _fireTime = 0;
    std::vector<Brisklet::Layer> _hitLayers = {
        Brisklet::Layer::Zombie,        Brisklet::Layer::Ground,
        Brisklet::Layer::Obstacle,      Brisklet::Layer::Explosive,
        Brisklet::Layer::Destructible,  Brisklet::Layer::Hostage,
        Brisklet::Layer::BulletAction,  Brisklet::Layer::OilStain,
        Brisklet::Layer::RoadBarricade, Brisklet::Layer::MoneyBubble,
        Brisklet::Layer::GhostTruck,    Brisklet::Layer::NonNavMesh};
    // Zombies and obstacles hit in the current step.
    std::vector<Engine::Handle<Engine::Object>> _hitList;
    bool m_Removed = false;
};
