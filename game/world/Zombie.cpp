/*
 * Runs a zombie from creation to rag doll. OnPhysicsStep picks the work of each step: a living
 * zombie wanders or chases, and Chase and ChaseCar move it, change its state and bite when in
 * range. Damage goes through Hurt to SetCurrentHealth, which sets the Dead state at zero; a blow
 * that throws the body lets the rag doll go before pushing it. SetState is where animation, traces
 * and OnDead follow a change of state. OnCreate must have gathered limbs, renderers and feet
 * before the first step.
 */
#include "game/world/Zombie.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/modes/CarLevel.h"
#include "game/player/PlayerController.h"
#include "game/world/AuthoredValues.h"
#include "game/world/Healthbar.h"
#include "game/world/Hostage.h"
#include "game/world/HostageTargets.h"
#include "game/world/WorldLinks.h"
#include "game/world/WorldNames.h"
#include "game/world/ZombieLimb.h"
#include "game/core/SkinPaint.h"

namespace {

// For its first second a zombie neither moves nor checks its ground, though damage already counts.
constexpr double GraceSeconds = 1.0;
// The pause after a bite; the next bite waits for this and for AttackCooldown, whichever ends
// later.
constexpr double BitePauseSeconds = 1.0;
constexpr double HeadlessSeconds = 4.0;
constexpr float FireDelayMin = 2, FireDelayMax = 5;
constexpr float FadeTime = 0.1f;
constexpr float HealthbarHeight = 1.4f;
constexpr float WanderDistance = 1.0f;
// A target that moved less than this since the agent was sent keeps its path,
// and an agent that stopped short of it asks again at most this often.
constexpr float ReplanDistance = 0.25f;
constexpr double ReplanSeconds = 0.5;
// Cosine of the turn below which a biting zombie keeps its heading (about half a degree).
constexpr float FacingTolerance = 0.99996f;
// On bunker levels a killing bullet throws the body ten times as high.
constexpr float BunkerLift = 10;

bool IsBunkerLevel() {
    const Brisklet::Level* level = World::CurrentLevel();
    return level && level->IsBunkerLevel();
}

}  // namespace

void Zombie::Describe(Engine::ComponentType<Zombie>& type) {
    type.EnumField("ZombieType", &Zombie::ZombieType, ZombieTypeNames())
        .Field("MaxHealth", &Zombie::MaxHealth)
        .Field("Damage", &Zombie::Damage)
        .Field("IsLimbSeparationEnabled", &Zombie::IsLimbSeparationEnabled)
        .Field("IsDriving", &Zombie::IsDriving)
        .Field("IsInside", &Zombie::IsInside)
        .Field("AttackCooldown", &Zombie::AttackCooldown)
        .Field("Agent", &Zombie::Agent)
        .Field("BloodParticle", &Zombie::BloodParticle)
        .Field("CompleteSkinnedMesh", &Zombie::CompleteSkinnedMesh)
        .Field("IsWanderEnabled", &Zombie::IsWanderEnabled);
}

void Zombie::OnCreate() {
    const Zombie defaults;
    RequireNotNegative(GetObject(), "Zombie", "MaxHealth", MaxHealth, defaults.MaxHealth);
    RequireNotNegative(GetObject(), "Zombie", "Damage", Damage, defaults.Damage);
    RequireNotNegative(GetObject(), "Zombie", "AttackCooldown", AttackCooldown,
                       defaults.AttackCooldown);
    SetCurrentHealth(MaxHealth);

    Engine::Object& self = GetObject();
    m_Animator = self.GetComponentInChildren<Engine::Animator>(true);
    for (Engine::MeshRenderer* renderer : self.GetComponentsInChildren<Engine::MeshRenderer>(true))
        m_Renderers.emplace_back(renderer);
    // The carrier goes first: Add switches a limb's body off only when the doll has one.
    m_Ragdoll.SetCarrier(self);
    for (ZombieLimb* limb : self.GetComponentsInChildren<ZombieLimb>(true)) {
        _limbs.emplace_back(limb);
        m_Ragdoll.Add(limb->GetObject());
    }
    if (const auto* feet = self.GetComponentInChildren<GroundTrigger>(true))
        m_Feet = feet->GetObject();

    if (Engine::Animator* animator = m_Animator.Get()) {
        animator->SetFloat("animationOffset", GetApp().GetRandom().Range(0.0f, 1.0f));
        if (IsDriving) animator->CrossFade("Driving", FadeTime);
    }
    m_CreationTime = Now();
}

