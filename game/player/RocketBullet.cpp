/*
 * Flies the rocket in OnFrame and looks for impacts in OnPhysicsStep, which sweeps a small sphere
 * along the path flown and the path to come. An impact goes to Explode, which gathers the
 * colliders in the blast radius, hands each to Blast, then writes the trace, burns the rocket out
 * and plays the effects. IsAlive and IsRemoved gate both the flight and the sweep. Launch,
 * BurnOut, Expire and ExplodedEvent are the points where a derived kind can differ.
 */
#include "game/player/RocketBullet.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/player/BulletProperties.h"
#include "game/player/RocketFields.h"
#include "game/services/VibrationManager.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/props/BulletCollisionAction.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/PropStrike.h"

using Brisklet::Layer;

namespace {

// The sweep starts this far behind the rocket and reaches this far past the
// distance it covers before the next step.
constexpr float SweepBehind = 1;
constexpr float SweepAhead = 0.1f;

}  // namespace

// The template's body is in RocketFields.h; instantiating it here lets code that includes only
// RocketBullet.h link against it.
template void RocketBullet::Describe<RocketBullet>(Engine::ComponentType<RocketBullet>& type);

void RocketBullet::OnCreate() {
    Projectile::OnCreate();
    // Launch may turn the rocket, so it has to run before the forward direction is read for the
    // sweep's starting point.
    Launch();
    const Engine::Transform& transform = GetTransform();
    m_LastStepPosition = transform.Position();
    // Puts the end of a sweep that never ran 1 behind the launch point. If the rocket has flown
    // 0.5 by the first step, that sweep still starts here, so a surface right at the muzzle is not
    // skipped.
    m_SweptTo = m_LastStepPosition - transform.Forward() * SweepBehind;
}

void RocketBullet::AimAtViewCentre() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    const Brisklet::PlayerController* player = game ? game->Player.Get() : nullptr;
    const Engine::VirtualCamera* camera = player ? player->PlayerCamera.Get() : nullptr;
    if (!camera) return;
    const Engine::Transform& view = camera->GetTransform();
    // Cast from the camera, not the rocket, with the same radius as the flight sweep. Without a
    // camera the rocket keeps the heading it was created with.
    const auto hit = Engine::PhysicsWorld::Of(GetApp()).SphereCast(
        view.Position(), SweepRadius, view.Forward(), Engine::PhysicsWorld::MaxQueryDistance,
        Engine::AllLayers, Engine::QueryTriggers::Ignore);
    // A miss yields a zero offset, which the length check below treats like a point at the muzzle:
    // the rotation stays as it is.
    const Engine::Vec3 offset = hit ? hit->Point - GetTransform().Position() : Engine::Vec3(0);
    // A point at the muzzle itself gives no direction: the rocket keeps the gun's.
    if (glm::dot(offset, offset) > 1e-12f) GetTransform().SetRotation(Engine::LookRotation(offset));
}

void RocketBullet::OnFrame() {
    if (!IsAlive || IsRemoved()) return;
    const Engine::Time& time = GetApp().GetTime();
    // Frozen time holds the rocket where it is; slow motion does not slow it.
    if (!(time.TimeScale() > 0)) return;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() +
                          transform.Forward() * (Speed * time.UnscaledDeltaTime()));
    // Counts only the frames in which the rocket moves. At the default speed of 30 the 10 seconds
    // of LifeTime come to a flight of about 300.
    m_FlightTime += time.UnscaledDeltaTime();
    if (m_FlightTime >= LifeTime) Expire();
}

void RocketBullet::Expire() {
    GetApp().GetTrace().Write("RocketExpired");
    Remove();
}

void RocketBullet::OnPhysicsStep() {
    if (!IsAlive || IsRemoved()) return;
    const Engine::Transform& transform = GetTransform();
    const Engine::Vec3 position = transform.Position();
    const Engine::Vec3 forward = transform.Forward();
    // The hit list and both counters describe a single blast, so each step starts them afresh.
    ClearHits();
    m_HurtZombies = 0;
    m_HurtHostages = 0;

    const float flown = glm::length(position - m_LastStepPosition);
    // Covers the longer of the last step's flight and one nominal step. For example, if a nominal
    // step covers 0.6 but slow motion let the rocket fly 2.4 since the last one, the sweep reaches
    // 2.5 ahead.
    const float ahead = std::max(flown, Speed * Engine::Time::FixedStep) + SweepAhead;
    Engine::Vec3 from = position - forward * SweepBehind;
    // Closes the gap when the rocket outran the last sweep. If that one ended at 10 along the path
    // and the rocket is now at 12, starting 1 behind would give 11 and skip a stretch, so the
    // sweep starts at 10. At 10.5 it starts at 9.5 and the two overlap.
    if (glm::dot(from - m_SweptTo, forward) > 0) from = m_SweptTo;
    const Engine::Vec3 to = position + forward * ahead;
    m_SweptTo = to;
    m_LastStepPosition = position;

    // Any layer stops the rocket here, while HitMask limits only who takes the blast. Triggers are
    // ignored, so the rocket passes through them.
    const auto impact = Engine::PhysicsWorld::Of(GetApp()).SphereCast(
        from, SweepRadius, forward, glm::dot(to - from, forward), Engine::AllLayers,
        Engine::QueryTriggers::Ignore);
    if (impact && impact->HitCollider) Explode(*impact);
}

