#pragma once
// The enemy. After a grace second it walks the navigation mesh to the nearest
// live hostage (or the level's destination point when none is left), stops
// close by, faces it and bites it on a cooldown. Its body is a set of limbs
// (ZombieLimb) that bullets hit; limbs come off, armour drops, a zombie without
// legs crawls, one without a head dies four seconds later. Losing the ground
// makes it fall as a rag doll; it dies on its next contact.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/GroundContacts.h"
#include "game/world/IHasHealth.h"
#include "game/world/Ragdoll.h"
#include "game/world/ZombieState.h"
#include "game/world/ZombieType.h"

namespace Engine {
class Animator;
class MeshRenderer;
class NavAgent;
class Object;
}  // namespace Engine

class Healthbar;
class Hostage;

namespace Brisklet {
class CarLevel;
}
class ZombieLimb;

class Zombie : public Engine::Component, public IHasHealth, public IGroundListener {
public:
    ::ZombieType ZombieType = ::ZombieType::Basic;
    int32_t MaxHealth = 100;
    int32_t Damage = 10;
    bool IsLimbSeparationEnabled = true;
    bool IsDriving = false;
    bool IsInside = false;
    float AttackCooldown = 2;
    Engine::Handle<Engine::NavAgent> Agent;
    Engine::TemplateRef BloodParticle;
    Engine::Handle<Engine::MeshRenderer> CompleteSkinnedMesh;
    bool IsWanderEnabled = false;

    // Set at run time by the game modes: on a driving level the zombie runs at
    // the player's car and bites it.
    Engine::Handle<Brisklet::CarLevel> CarLevel;
    bool IsCarLevel = false;
    bool IsSleeping = false;

    // A MaxHealth this high gets a floating health bar.
    static constexpr int32_t HealthbarThreshold = 300;
    // A fall that has touched nothing for this long ends in death all the same.
    static constexpr double MostFallSeconds = 3.0;

    // The zombie and whether its head was off before the killing blow.
    Engine::Event<Zombie&, bool> OnDead;
    // The zombie and the hostage it has just bitten.
    Engine::Event<Zombie&, Hostage&> OnBite;
    // The zombie and the limb a bullet has just struck, after the damage.
    Engine::Event<Zombie&, ZombieLimb&> OnBulletHit;

    static void Describe(Engine::ComponentType<Zombie>& type);

    int32_t TotalHealth() const override { return MaxHealth; }
    int32_t CurrentHealth() const override { return _currentHealth; }
    // Clamped at 0; reaching 0 kills the zombie.
    void SetCurrentHealth(int32_t health);
    bool IsAlive() const { return _currentHealth > 0; }
    bool IsHeadless() const;
    ZombieState State() const { return _state; }
    // Runs the new state's effects only when it changes.
    void SetState(ZombieState state);
    float StopRange() const;
    float AttackRange() const;
    Hostage* TargetHostage() const;
    bool IsCrawling() const { return _isCrawling; }

    // Damage entry points.
    void BulletDamage(ZombieLimb& limb, int32_t amount, Engine::Rigidbody* body, Engine::Vec3 force,
                      Engine::Vec3 point, Engine::Vec3 direction);
    void ExplosionDamage(int32_t amount, float explosiveForce, float radius, Engine::Vec3 position);
    void FallDamage();
    void ImpactDamage(float explosiveForce, float radius, Engine::Vec3 position);
    void ImpactDamage(Engine::Vec3 velocity, Engine::ForceMode forceMode, bool randomTorque);
    void FireDamage();
    void HeadlessDeath();

    void EnableRagdoll();
    void SetMaterial(const std::string& material);

    // Limb bookkeeping, run by ZombieLimb.
    void SeperateLimb(ZombieLimb& limb);
    void SeperateAllLimbs();
    void SeperateRandomLimbs(int totalLimbsSeperated);

    void OnGroundEnter(Engine::Collider& other) override;
    void OnGroundExit(Engine::Collider& other) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void Chase();
    void ChaseCar();
    void Wander();
    void MoveTo(Engine::Vec3 destination);
    void StopMoving();
    void Face(Engine::Vec3 from, Engine::Vec3 target);
    void Bite();
    Engine::Sequence BitePause();
    // Fire and a lost head kill after a while; `source` names which.
    Engine::Sequence DieAfter(double seconds, const char* source);
    // Sets the health and traces what it cost.
    void Hurt(int64_t health, const char* source);
    void OnLimbSeparated();
    void SwapToLimbMeshes();
    void ReparentUnderLevel();
    void SpawnBlood(Engine::Vec3 point, Engine::Vec3 direction) const;
    void CrossFade(const char* state) const;
    double Now() const;

    Ragdoll m_Ragdoll;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::Object> m_Feet;
    std::vector<Engine::Handle<Engine::MeshRenderer>> m_Renderers;
    // Each renderer's material before its first skin (SkinPaint).
    std::vector<std::string> m_PartMaterials;
    std::vector<Engine::Handle<ZombieLimb>> _limbs;
    GroundContacts _colliders{GroundContacts(
        {Brisklet::Layer::Destructible, Brisklet::Layer::Explosive, Brisklet::Layer::Ground,
         Brisklet::Layer::Obstacle, Brisklet::Layer::OilStain, Brisklet::Layer::Truck})};
    double _lastAttackTime = 0;
    Engine::Handle<Hostage> _targetHostage;
    std::optional<Engine::Vec3> _targetPosition;
    double m_CreationTime = 0;
    double m_FallStartTime = 0;
    // Where the agent was last sent, and when a stalled walk may be planned again.
    std::optional<Engine::Vec3> m_Destination;
    double m_NextReplanTime = 0;
    // The way a biting zombie was last turned; none while it walks.
    std::optional<Engine::Vec3> m_Heading;
    bool _isCrawling = false;
    bool _isHeadshot = false;
    bool _anyLimbSeparated = false;
    Engine::Handle<Healthbar> _healthbar;
    int32_t _currentHealth = 0;
    ZombieState _state = ZombieState::None;
};
