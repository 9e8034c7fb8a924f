#pragma once
// The ordinary projectile. It flies straight without the physics engine's own
// collision: every physics step it sweeps a thin sphere over the distance it is
// about to cover, takes everything it touched nearest first and hands each hit
// to the receiver of its layer. One sweep can pass through several zombies (each
// counted once), and every hit that ends the flight leaves its mark; the bullet
// itself is removed at the end of the step, or 2 seconds after it was fired.

#include <cstddef>

#include "game/player/Projectile.h"

namespace Engine {
struct RaycastHit;
}

class Bullet : public Projectile {
public:
    static constexpr float LifeTime = 2;  // seconds of game time
    static constexpr float Radius = 0.04f;
    static constexpr float BunkerRadius = 0.01f;

    // What a rocket's blast reaches, and ghost trucks and the ground off the navigation mesh.
    Bullet()
        : Projectile(250, 75,
                     ReceiverLayers({Brisklet::Layer::GhostTruck, Brisklet::Layer::NonNavMesh})) {}

    static void Describe(Engine::ComponentType<Bullet>& type) { DescribeProjectile(type); }

protected:
    void OnCreate() override;
    // On bunker levels the followed truck takes the shot's ray at launch.
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    // False when the rest of this step's hits are to be left alone.
    bool Dispatch(const Engine::RaycastHit& hit, std::size_t index);
    bool CommonTail(const Engine::RaycastHit& hit, Brisklet::Layer layer);
    void PlayHitEffect(const Engine::RaycastHit& hit, Brisklet::Layer layer);

    double _fireTime = 0;
};