// Weaker zombies get no bar, which is why each use of _healthbar looks for null first.
void Zombie::OnStart() {
    if (MaxHealth >= HealthbarThreshold)
        _healthbar = Healthbar::Create(*this, *this, HealthbarHeight);
}

void Zombie::OnDestroy() {
    if (Healthbar* bar = _healthbar.Get()) bar->Clear();
    _healthbar = nullptr;
}

double Zombie::Now() const {
    return GetApp().GetTime().GameTime();
}

// Scales with the zombie's width: at scale 1 it stops 0.5 from its target, on a car level 1.0.
float Zombie::StopRange() const {
    return GetTransform().LocalScale().x * 0.5f * (IsCarLevel ? 2.0f : 1.0f);
}

// Wider than StopRange, 0.7 to 0.5 at scale 1. Between the two neither chase changes the state, so
// a zombie walking up keeps on until 0.5 and one that bites stays put until its target is beyond
// 0.7. Small moves of the target do not make it flicker between walking and biting.
float Zombie::AttackRange() const {
    return GetTransform().LocalScale().x * 0.7f * (IsCarLevel ? 2.0f : 1.0f);
}

Hostage* Zombie::TargetHostage() const {
    return _targetHostage.Get();
}

bool Zombie::IsHeadless() const {
    return std::ranges::any_of(_limbs, [](const auto& limb) {
        return limb && limb->LimbType == ZombieLimbType::Head && limb->IsSeparated;
    });
}

void Zombie::SetCurrentHealth(int32_t health) {
    // The dead stay dead, whatever is set later.
    if (_state == ZombieState::Dead) return;
    _currentHealth = std::max(health, 0);
    if (_currentHealth == 0) {
        SetState(ZombieState::Dead);
        if (Healthbar* bar = _healthbar.Get()) bar->Clear();
        _healthbar = nullptr;
    } else if (Healthbar* bar = _healthbar.Get()) {
        bar->UpdateBar();
    }
}

void Zombie::SetState(ZombieState state) {
    // Dead is final.
    if (_state == state || _state == ZombieState::Dead) return;
    // Set before the switch, so that whatever OnDead calls already finds the zombie dead and a
    // second death stops at the check above.
    _state = state;
    GetApp().GetTrace().Write("ZombieStateChanged", {{"zombie", GetObject().Name()},
                                                     {"state", NameOf(state, ZombieStateNames())}});
    Engine::Animator* animator = m_Animator.Get();
    switch (state) {
        case ZombieState::Moving:
            if (_isCrawling && animator) {
                animator->Play("Crawl");
            } else {
                CrossFade("Walking");
            }
            break;
        case ZombieState::Standing:
            if (IsDriving) {
                CrossFade("Driving");
            } else if (!_isCrawling) {
                CrossFade("Idle");
            }
            break;
        case ZombieState::Falling:
            m_FallStartTime = Now();
            // Still alive while it falls: the physics already moves it, and landing or the time
            // limit kills it later.
            EnableRagdoll();
            break;
        case ZombieState::Dead:
            // Keeps the health in line when Dead is set without going through SetCurrentHealth.
            _currentHealth = 0;
            GetApp().GetTrace().Write("ZombieDied",
                                      {{"zombie", GetObject().Name()},
                                       {"type", NameOf(ZombieType, ZombieTypeNames())},
                                       {"headshot", _isHeadshot}});
            OnDead.Raise(*this, _isHeadshot);
            if (Agent) Agent->SetEnabled(false);
            // A dead zombie ignores its ground; its feet sensor would still ride
            // the rag doll through every physics step.
            if (Engine::Object* feet = m_Feet.Get()) feet->SetActive(false);
            break;
        case ZombieState::None:
        // Attacking starts no animation here, because Bite fades in its own with each bite.
        case ZombieState::Attacking:
            break;
    }
}