void RocketBullet::Explode(const Engine::RaycastHit& impact) {
    const Engine::Vec3 point = impact.Point;
    const auto inside = Engine::PhysicsWorld::Of(GetApp()).OverlapSphere(point, Radius, HitMask());
    // Handles, since a receiver may take colliders out of the world.
    std::vector<Engine::Handle<Engine::Collider>> colliders(inside.begin(), inside.end());
    for (const auto& collider : colliders)
        if (collider) Blast(*collider, point);

    // Written after the loop, when both counts are final.
    GetApp().GetTrace().Write(ExplodedEvent(), {{"point", Engine::TraceVector(point)},
                                                 {"zombies", m_HurtZombies},
                                                 {"hostages", m_HurtHostages}});
    Brisklet::VibrationManager::Instance(GetApp()).VibrateBombExplode();
    // Clears IsAlive, so the next physics step returns early and a rocket explodes only once.
    BurnOut();
    PlayImpactEffects(impact);
}

void RocketBullet::Blast(Engine::Collider& collider, Engine::Vec3 point) {
    Engine::Object& object = collider.GetObject();
    const Engine::Vec3 forward = GetTransform().Forward();
    const auto layer = static_cast<Layer>(object.Layer());
    switch (layer) {
        case Layer::Zombie:
            // One zombie takes the blast once, however many of its limbs lie inside.
            if (Zombie* zombie = object.GetComponentInParent<Zombie>();
                zombie && !AlreadyHit(zombie->GetObject())) {
                AddHit(zombie->GetObject());
                // Read before the damage is dealt, since the blast may kill the zombie; one
                // already dead is still struck but not counted.
                if (zombie->IsAlive()) ++m_HurtZombies;
                zombie->ExplosionDamage(Damage, Force, Radius, point);
            }
            break;
        case Layer::Hostage:
            // A hostage too takes the blast once, shell and parts alike.
            if (Hostage* hostage = object.GetComponentInParent<Hostage>();
                hostage && !AlreadyHit(hostage->GetObject())) {
                AddHit(hostage->GetObject());
                if (hostage->IsAlive()) ++m_HurtHostages;
                hostage->ExplosionDamage(Damage, Force, Radius, point);
            }
            break;
        // Props do not go through the hit list: StrikeProp is called for each of their colliders
        // inside the blast.
        case Layer::Destructible:
        case Layer::Explosive:
        case Layer::OilStain:
        case Layer::RoadBarricade:
            Props::StrikeProp(object, layer, point, forward, Props::Strike::Blast);
            break;
        case Layer::MoneyBubble:
            // A bubble caught in the blast pops and takes the spent rocket with it.
            if (auto* bubble = object.GetComponentInParent<MoneyBubble>()) {
                bubble->Break();
                // The loop in Explode goes on after this, so the other colliders still take the
                // blast.
                Remove();
            }
            break;
        // Ground, Obstacle and BulletAction end up here. Only an object with a
        // BulletCollisionAction on it or above it responds.
        default:
            if (auto* action = object.GetComponentInParent<BulletCollisionAction>())
                action->ExplosiveBulletCollision(point, ExplosiveBulletProperties(Force, forward));
            break;
    }
}

// Hides the rocket without destroying it. Renderer and Trail may both be unset.
void RocketBullet::BurnOut() {
    IsAlive = false;
    if (Renderer) Renderer->SetEnabled(false);
    if (Trail) Trail->SetActive(false);
}

void RocketBullet::PlayImpactEffects(const Engine::RaycastHit& impact) {
    SpawnHitParticle(impact.Point);
    // Marks the surface the sweep met, even one whose layer the blast does not reach.
    if (impact.HitCollider) SpawnMark(impact.HitCollider->GetObject(), impact.Point, impact.Normal);
}
