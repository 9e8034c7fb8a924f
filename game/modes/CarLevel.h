#pragma once
// The driving mode's controller. The player rides a car along the level's road
// path through its stages: a stage's zombies wake when the car reaches it and
// run at the car; the speed doubles once they are all dead and drops back when
// the next stage begins; stop areas hold the car until their barricade breaks.
// The car's health falls to bites, to zombies and barrels it runs into, and
// rises for hostages it runs into; at 0 the car explodes and the car panel
// offers one continue by video. Reaching the finish area wins the level.

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "game/levels/LevelExtension.h"
#include "game/modes/CarLevelStats.h"
#include "game/modes/PathDirection.h"

class MoneyBubble;

namespace Engine {
class BezierPath;
class Object;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CarStage;
class CarPlayPanel;
class PlayerController;

enum class CarState : int32_t { None = 0, Moving = 1, Stopped = 2, Destroyed = 3 };

class CarLevel : public LevelExtension {
public:
    float CarSpeed = 5;
    float Acceleration = 5;
    float Deceleration = 10;
    Engine::Handle<Engine::BezierPath> CarPath;
    PathDirection Direction = PathDirection::Forward;
    int32_t MaxHealth = 100;
    Engine::Vec3 CarOffset{0, 3.5f, 0};

    // Set while the car is inside a stop area whose barricade stands.
    bool IsStopping = false;
    std::vector<Engine::Handle<CarStage>> Stages;  // by StageNo
    Engine::Handle<CarStage> CurrentStage;
    Brisklet::CarLevelStats CarLevelStats;
    float FinishDistanceAtPath = 0;

    // Damage at or before this game time after a continue is ignored.
    static constexpr double ContinueImmunitySeconds = 3;
    static constexpr double GameOverDelaySeconds = 1;
    // What a hostage the car runs into gives back.
    static constexpr int32_t HostageHeal = 10;

    static void Describe(Engine::ComponentType<CarLevel>& type);

    Engine::Object* Car() const;
    PlayerController* Player() const;
    // The car HUD, linked from the level's start.
    CarPlayPanel* CarPanel() const;
    int32_t CurrentHealth() const { return _currentHealth; }
    // Never below 0; at 0 the car is destroyed (once until a continue).
    void SetCurrentHealth(int32_t health);
    bool IsAlive() const { return _currentHealth > 0; }
    CarState State() const { return _state; }
    float CurrentSpeed() const { return _currentSpeed; }
    float DistanceTravelled() const { return _distanceTravelled; }
    // Twice CarSpeed while the current stage's zombies are all dead.
    float SpeedLimit() const;

    void OnLevelStarting(Level& level) override;
    void OnLevelStarted(Level& level) override;

    void PassStage(CarStage& stage);
    // Each is ignored during the immunity after a continue; `damage` may be
    // negative (a hostage heals).
    void ZombieAttackDamage(int32_t damage);
    void ZombieImpactDamage(int32_t damage);
    void HostageImpactDamage(int32_t damage);
    void ExplosiveDamage(int32_t damage);
    void WinLevel();
    // After a watched continue video: back on the road with health to spare.
    void Continue();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void TakeDamage(int32_t damage, const char* source);
    void Explode();
    Engine::Sequence ShowGameOverLater();
    void OnMoneyBubbleBroken(MoneyBubble& bubble);
    void TraceSpeedLimit();
    void UpdateProgress();
    bool IsRunning() const;

    int32_t _currentHealth = 0;
    CarState _state = CarState::None;
    float _currentSpeed = 0;
    float _distanceTravelled = 0;
    Engine::Vec3 _targetPosition{0};
    Engine::Vec3 _positionVelocity{0};
    double _vulnerabilityTime = 0;
    std::vector<Engine::Subscription> _moneyBubbles;
    Engine::Handle<CarPlayPanel> m_CarPanel;
    Engine::TweenHandle m_HealthTween;
    Engine::SequenceHandle m_GameOver;
    float m_TracedSpeedLimit = -1;
};

}  // namespace Brisklet