void Zombie::CrossFade(const char* state) const {
    if (Engine::Animator* animator = m_Animator.Get()) animator->CrossFade(state, FadeTime);
}

void Zombie::OnPhysicsStep() {
    if (!IsAlive()) {
        m_Ragdoll.Settle(Engine::Time::FixedStep);
        return;
    }
    if (_state == ZombieState::Falling) {
        // A fall that never lands would leave the level unwinnable.
        if (Now() - m_FallStartTime >= MostFallSeconds) FallDamage();
        return;
    }
    // IsSleeping is set for the length of BitePause. The ground check below waits too, so a zombie
    // that loses its ground while biting falls only after the pause.
    if (!World::IsPlaying() || Now() - m_CreationTime < GraceSeconds || IsSleeping) return;
    if (_colliders.DropGone()) {
        SetState(ZombieState::Falling);
        return;
    }
    if (IsWanderEnabled) {
        Wander();
    } else {
        Chase();
    }
}

void Zombie::Wander() {
    const Engine::Vec3 position = GetTransform().Position();
    // A new point is drawn only on arrival, or when there has been none yet.
    if (_targetPosition && glm::distance(position, *_targetPosition) > StopRange()) return;
    const Engine::Vec3 around = position + GetApp().GetRandom().InsideUnitSphere() * WanderDistance;
    Engine::Vec3 snapped;
    // No mesh near the drawn point: keep the old destination.
    if (!Engine::Navigation::Of(GetApp()).SamplePosition(around, WanderDistance, snapped)) return;
    _targetPosition = snapped;
    // Forgets the last destination, so MoveTo cannot take a new point less than ReplanDistance
    // away for the old one and drop it.
    m_Destination.reset();
    MoveTo(snapped);
    SetState(ZombieState::Moving);
}

void Zombie::Chase() {
    if (IsCarLevel) {
        ChaseCar();
        return;
    }
    const Brisklet::Level* level = World::CurrentLevel();
    if (!level) return;
    const Engine::Vec3 position = GetTransform().Position();
    Hostage* nearest = nullptr;
    std::optional<Engine::Vec3> target;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const HostageTarget& candidate : HostageTargets::Of(GetApp()).Of(GetApp(), *level)) {
        Hostage* hostage = candidate.Who.Get();
        if (!hostage || !hostage->IsAlive()) continue;
        const Engine::Vec3 offset = candidate.Position - position;
        const float distance = glm::dot(offset, offset);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = hostage;
            target = candidate.Position;
        }
    }
    _targetHostage = nearest;

    if (const Engine::Object* point = level->ZombieDestinationPoint.Get(); !nearest && point) {
        target = point->GetTransform().Position();
    }
    const float distance = target ? glm::distance(position, *target) : 0;
    // Arriving at a hostage means attacking; arriving at the level's point or having nowhere to go
    // means standing. The distance of 0 without a target is never used, as the missing target is
    // tested first.
    if (!target || distance <= StopRange()) {
        StopMoving();
        SetState(nearest ? ZombieState::Attacking : ZombieState::Standing);
    } else if (distance > AttackRange()) {
        MoveTo(*target);
        SetState(ZombieState::Moving);
    }
    // Attacking can outlast its hostage in the gap between the two ranges, so nearest is tested as
    // well before there is a bite.
    if (_state != ZombieState::Attacking || !nearest) return;
    Face(position, *target);
    if (Now() - _lastAttackTime >= AttackCooldown) Bite();
}

void Zombie::ChaseCar() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    const Brisklet::PlayerController* player = game ? game->Player.Get() : nullptr;
    const Engine::Object* target = player ? player->CarAttackTarget.Get() : nullptr;
    if (!target) return;
    const Engine::Vec3 position = GetTransform().Position();
    const Engine::Vec3 car = target->GetTransform().Position();
    const float distance = glm::distance(position, car);
    if (distance <= StopRange()) {
        StopMoving();
        SetState(ZombieState::Attacking);
    } else if (distance > AttackRange()) {
        MoveTo(car);
        SetState(ZombieState::Moving);
    }
    if (_state != ZombieState::Attacking) return;
    Face(position, car);
    if (Now() - _lastAttackTime >= AttackCooldown) Bite();
}

