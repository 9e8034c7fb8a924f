/*
 * Keeps a hostage's health and state and carries it from life to rag doll. The damage methods work
 * out the health that is left and hand it to Hurt, which traces the loss and calls
 * SetCurrentHealth; at 0 that enters the Dead state, which raises OnDead. Where a death needs the
 * rag doll, the damage method switches it on after Hurt returns and then pushes it. Meanwhile the
 * feet report contacts into _colliders, and the physics step starts a fall once none is left.
 */
#include "game/world/Hostage.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/services/VibrationManager.h"
#include "game/world/AuthoredValues.h"
#include "game/world/WorldLinks.h"
#include "game/world/WorldNames.h"
#include "game/world/Zombie.h"
#include "game/core/SkinPaint.h"

namespace {

constexpr double GraceSeconds = 1.0;
constexpr float FadeTime = 0.1f;
constexpr float FireDelayMin = 0.5f, FireDelayMax = 1.0f;
constexpr float BiteBloodLift = 0.5f;

}  // namespace

void Hostage::Describe(Engine::ComponentType<Hostage>& type) {
    type.Field("MaxHealth", &Hostage::MaxHealth)
        .Field("BloodParticle", &Hostage::BloodParticle)
        .Field("VisualVariant", &Hostage::VisualVariant)
        .Field("Agent", &Hostage::Agent);
}

void Hostage::OnCreate() {
    RequireNotNegative(GetObject(), "Hostage", "MaxHealth", MaxHealth, Hostage().MaxHealth);
    Engine::Object& self = GetObject();
    m_Ragdoll.Collect(self);
    m_Animator = self.GetComponentInChildren<Engine::Animator>(true);
    m_OuterCollider = self.GetComponent<Engine::Collider>();
    if (const auto* feet = self.GetComponentInChildren<GroundTrigger>(true))
        m_Feet = feet->GetObject();
    for (Engine::MeshRenderer* renderer : self.GetComponentsInChildren<Engine::MeshRenderer>())
        m_Renderers.emplace_back(renderer);
    // The outer shell is what bullets and bites meet; the doll inside must not fight it.
    if (const Engine::Collider* outer = m_OuterCollider.Get()) {
        Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(GetApp());
        for (const Engine::Collider* part : self.GetComponentsInChildren<Engine::Collider>(true))
            if (part != outer && !part->IsTrigger()) physics.IgnoreCollision(*outer, *part);
    }
    // Starts the grace second during which OnPhysicsStep does not take missing ground contacts for
    // a fall.
    m_CreationTime = Now();
    // A hostage authored without health is dead from the start.
    SetCurrentHealth(MaxHealth);
}

void Hostage::OnStart() {
    if (Brisklet::GameManager* game = Brisklet::GameManager::Instance())
        m_GameStateChanged = game->GameStateChanged.Subscribe(
            [this](Brisklet::GameState state) { OnGameStateChanged(state); });
}

void Hostage::OnDestroy() {
    m_GameStateChanged.Reset();
}

double Hostage::Now() const {
    return GetApp().GetTime().GameTime();
}

void Hostage::OnGameStateChanged(Brisklet::GameState state) {
    if (state != Brisklet::GameState::LevelPassed) return;
    SetState(HostageState::Celebrate);
    // This also runs for a hostage that is already dead, for which SetState above changes nothing.
    if (Agent) Agent->SetEnabled(false);
}

void Hostage::SetCurrentHealth(int32_t health) {
    // Death is final for health too: a later call cannot raise it above 0 again.
    if (_state == HostageState::Dead) return;
    _currentHealth = std::max(health, 0);
    if (_currentHealth == 0) SetState(HostageState::Dead);
}

