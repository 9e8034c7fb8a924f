#pragma once
// A civilian the player must protect. Zombies bite it, stray bullets,
// explosions, fire, falls and moving obstacles hurt it; at death a rag doll
// takes over. Hostages alive when the level is passed clap.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "game/core/GameTypes.h"
#include "game/world/GroundContacts.h"
#include "game/world/HostageState.h"
#include "game/world/IHasHealth.h"
#include "game/world/Ragdoll.h"

namespace Engine {
class Animator;
class Collider;
class MeshRenderer;
class NavAgent;
class Rigidbody;
}  // namespace Engine

class Hostage : public Engine::Component, public IHasHealth, public IGroundListener {
public:
    int32_t MaxHealth = 100;
    Engine::TemplateRef BloodParticle;
    int32_t VisualVariant = 0;
    Engine::Handle<Engine::NavAgent> Agent;

    // Raised once, when the state turns to Dead; by then IsAlive is false, but the agent has not
    // yet been switched off here.
    Engine::Event<Hostage&> OnDead;

    static void Describe(Engine::ComponentType<Hostage>& type);

    int32_t TotalHealth() const override { return MaxHealth; }
    int32_t CurrentHealth() const override { return _currentHealth; }
    // Clamped at 0; reaching 0 kills the hostage.
    void SetCurrentHealth(int32_t health);
    // Health is 0 until OnCreate fills it, so a hostage does not count as alive before that.
    bool IsAlive() const { return _currentHealth > 0; }
    HostageState State() const { return _state; }
    // Runs the new state's effects only when it changes; Dead is final.
    void SetState(HostageState state);

    // The force goes to the one body given, which may be null, and only if the hostage is dead
    // after the hit.
    void BulletDamage(int32_t amount, Engine::Rigidbody* body, Engine::Vec3 force,
                      Engine::Vec3 point, Engine::Vec3 direction);
    void ExplosionDamage(int32_t amount, float explosiveForce, float radius, Engine::Vec3 position);
    void ZombieDamage(int32_t damage, Engine::Vec3 zombiePosition);
    // Both forms kill outright; this one throws the doll from a point, the other gives each part
    // the same impulse.
    void ImpactDamage(float explosiveForce, float radius, Engine::Vec3 position);
    void ImpactDamage(Engine::Vec3 velocity);
    // Kills after a short random delay, not at once.
    void FireDamage();
    void FallDamage();

    void EnableRagdoll();
    void SetMaterial(const std::string& material);

    void OnGroundEnter(Engine::Collider& other) override;
    void OnGroundExit(Engine::Collider& other) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(Brisklet::GameState state);
    void Hurt(int64_t health, const char* source);
    void SpawnBlood(Engine::Vec3 point, Engine::Vec3 forward);
    Engine::Sequence BurnToDeath(double seconds);
    // A dead hostage stops no more bullets or blasts: its shell and its parts
    // leave the hostage layer.
    void LetShotsThrough();
    void CrossFade(const char* state) const;
    double Now() const;

    Ragdoll m_Ragdoll;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::Collider> m_OuterCollider;
    Engine::Handle<Engine::Object> m_Feet;
    std::vector<Engine::Handle<Engine::MeshRenderer>> m_Renderers;
    // Each renderer's material before its first skin (SkinPaint).
    std::vector<std::string> m_PartMaterials;
    // Obstacle is in the list so that a slow one can carry the hostage: at 0.1 m/s it is ground,
    // at 2 m/s it hits.
    GroundContacts _colliders{GroundContacts(
        {Brisklet::Layer::Destructible, Brisklet::Layer::Explosive, Brisklet::Layer::Ground,
         Brisklet::Layer::Obstacle, Brisklet::Layer::OilStain})};
    double m_CreationTime = 0;
    // Game time, set on entering Falling and meaningful only in that state.
    double m_FallStartTime = 0;
    int32_t _currentHealth = 0;
    HostageState _state = HostageState::None;
    // Kept so that OnDestroy can end the subscription made in OnStart.
    Engine::Subscription m_GameStateChanged;
};