void Zombie::MoveTo(Engine::Vec3 destination) {
    // Walking turns the body, so the heading Face remembers no longer holds.
    m_Heading.reset();
    Engine::NavAgent* agent = Agent.Get();
    if (!agent) return;
    const double now = Now();
    const bool sameTarget =
        m_Destination && glm::distance(*m_Destination, destination) < ReplanDistance;
    // m_Destination is the point last sent, not last seen, so small moves add up: a target
    // drifting 0.1 a step is left alone at 0.1 and 0.2 and sent again at 0.3. An agent without a
    // path waits until m_NextReplanTime.
    if (sameTarget && (agent->HasPath() || now < m_NextReplanTime)) return;
    m_NextReplanTime = now + ReplanSeconds;
    m_Destination = destination;
    agent->SetDestination(destination);
}

void Zombie::StopMoving() {
    // Already stopped: the chases call this each step in range, and the path is reset only the
    // first time.
    if (!m_Destination) return;
    m_Destination.reset();
    if (Agent) Agent->ResetPath();
}

void Zombie::Face(Engine::Vec3 from, Engine::Vec3 target) {
    // A biting zombie keeps still: turning it again to the same heading would
    // only make the physics move its body once more.
    const Engine::Vec3 direction = target - from;
    // On the very spot there is no direction, and normalising a zero vector would give NaN.
    if (glm::dot(direction, direction) <= 0) return;
    const Engine::Vec3 heading = glm::normalize(direction);
    if (m_Heading && glm::dot(*m_Heading, heading) > FacingTolerance) return;
    m_Heading = heading;
    GetTransform().SetRotation(Engine::LookRotation(direction));
}

void Zombie::Bite() {
    Hostage* hostage = _targetHostage.Get();
    Brisklet::CarLevel* car = IsCarLevel ? CarLevel.Get() : nullptr;
    // Nothing to bite: no pause starts and the cooldown is not restarted.
    if (!hostage && !car) return;
    StartSequence(BitePause());
    CrossFade(_isCrawling ? "BiteGroundAdjusted" : "Bite");
    _lastAttackTime = Now();
    // The car traces its own damage.
    if (car) {
        car->ZombieAttackDamage(Damage);
        return;
    }
    GetApp().GetTrace().Write("ZombieBite", {{"zombie", GetObject().Name()},
                                             {"hostage", hostage->GetObject().Name()},
                                             {"damage", Damage}});
    hostage->ZombieDamage(Damage, GetTransform().Position());
    OnBite.Raise(*this, *hostage);
}

Engine::Sequence Zombie::BitePause() {
    // Whoever stops this sequence during the wait must clear IsSleeping, or the zombie stays idle.
    IsSleeping = true;
    co_await Engine::WaitForSeconds(BitePauseSeconds);
    IsSleeping = false;
}

// Takes the health that is to remain, not the loss. It comes in 64 bits so that a caller's
// subtraction cannot overflow, then is held between 0 and INT32_MAX: 30 health less 50 damage
// arrives as -20, becomes 0, and the trace gives an amount of 30. A zombie already dead stays at 0
// and traces an amount of 0.
void Zombie::Hurt(int64_t health, const char* source) {
    const int32_t after =
        IsAlive() ? static_cast<int32_t>(std::clamp<int64_t>(health, 0, INT32_MAX)) : 0;
    GetApp().GetTrace().Write("ZombieDamaged", {{"zombie", GetObject().Name()},
                                                {"amount", _currentHealth - after},
                                                {"health", after},
                                                {"source", source}});
    SetCurrentHealth(after);
}

