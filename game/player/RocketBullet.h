#pragma once
// The rocket: a slow, visible projectile flying straight at the point under the
// screen centre, at a speed slow motion does not change. Every physics step it
// sweeps its path; the first surface it meets sets off the blast, which reaches
// everything within Radius of the impact, also behind walls, and hurts every
// zombie in it once and every hostage with the full Damage. The spent rocket
// stays under the level root, hidden. A rocket that meets nothing ends once it
// has flown LifeTime seconds. The air strike's bombs are rockets that burn out
// their own way (AirStrikeBomb).

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/player/Projectile.h"

namespace Engine {
class Collider;
class MeshRenderer;
struct RaycastHit;
}  // namespace Engine

class RocketBullet : public Projectile {
public:
    static constexpr float SweepRadius = 0.07f;
    // Seconds of real flight, far beyond any level's range at the rocket's speed.
    static constexpr float LifeTime = 10;

    // The blast reaches every receiver's layer; the flight meets any layer.
    RocketBullet() : Projectile(30, 300, ReceiverLayers()) {}

    float Radius = 1;
    Engine::Handle<Engine::MeshRenderer> Renderer;
    Engine::Handle<Engine::Object> Trail;

    // The rocket's fields, for this class and the bomb alike (RocketFields.h).
    template <class R>
    static void Describe(Engine::ComponentType<R>& type);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // On creation: the rocket turns towards whatever lies under the centre of
    // the player's view; a bomb keeps the heading it was dropped with.
    virtual void Launch() { AimAtViewCentre(); }
    // After the blast: the rocket stays hidden with its trail off.
    virtual void BurnOut();
    // After LifeTime seconds without meeting anything.
    virtual void Expire();
    // The trace event of the blast.
    virtual const char* ExplodedEvent() const { return "RocketExploded"; }

private:
    void AimAtViewCentre();
    void Explode(const Engine::RaycastHit& impact);
    // The blast's receiver for one collider inside it.
    void Blast(Engine::Collider& collider, Engine::Vec3 point);
    void PlayImpactEffects(const Engine::RaycastHit& impact);

    // Zombies and hostages the blast reached while they were alive, for the trace.
    int32_t m_HurtZombies = 0;
    int32_t m_HurtHostages = 0;
    // Where the last sweep ended and where the rocket stood then. A slowed clock
    // spaces the physics steps out while the rocket keeps its real-time speed, so
    // a sweep starts no later than the last one ended and reaches as far ahead as
    // the rocket flew since the last step.
    Engine::Vec3 m_SweptTo{0};
    Engine::Vec3 m_LastStepPosition{0};
    // Real seconds flown; the clock stops while the game is paused.
    float m_FlightTime = 0;
};