void Hostage::SetState(HostageState state) {
    // A dead hostage stays dead, whatever the level does afterwards.
    if (_state == state || _state == HostageState::Dead) return;
    // The state is stored before its effects run, so an OnDead listener that asks for Dead again
    // is turned away by the check above.
    _state = state;
    Engine::Trace& trace = GetApp().GetTrace();
    trace.Write("HostageStateChanged",
                {{"hostage", GetObject().Name()}, {"state", NameOf(state, HostageStateNames())}});
    switch (state) {
        case HostageState::Standing:
            CrossFade("Afraid");
            break;
        case HostageState::Falling:
            // OnPhysicsStep measures the longest allowed fall from this moment.
            m_FallStartTime = Now();
            EnableRagdoll();
            break;
        case HostageState::Celebrate:
            CrossFade("Clapping");
            break;
        case HostageState::Escaping:
            CrossFade("Running");
            break;
        case HostageState::Dead:
            // Needed when Dead is set directly and not through SetCurrentHealth; otherwise IsAlive
            // would still return true.
            _currentHealth = 0;
            trace.Write("HostageDied", {{"hostage", GetObject().Name()}});
            Brisklet::VibrationManager::Instance(GetApp()).VibrateKill();
            // Listeners run while the agent and the layers are still as they were in life, and
            // before the damage method that killed the hostage switches on the rag doll.
            OnDead.Raise(*this);
            if (Agent) Agent->SetEnabled(false);
            LetShotsThrough();
            break;
        case HostageState::None:
            break;
    }
}

void Hostage::LetShotsThrough() {
    const auto hostage = static_cast<int>(Brisklet::Layer::Hostage);
    // Parts on other layers keep theirs; only what sits on the hostage layer moves to Default.
    for (Engine::Collider* collider : GetObject().GetComponentsInChildren<Engine::Collider>(true))
        if (collider->GetObject().Layer() == hostage)
            collider->GetObject().SetLayer(static_cast<int>(Brisklet::Layer::Default));
}

void Hostage::CrossFade(const char* state) const {
    if (Engine::Animator* animator = m_Animator.Get()) animator->CrossFade(state, FadeTime);
}

void Hostage::OnPhysicsStep() {
    if (!IsAlive()) return;
    // Checked before IsPlaying, so the time limit ends a fall even when the level is not being
    // played.
    if (_state == HostageState::Falling) {
        // A fall that never lands would keep the level from ending.
        if (Now() - m_FallStartTime >= Zombie::MostFallSeconds) FallDamage();
        return;
    }
    if (!World::IsPlaying()) return;
    // A hostage created at 10.0 s can start to fall from 11.0 s on. DropGone also prunes contacts
    // that were destroyed or switched off, which may never have reported an exit.
    if (Now() - m_CreationTime >= GraceSeconds && _colliders.DropGone()) {
        SetState(HostageState::Falling);
        return;
    }
    const Engine::NavAgent* agent = Agent.Get();
    if (_state != HostageState::Escaping || !agent || !agent->HasPath()) return;
    // Passes the share of full speed: moving at 1.5 with a Speed of 3 gives 0.5. The test for a
    // positive Speed prevents a division by zero.
    if (Engine::Animator* animator = m_Animator.Get(); animator && agent->Speed > 0)
        animator->SetFloat("walkingSpeed", glm::length(agent->Velocity()) / agent->Speed);
}

// Takes the health that should remain, not the damage. It is 64-bit so that the callers'
// subtraction cannot overflow before the clamp. With 30 health and 50 damage, -20 comes in, 0 is
// stored and the traced amount is 30.
void Hostage::Hurt(int64_t health, const char* source) {
    const int32_t after =
        IsAlive() ? static_cast<int32_t>(std::clamp<int64_t>(health, 0, INT32_MAX)) : 0;
    // Written before SetCurrentHealth because the amount needs the old health, and so that the
    // damage precedes the death in the trace. A hit on a dead hostage is traced with an amount of
    // 0.
    GetApp().GetTrace().Write("HostageDamaged", {{"hostage", GetObject().Name()},
                                                 {"amount", _currentHealth - after},
                                                 {"health", after},
                                                 {"source", source}});
    SetCurrentHealth(after);
}

void Hostage::SpawnBlood(Engine::Vec3 point, Engine::Vec3 forward) {
    if (!BloodParticle.Loaded) return;
    Engine::Object& blood = Engine::Instantiate(GetScene(), *BloodParticle.Loaded, GetObject());
    blood.GetTransform().SetPosition(point);
    // A zero vector gives no direction to look in, as when a biting zombie stands exactly at the
    // hostage's position; the blood then keeps its rotation.
    if (glm::dot(forward, forward) > 0)
        blood.GetTransform().SetRotation(Engine::LookRotation(forward));
}