// The order matters. Health goes first, since the rest depends on whether the zombie died. A limb
// shot off leaves the doll next, so EnableRagdoll does not switch its body on; then the other
// limbs come off, the doll is let go, and the push follows, because kinematic bodies would not
// take it. Blood and OnBulletHit come with each hit, deadly or not.
void Zombie::BulletDamage(ZombieLimb& limb, int32_t amount, Engine::Rigidbody* body,
                          Engine::Vec3 force, Engine::Vec3 point, Engine::Vec3 direction) {
    Hurt(static_cast<int64_t>(_currentHealth) - amount, "Bullet");
    // A zombie whose limbs cannot come off dies of any bullet, whatever its health.
    if (!IsLimbSeparationEnabled) Hurt(0, "Bullet");
    if (limb.IsSeparated) {
        if (limb.LimbType == ZombieLimbType::Head) _isHeadshot = true;
        SeperateLimb(limb);
    }
    if (_state == ZombieState::Dead) {
        SeperateAllLimbs();
        EnableRagdoll();
        Engine::Vec3 push = ZombieLimb::PushOf(force);
        if (IsBunkerLevel()) push.y *= BunkerLift;
        // The limb the bullet met moved with the live figure's carrier, which the
        // rag doll has switched off: the part struck takes the push.
        if (Engine::Rigidbody* part = m_Ragdoll.PartAt(point, body))
            part->AddForceAtPosition(push, point, Engine::ForceMode::VelocityChange);
        if (!IsInside) ReparentUnderLevel();
    }
    SpawnBlood(point, direction);
    OnBulletHit.Raise(*this, limb);
}

void Zombie::ReparentUnderLevel() {
    Engine::Object* root = World::LevelRoot();
    if (root && GetObject().Parent() != root) GetObject().SetParent(root, true);
}

void Zombie::SpawnBlood(Engine::Vec3 point, Engine::Vec3 direction) const {
    if (!BloodParticle.Loaded) return;
    Engine::Object& blood = Engine::Instantiate(GetScene(), *BloodParticle.Loaded);
    Engine::Transform& transform = blood.GetTransform();
    transform.SetPosition(point);
    // Faces back along the shot; a zero direction gives no heading, so the rotation it was made
    // with stays.
    if (glm::dot(direction, direction) > 0) transform.SetRotation(Engine::LookRotation(-direction));
    transform.SetLocalScale(transform.LocalScale() * GetTransform().LocalScale().x);
}

void Zombie::ExplosionDamage(int32_t amount, float explosiveForce, float radius,
                             Engine::Vec3 position) {
    Hurt(static_cast<int64_t>(_currentHealth) - amount, "Explosion");
    // A survivor only loses health: its limbs stay on and it is not pushed.
    if (IsAlive()) return;
    SeperateAllLimbs();
    EnableRagdoll();
    m_Ragdoll.AddExplosionForce(explosiveForce, position, radius);
}

void Zombie::FallDamage() {
    Hurt(0, "Fall");
}

// Deadly whatever health is left; on a body already dead it still adds its push.
void Zombie::ImpactDamage(float explosiveForce, float radius, Engine::Vec3 position) {
    Hurt(0, "Impact");
    EnableRagdoll();
    m_Ragdoll.AddExplosionForce(explosiveForce, position, radius);
}

void Zombie::ImpactDamage(Engine::Vec3 velocity, Engine::ForceMode forceMode, bool randomTorque) {
    Hurt(0, "Impact");
    EnableRagdoll();
    if (randomTorque) m_Ragdoll.AddTorque(GetApp().GetRandom().OnUnitSphere(), forceMode);
    m_Ragdoll.AddForce(velocity, forceMode);
}

void Zombie::FireDamage() {
    StartSequence(DieAfter(GetApp().GetRandom().Range(FireDelayMin, FireDelayMax), "Fire"));
}

void Zombie::HeadlessDeath() {
    StartSequence(DieAfter(HeadlessSeconds, "Headless"));
}

// Both slow deaths share this wait. The sequence keeps only the pointer to source, so callers must
// pass text that outlives the wait, as the literals here do.
Engine::Sequence Zombie::DieAfter(double seconds, const char* source) {
    co_await Engine::WaitForSeconds(seconds);
    const bool headless = std::string_view(source) == "Headless";
    // One that died another way during the wait keeps its limbs as they are and is not traced
    // again.
    if (headless && !IsAlive()) co_return;
    Hurt(0, source);
    if (headless) SeperateAllLimbs();
    EnableRagdoll();
}

