#pragma once
// A zombie truck of the bunker levels, driven by its vehicle with throttle and
// brake only. Shots reach it as rays (Hit): a tyre hit once runs on its rim, hit
// again comes off, and two lost wheels crash the truck; cargo pieces are knocked
// loose; other panels take dents. A truck that leaves the road (|x| > 6.9)
// crashes too. Once all its riders are shot it brakes, and a truck at a stop
// after its first 2.5 s of play throws its surviving riders off dead.

#include <cstdint>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Vehicle.h"

class TruckWheel;
class Zombie;

class Truck : public Engine::Component {
public:
    static constexpr float RoadHalfWidth = 6.9f;
    static constexpr float RiderGraceSeconds = 2.5f;
    static constexpr float StoppedSpeed = 0.1f;
    static constexpr float StopBrake = 0.7f;
    static constexpr float RayLength = 1000;
    static constexpr float RimRadius = 0.2f;

    float Throttle = 1;

    static void Describe(Engine::ComponentType<Truck>& type);

    // A shot along the ray (origin, direction).
    void Hit(Engine::Vec3 origin, Engine::Vec3 direction);
    // Crashed, or its riders killed by its stop.
    bool IsDead() const { return m_Crashed || m_ZombiesKilled; }
    bool IsAllZombiesDead() const;

    bool IsCrashed() const { return m_Crashed; }
    int32_t BrokenWheelCount() const { return m_BrokenWheelCount; }
    int32_t WheelCount() const { return static_cast<int32_t>(m_Wheels.size()); }
    int32_t AliveRiderCount() const;
    const std::vector<Engine::Handle<TruckWheel>>& Wheels() const { return m_Wheels; }
    const std::vector<Engine::Handle<Zombie>>& Riders() const { return m_Zombies; }
    float Speed() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Drive();
    void Crash(const char* reason);
    void KillRiders();
    void HitWheel(TruckWheel& wheel);
    void KnockWheelOff(TruckWheel& wheel);

    Engine::Handle<Engine::Vehicle> m_Vehicle;
    int32_t m_BrokenWheelCount = 0;
    bool m_Crashed = false;
    std::vector<Engine::Handle<TruckWheel>> m_Wheels;
    std::vector<Engine::Handle<Zombie>> m_Zombies;
    bool m_ZombiesKilled = false;
    float _updateTimer = 0;
};