void Hostage::BulletDamage(int32_t amount, Engine::Rigidbody* body, Engine::Vec3 force,
                           Engine::Vec3 point, Engine::Vec3 direction) {
    Hurt(static_cast<int64_t>(_currentHealth) - amount, "Bullet");
    // The direction is reversed so that the blood faces back along the bullet's path.
    SpawnBlood(point, -direction);
    // A hostage that survives gets no push; the force is for the rag doll alone.
    if (IsAlive()) return;
    // Also for a part that joined after the death.
    LetShotsThrough();
    EnableRagdoll();
    // The shell the bullet met moved with the live figure's carrier, which the
    // rag doll has switched off: the part struck takes the push.
    if (Engine::Rigidbody* part = m_Ragdoll.PartAt(point, body))
        part->AddForceAtPosition(force, point, Engine::ForceMode::VelocityChange);
}

void Hostage::ExplosionDamage(int32_t amount, float explosiveForce, float radius,
                              Engine::Vec3 position) {
    Hurt(static_cast<int64_t>(_currentHealth) - amount, "Explosion");
    if (IsAlive()) return;
    LetShotsThrough();
    EnableRagdoll();
    m_Ragdoll.AddExplosionForce(explosiveForce, position, radius);
}

// The blood starts at the point of the shell nearest the zombie, raised by BiteBloodLift, and
// faces the zombie. Without a shell the hostage's own position takes that point's place.
void Hostage::ZombieDamage(int32_t damage, Engine::Vec3 zombiePosition) {
    Hurt(static_cast<int64_t>(_currentHealth) - damage, "Bite");
    const Engine::Vec3 position = GetTransform().Position();
    const Engine::Vec3 point =
        (m_OuterCollider ? m_OuterCollider->ClosestPoint(zombiePosition) : position) +
        Engine::Vec3(0, BiteBloodLift, 0);
    SpawnBlood(point, zombiePosition - position);
    if (!IsAlive()) EnableRagdoll();
}

// Kills whatever health is left, unlike the damage methods that take an amount. The rag doll is
// switched on before the blast, which acts on its parts.
void Hostage::ImpactDamage(float explosiveForce, float radius, Engine::Vec3 position) {
    Hurt(0, "Impact");
    EnableRagdoll();
    m_Ragdoll.AddExplosionForce(explosiveForce, position, radius);
}

void Hostage::ImpactDamage(Engine::Vec3 velocity) {
    Hurt(0, "Impact");
    EnableRagdoll();
    m_Ragdoll.AddForce(velocity, Engine::ForceMode::Impulse);
}

// The hostage lives on for a random 0.5 to 1 second before the fire kills it.
void Hostage::FireDamage() {
    StartSequence(BurnToDeath(GetApp().GetRandom().Range(FireDelayMin, FireDelayMax)));
}

Engine::Sequence Hostage::BurnToDeath(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // Something else may have killed the hostage during the wait. Hurt then traces an amount of 0
    // and the state does not change, so OnDead is not raised twice.
    Hurt(0, "Fire");
    EnableRagdoll();
}

// Does not switch on the rag doll: both calls in this class come during Falling, which has already
// done so.
void Hostage::FallDamage() {
    Hurt(0, "Fall");
}

// Can run more than once for the same hostage, for example when a fall begins and again when a
// bullet kills it in the air, so Ragdoll::Enable has to bear repeated calls.
void Hostage::EnableRagdoll() {
    m_Ragdoll.Enable(m_Animator.Get(), Agent.Get(), m_Feet.Get());
}

void Hostage::SetMaterial(const std::string& material) {
    Brisklet::PaintSkin(GetApp(), m_Renderers, m_PartMaterials, material);
}

void Hostage::OnGroundEnter(Engine::Collider& other) {
    if (_state == HostageState::Dead) return;
    const GroundTouch touch =
        _colliders.Touch(other, GetTransform().Position(), _state == HostageState::Falling);
    // Landing is fatal from any height, since FallDamage leaves no health.
    if (touch.Result == GroundTouch::Landed) FallDamage();
    if (touch.Result == GroundTouch::Hit)
        ImpactDamage(touch.Impact.Force, ObstacleImpactRadius, touch.Impact.Position);
}

// Stepping from one collider onto the next can report the exit before the
// enter; the ground check of the next step decides whether anything is left.
void Hostage::OnGroundExit(Engine::Collider& other) {
    if (_state != HostageState::Dead) _colliders.Remove(other);
}