void Zombie::EnableRagdoll() {
    // Ragdoll::Enable ignores repeat calls, so a zombie that dies in a fall or is hit when dead
    // can come through here again.
    m_Ragdoll.Enable(m_Animator.Get(), Agent.Get(), m_Feet.Get());
}

void Zombie::SetMaterial(const std::string& material) {
    Brisklet::PaintSkin(GetApp(), m_Renderers, m_PartMaterials, material);
}

void Zombie::SwapToLimbMeshes() {
    // Happens once: with the first limb lost the whole mesh is hidden and each limb still on shows
    // its own. A limb already off is passed over.
    if (_anyLimbSeparated) return;
    _anyLimbSeparated = true;
    if (CompleteSkinnedMesh) CompleteSkinnedMesh->SetEnabled(false);
    for (const auto& limb : _limbs)
        if (limb && !limb->IsSeparated && limb->SkinnedMesh) limb->SkinnedMesh->SetEnabled(true);
}

void Zombie::SeperateLimb(ZombieLimb& limb) {
    // Shot away: its body stays out of the rag doll.
    m_Ragdoll.Remove(limb.GetObject());
    SwapToLimbMeshes();
    OnLimbSeparated();
}

void Zombie::SeperateAllLimbs() {
    if (!IsLimbSeparationEnabled) return;
    SwapToLimbMeshes();
    for (const auto& limb : _limbs) {
        if (!limb || !limb->IsSeparable || limb->IsSeparated) continue;
        limb->Separate();
        OnLimbSeparated();
    }
}

// The argument is a total, not a number to add: with 1 off and 3 asked for, two more go; with 3
// off already nothing changes. It stops early when no separable limb is left.
void Zombie::SeperateRandomLimbs(int totalLimbsSeperated) {
    const auto off = static_cast<int>(
        std::ranges::count_if(_limbs, [](const auto& limb) { return limb && limb->IsSeparated; }));
    if (off >= totalLimbsSeperated) return;
    SwapToLimbMeshes();
    for (int i = off; i < totalLimbsSeperated; ++i) {
        // Listed anew each turn, so a limb taken off in the last one is not drawn again.
        std::vector<ZombieLimb*> candidates;
        for (const auto& limb : _limbs)
            if (limb && limb->IsSeparable && !limb->IsSeparated) candidates.push_back(limb.Get());
        if (candidates.empty()) return;
        ZombieLimb* chosen = candidates[static_cast<std::size_t>(
            GetApp().GetRandom().Range(0, static_cast<int32_t>(candidates.size())))];
        chosen->Separate();
        OnLimbSeparated();
    }
}

void Zombie::OnLimbSeparated() {
    const bool legOff = std::ranges::any_of(_limbs, [](const auto& limb) {
        return limb && limb->LimbType == ZombieLimbType::Leg && limb->IsSeparated;
    });
    if (legOff) {
        _isCrawling = true;
        if (Agent) Agent->Speed *= 0.5f;
    }
    if (!_isCrawling) return;
    // The state itself does not change here, so SetState would return at once; the animation has
    // to be swapped directly.
    if (_state == ZombieState::Moving) {
        if (Engine::Animator* animator = m_Animator.Get()) animator->Play("Crawl");
    } else if (_state == ZombieState::Attacking) {
        CrossFade("BiteGroundAdjusted");
    }
}

void Zombie::OnGroundEnter(Engine::Collider& other) {
    if (_state == ZombieState::Dead) return;
    // The touch is judged by whether the zombie is falling: landing kills it by the fall, and a
    // hit passes on the force and place of the impact.
    const GroundTouch touch =
        _colliders.Touch(other, GetTransform().Position(), _state == ZombieState::Falling);
    if (touch.Result == GroundTouch::Landed) FallDamage();
    if (touch.Result == GroundTouch::Hit)
        ImpactDamage(touch.Impact.Force, ObstacleImpactRadius, touch.Impact.Position);
}

// Stepping from one collider onto the next can report the exit before the
// enter; the ground check of the next step decides whether anything is left.
void Zombie::OnGroundExit(Engine::Collider& other) {
    if (_state != ZombieState::Dead) _colliders.Remove(other);
}
