/*
 * Drives a truck and decides when it and its riders are finished. At creation it collects its
 * wheels and the zombies under its ghost; each frame it then sets throttle and brake, checks for
 * the road's edge and kills the riders of a truck at rest. Shots come in separately as rays and go
 * on to cargo pieces, wheels or dentable meshes. The second lost wheel leads to the same crash as
 * leaving the road, and the crash flag is never cleared.
 */
#include "game/world/trucks/Truck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/mesh/DeformableMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameTypes.h"
#include "game/levels/Level.h"
#include "game/world/WorldLinks.h"
#include "game/world/Zombie.h"
#include "game/world/trucks/GhostTruck.h"
#include "game/world/trucks/TruckBreakable.h"
#include "game/world/trucks/TruckWheel.h"

namespace {

// The kick that tips a crashed truck: up, this far behind its position.
constexpr float CrashLift = 4;
constexpr float CrashLever = 4;
// A rim knocked off flies sideways this much faster than the truck drifts.
constexpr float RimLaunch = 1.8f;
constexpr float DentForce = 0.3f;
// A stopped truck throws its riders off with this impact.
constexpr float RiderImpactForce = 1;
constexpr float RiderImpactRadius = 1;

uint32_t RayMask() {
    return (1u << static_cast<int>(Brisklet::Layer::Truck)) |
           (1u << static_cast<int>(Brisklet::Layer::TruckBrokenWheel));
}

}  // namespace

void Truck::Describe(Engine::ComponentType<Truck>& type) {
    type.Field("Throttle", &Truck::Throttle);
}

void Truck::OnCreate() {
    m_Vehicle = GetObject().GetComponent<Engine::Vehicle>();
    for (TruckWheel* wheel : GetObject().GetComponentsInChildren<TruckWheel>(true))
        m_Wheels.emplace_back(wheel);
    const auto* level = GetObject().GetComponentInParent<Brisklet::Level>(true);
    if (!level) return;
    // The riders stand on this truck's ghost, not on the truck itself.
    for (GhostTruck* ghost : level->GetObject().GetComponentsInChildren<GhostTruck>(true)) {
        if (ghost->Truck.Get() != this) continue;
        for (Zombie* zombie : ghost->GetObject().GetComponentsInChildren<Zombie>(true))
            m_Zombies.emplace_back(zombie);
        // One ghost per truck: riders under a second ghost linked to it would not be counted.
        break;
    }
}

// Also true for a truck that found no riders at all, so such a truck brakes from its first frame
// of play.
bool Truck::IsAllZombiesDead() const {
    return AliveRiderCount() == 0;
}

// An empty handle counts as dead, so the list is never pruned when a zombie goes.
int32_t Truck::AliveRiderCount() const {
    return static_cast<int32_t>(std::ranges::count_if(
        m_Zombies, [](const auto& zombie) { return zombie && zombie->IsAlive(); }));
}

float Truck::Speed() const {
    return m_Vehicle ? m_Vehicle->CurrentSpeed() : 0;
}

void Truck::OnFrame() {
    Drive();
}

void Truck::Drive() {
    if (!m_Vehicle) return;
    Engine::Vehicle& vehicle = *m_Vehicle;
    if (World::IsPlaying()) {
        // Counts time in play only, so the grace period does not run out while the level waits.
        // Without it a truck still gathering speed would pass for a stopped one.
        _updateTimer += static_cast<float>(GetApp().GetTime().DeltaTime());
        vehicle.Throttle = Throttle;
        vehicle.Brake = 0;
        if (m_Crashed) {
            vehicle.Throttle = 0;
            vehicle.Brake = StopBrake;
        } else {
            // Either side counts: x = 7 and x = -7 both crash. Crash only raises the flag here, so
            // the throttle set above holds for this frame and the crash braking starts with the
            // next.
            if (std::abs(GetTransform().Position().x) > RoadHalfWidth) Crash("road");
            if (IsAllZombiesDead()) {
                vehicle.Throttle = 0;
                vehicle.Brake = StopBrake;
            }
        }
        // Rolling back counts as moving: only a truck at rest has stopped.
        if (_updateTimer > RiderGraceSeconds && std::abs(vehicle.CurrentSpeed()) < StoppedSpeed)
            KillRiders();
    } else {
        vehicle.Throttle = 0;
        vehicle.Brake = 1;
    }
    // Runs after the driving, in or out of play, because losing a wheel switches its sparks on
    // even when that loss is what crashes the truck.
    if (m_Crashed)
        for (const auto& wheel : m_Wheels)
            if (wheel && wheel->Sparks) wheel->Sparks->SetActive(false);
}

void Truck::Crash(const char* reason) {
    if (m_Crashed) return;
    m_Crashed = true;
    GetApp().GetTrace().Write("TruckCrashed", {{"truck", GetObject().Name()}, {"reason", reason}});
    if (auto* body = GetObject().GetComponent<Engine::Rigidbody>()) {
        const Engine::Transform& transform = GetTransform();
        // Pushing up behind the centre lifts the tail: at z = 10 facing +z, the kick acts at z =
        // 6. As a change of velocity it does not depend on the truck's mass.
        body->AddForceAtPosition({0, CrashLift, 0},
                                 transform.Position() - transform.Forward() * CrashLever,
                                 Engine::ForceMode::VelocityChange);
    }
}

// Called every frame while the truck stands still, so the trace is written once and dead riders
// are skipped. The flag is set even when nobody was left alive, which makes IsDead true for a
// truck that merely braked to a halt.
void Truck::KillRiders() {
    const bool first = !m_ZombiesKilled;
    m_ZombiesKilled = true;
    if (first) GetApp().GetTrace().Write("TruckStopped", {{"truck", GetObject().Name()}});
    for (const auto& zombie : m_Zombies)
        if (zombie && zombie->IsAlive())
            zombie->ImpactDamage(RiderImpactForce, RiderImpactRadius,
                                 zombie->GetTransform().Position());
}

void Truck::Hit(Engine::Vec3 origin, Engine::Vec3 direction) {
    // A zero direction gives no ray and could not be normalized for the dent below.
    if (glm::length(direction) <= 0) return;
    auto hits = Engine::PhysicsWorld::Of(GetApp()).RayCastAll(
        origin, direction, RayLength, RayMask(), Engine::QueryTriggers::Include);
    // Nearest first, so a shot dents the panel it meets, not one behind it.
    std::ranges::stable_sort(hits, {}, &Engine::RaycastHit::Distance);
    for (const Engine::RaycastHit& hit : hits) {
        if (!hit.HitCollider) continue;
        Engine::Object& object = hit.HitCollider->GetObject();
        // Another truck in the line of fire is not this one's to damage.
        if (&object != &GetObject() && !object.IsChildOf(GetObject())) continue;
        // No return here: a cargo piece does not stop the shot, which goes on to the wheel or
        // panel behind it.
        if (auto* piece = object.GetComponent<TruckBreakable>()) piece->Hit();
        if (auto* wheel = object.GetComponent<TruckWheel>()) {
            HitWheel(*wheel);
            return;
        }
        if (auto* mesh = object.GetComponent<Engine::DeformableMesh>()) {
            mesh->Deform(hit.Point, glm::normalize(direction) * DentForce);
            return;
        }
    }
}

// Works in two stages read from which object is active: the healthy tyre gives way to the rim, and
// the next hit takes the rim off. The parent check keeps a rim already lying on the road from
// being counted as a second lost wheel.
void Truck::HitWheel(TruckWheel& wheel) {
    if (wheel.Healthy && wheel.Healthy->ActiveSelf()) {
        // The truck now runs on the rim.
        wheel.Healthy->SetActive(false);
        if (wheel.Broken) wheel.Broken->SetActive(true);
        if (wheel.PhysicsWheel) wheel.PhysicsWheel->Radius = RimRadius;
        return;
    }
    if (wheel.Broken && wheel.Broken->ActiveSelf() && wheel.Broken->IsChildOf(GetObject()))
        KnockWheelOff(wheel);
}

void Truck::KnockWheelOff(TruckWheel& wheel) {
    ++m_BrokenWheelCount;
    GetApp().GetTrace().Write("TruckWheelLost",
                              {{"truck", GetObject().Name()}, {"wheel", wheel.GetObject().Name()}});
    Engine::Object& rim = *wheel.Broken;
    rim.SetParent(World::LevelRoot(), true);
    if (wheel.Sparks) wheel.Sparks->SetActive(true);
    if (auto* body = rim.GetComponent<Engine::Rigidbody>()) {
        // A kinematic body ignores forces, so this has to come before the launch.
        body->Kinematic = false;
        const auto* truckBody = GetObject().GetComponent<Engine::Rigidbody>();
        const Engine::Vec3 velocity = truckBody ? truckBody->Velocity() : Engine::Vec3(0);
        // Off to the wheel's own side, carried on by the truck's speed.
        const float side =
            velocity.x + (wheel.GetTransform().Position().x - GetTransform().Position().x);
        const Engine::Vec3 heading{side, 0, velocity.z};
        if (glm::length(heading) > 0)
            rim.GetTransform().SetRotation(Engine::LookRotation(glm::normalize(heading)));
        // With the truck at x = 1 moving at (0, 0, 10) and the wheel at x = 2, side is 1 and the
        // rim leaves at (1.8, 0, 18).
        body->AddForce({side * RimLaunch, 0, velocity.z * RimLaunch},
                       Engine::ForceMode::VelocityChange);
    }
    if (m_BrokenWheelCount == 2 && !m_Crashed) Crash("wheels");
}
