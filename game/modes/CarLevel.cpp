/*
 * Drives the player along a path and keeps the car's speed, stage and health. Creation sorts the
 * stages and finds where each begins on the path; start places the player and links the car panel.
 * Each running physics step updates speed, distance and target point, and the frame update moves
 * the player towards that point. Damage and healing go through TakeDamage to SetCurrentHealth,
 * which sets off the explosion and the delayed game over at zero; Continue cancels or undoes that
 * and refills the health.
 */
#include "game/modes/CarLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/path/BezierPath.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/input/Input.h"
#include "game/modes/CarAreas.h"
#include "game/modes/CarPlayPanel.h"
#include "game/modes/CarStage.h"
#include "game/modes/PathFollowing.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "game/world/Zombie.h"
#include "game/world/props/MoneyBubble.h"
#include "game/world/props/PropSupport.h"

namespace Brisklet {

namespace {

constexpr float ContinueHealthSeconds = 1;
// A stage's share of the progress bar is full this far before the next stage.
constexpr float StageBarLead = 5;

}  // namespace

void CarLevel::Describe(Engine::ComponentType<CarLevel>& type) {
    type.Field("CarSpeed", &CarLevel::CarSpeed)
        .Field("Acceleration", &CarLevel::Acceleration)
        .Field("Deceleration", &CarLevel::Deceleration)
        .Field("CarPath", &CarLevel::CarPath)
        .EnumField("Direction", &CarLevel::Direction, PathDirectionNames())
        .Field("MaxHealth", &CarLevel::MaxHealth)
        .Field("CarOffset", &CarLevel::CarOffset);
}

PlayerController* CarLevel::Player() const {
    const GameManager* game = GameManager::Instance();
    return game ? game->Player.Get() : nullptr;
}

CarPlayPanel* CarLevel::CarPanel() const { return m_CarPanel.Get(); }

Engine::Object* CarLevel::Car() const {
    const PlayerController* player = Player();
    return player ? player->Car.Get() : nullptr;
}

float CarLevel::SpeedLimit() const {
    const CarStage* stage = CurrentStage.Get();
    // A cleared stage doubles the limit, for example from 5 to 10, until the next stage becomes
    // current.
    return stage && stage->IsAllZombiesDead ? 2 * CarSpeed : CarSpeed;
}

void CarLevel::OnCreate() {
    SetManageWinCondition(true);
    _currentHealth = MaxHealth;
    for (CarStage* stage : GetObject().GetComponentsInChildren<CarStage>(true))
        Stages.emplace_back(stage);
    // Later code relies on this order: the front entry is the starting stage, and index n is read
    // as the stage after number n. StageNo therefore has to run 1, 2, 3 without gaps.
    std::ranges::stable_sort(Stages, {}, [](const auto& stage) { return stage->StageNo; });
    for (MoneyBubble* bubble : GetObject().GetComponentsInChildren<MoneyBubble>(true)) {
        // The callbacks capture this; OnDestroy drops the stored subscriptions.
        _moneyBubbles.push_back(bubble->OnBreak.Subscribe(
            [this](MoneyBubble& broken) { OnMoneyBubbleBroken(broken); }));
    }

    const Engine::BezierPath* path = CarPath.Get();
    if (!path) return;
    for (std::size_t i = 0; i < Stages.size(); ++i) {
        CarStage& stage = *Stages[i];
        if (i == 0) {
            // The first stage begins at the end of the path where the car starts, wherever its own
            // pass area may be.
            stage.DistanceAtPath = Direction == PathDirection::Forward ? 0 : path->Length();
        } else if (const auto* area = stage.GetObject().GetComponentInChildren<CarStagePassArea>(true)) {
            // Later stages begin at the path point nearest their pass area. A stage without one
            // keeps the distance it had.
            stage.DistanceAtPath = path->ClosestDistance(area->GetTransform().Position());
        }
    }
    if (const auto* win = GetObject().GetComponentInChildren<CarLevelWinArea>(true))
        FinishDistanceAtPath = path->ClosestDistance(win->GetTransform().Position());
}

void CarLevel::OnLevelStarting(Level& /*level*/) {
    if (Engine::Object* car = Car()) car->SetActive(true);
}

void CarLevel::OnLevelStarted(Level& level) {
    for (const auto& zombie : level.Zombies) {
        if (!zombie) continue;
        zombie->CarLevel = Engine::Handle<CarLevel>(*this);
        zombie->IsCarLevel = true;
    }
}

void CarLevel::OnStart() {
    PlayerController* player = Player();
    if (const Engine::BezierPath* path = CarPath.Get(); path && player) {
        const bool forward = Direction == PathDirection::Forward;
        // Driving backward starts at the far end and counts the distance down to 0.
        _distanceTravelled = forward ? 0 : path->Length();
        Engine::Quat rotation = path->RotationAtDistance(_distanceTravelled);
        // The path's rotation faces along it, so a backward car is turned half a circle about the
        // world's up axis.
        if (!forward) rotation = glm::angleAxis(glm::pi<float>(), Engine::Axis::Up) * rotation;
        _targetPosition = path->PointAtDistance(_distanceTravelled) + CarOffset;
        player->GetTransform().SetPosition(_targetPosition);
        player->GetTransform().SetRotation(rotation);
    }
    // Only the first stage starts awake; PassStage wakes each later one as the car reaches it.
    for (std::size_t i = 0; i < Stages.size(); ++i)
        if (CarStage* stage = Stages[i].Get()) stage->SetSleeping(i != 0);
    if (!Stages.empty() && Stages.front()) {
        CurrentStage = Stages.front();
        CarLevelStats.SetStageNo(Stages.front()->StageNo);
    }
    const GuiManager* gui = GuiManager::Instance();
    const Engine::Object* panel = gui ? gui->CarPlayPanel.Get() : nullptr;
    if (CarPlayPanel* hud = panel ? panel->GetComponent<CarPlayPanel>() : nullptr) {
        m_CarPanel = Engine::Handle<CarPlayPanel>(*hud);
        hud->Load(*this);
    }
}

bool CarLevel::IsRunning() const {
    const GameManager* game = GameManager::Instance();
    // Health is part of the test, so a destroyed car stands still until a continue lifts it above
    // 0.
    return game && game->GameState() == GameState::Playing && _currentHealth > 0;
}

void CarLevel::OnPhysicsStep() {
    const Engine::BezierPath* path = CarPath.Get();
    PlayerController* player = Player();
    if (!IsRunning() || !path || !player) return;
    const float step = Engine::Time::FixedStep;
    TraceSpeedLimit();

    float speed = _currentSpeed;
    // Stopping takes precedence over the limit. Otherwise speed climbs or falls towards the limit
    // and is held there: with a step of 0.02 s, Acceleration 4 and limit 5, a speed of 4.95 would
    // reach 5.03 and is cut to 5.
    if (IsStopping) {
        speed -= Deceleration * step;
    } else if (const float limit = SpeedLimit(); speed <= limit) {
        speed = std::min(speed + Acceleration * step, limit);
    } else {
        speed = std::max(speed - Deceleration * step, limit);
    }
    // Braking can take the value below 0 in its last step, which would make the car roll back.
    _currentSpeed = std::max(speed, 0.0f);
    _distanceTravelled += (Direction == PathDirection::Forward ? 1 : -1) * _currentSpeed * step;

    const Engine::Vec3 point = path->PointAtDistance(_distanceTravelled) + CarOffset;
    // Stopped here means the player has caught up with the point, not that the car is halted;
    // OnFrame rests until the point draws ahead. This assignment is also what replaces Destroyed
    // after a continue.
    if (glm::distance(player->GetTransform().Position(), point) <= ArrivedDistance) {
        _state = CarState::Stopped;
    } else {
        _state = CarState::Moving;
        _targetPosition = point;
    }
    UpdateProgress();
}

void CarLevel::UpdateProgress() {
    CarPlayPanel* panel = CarPanel();
    const CarStage* stage = CurrentStage.Get();
    if (!panel || !stage) return;
    const int32_t number = stage->StageNo;
    const float from = stage->DistanceAtPath;
    // Stage n's next stage sits at index n, the last one ends at the finish.
    const bool last = number >= static_cast<int32_t>(Stages.size()) || number < 1 || !Stages[number];
    const float to = last ? FinishDistanceAtPath : Stages[number]->DistanceAtPath;
    // The first value is the distance left, shortened by the lead. In a stage from 0 to 100 with
    // the car at 40 it is 60 - 5 = 55 out of 100, and it reaches 0 at 95. The absolute values make
    // this work in both directions.
    panel->UpdateFill(std::abs(to - _distanceTravelled) - StageBarLead, std::abs(from - to), number);
}

void CarLevel::OnFrame() {
    PlayerController* player = Player();
    if (!IsRunning() || !player || _state != CarState::Moving) return;
    const Engine::Vec3 moved = FollowTarget(player->GetTransform(), _targetPosition, _positionVelocity,
                                            GetApp().GetTime().DeltaTime());
    // A move shorter than 0.00001 has no usable direction, so the car keeps its last heading.
    if (glm::dot(moved, moved) > 1e-10f) player->GetTransform().SetRotation(Engine::LookRotation(moved));
}

void CarLevel::TraceSpeedLimit() {
    const float limit = SpeedLimit();
    // Called on each running step, but writes just when the limit has changed.
    if (limit == m_TracedSpeedLimit) return;
    m_TracedSpeedLimit = limit;
    GetApp().GetTrace().Write("CarSpeedLimit", {{"speed", limit}});
}

void CarLevel::PassStage(CarStage& stage) {
    CurrentStage = Engine::Handle<CarStage>(stage);
    CarLevelStats.SetStageNo(stage.StageNo);
    // The stage left behind is not put to sleep, so its zombies stay active.
    stage.SetSleeping(false);
    GetApp().GetTrace().Write("CarStageEntered", {{"stage", stage.StageNo}});
}

void CarLevel::ZombieAttackDamage(int32_t damage) { TakeDamage(damage, "bite"); }
void CarLevel::ZombieImpactDamage(int32_t damage) { TakeDamage(damage, "zombie"); }
void CarLevel::HostageImpactDamage(int32_t damage) { TakeDamage(damage, "hostage"); }
void CarLevel::ExplosiveDamage(int32_t damage) { TakeDamage(damage, "explosive"); }

void CarLevel::TakeDamage(int32_t damage, const char* source) {
    // The immunity after a continue blocks heals as well as hits. A change made during the refill
    // would be overwritten by the tween's next value, which reaches SetCurrentHealth directly.
    if (GetApp().GetTime().GameTime() < _vulnerabilityTime) return;
    // Worked out in 64 bits because a heal can overflow 32: at health 2147483640 a damage of -20
    // would pass the maximum, and is held at it instead.
    const int64_t health = static_cast<int64_t>(_currentHealth) - damage;
    SetCurrentHealth(static_cast<int32_t>(std::clamp<int64_t>(health, INT32_MIN, INT32_MAX)));
    if (damage < 0) {
        GetApp().GetTrace().Write("CarHealed", {{"amount", -static_cast<int64_t>(damage)},
                                                {"health", _currentHealth}});
    } else {
        GetApp().GetTrace().Write("CarDamaged",
                                  {{"amount", damage}, {"health", _currentHealth}, {"source", source}});
    }
}

void CarLevel::SetCurrentHealth(int32_t health) {
    // Only the lower end is bounded; heals and continues may go above MaxHealth.
    _currentHealth = std::max(health, 0);
    // The state check keeps the explosion from repeating, also when the refill tween begins by
    // writing a rounded 0.
    if (health <= 0 && _state != CarState::Destroyed) Explode();
    if (CarPlayPanel* panel = CarPanel()) panel->UpdateHealth();
}

void CarLevel::Explode() {
    _state = CarState::Destroyed;
    _currentSpeed = 0;
    GetApp().GetTrace().Write("CarExploded", {});
    PlayerController* player = Player();
    if (player) {
        if (const Engine::Object* at = player->CarExplosionPosition.Get())
            Props::SpawnEffect(*this, player->CarExplosionParticle, at->GetTransform().Position(),
                               Engine::IdentityRotation);
        player->IsSleeping = true;
    }
    if (GameManager* game = GameManager::Instance()) game->CloseCrosshair(true);
    // The handle is kept so that Continue can stop the sequence while it is still waiting.
    m_GameOver = StartSequence(ShowGameOverLater());
}

Engine::Sequence CarLevel::ShowGameOverLater() {
    co_await Engine::WaitForSeconds(GameOverDelaySeconds);
    // The freeze follows the wait, leaving time for the explosion to be seen. Continue sets the
    // scale back to 1.
    GetApp().GetTime().SetTimeScale(0);
    if (CarPlayPanel* panel = CarPanel()) panel->ShowGameOver();
}

void CarLevel::Continue() {
    // A continue before the freeze cancels it.
    StopSequence(m_GameOver);
    if (PlayerController* player = Player()) player->IsSleeping = false;
    Engine::App& app = GetApp();
    app.GetTime().SetTimeScale(1);
    // The tween works through a handle instead of this, so its steps do nothing once the level is
    // gone.
    const Engine::Handle<CarLevel> self(*this);
    m_HealthTween.Kill();
    // Health climbs over 1 s instead of jumping: with MaxHealth 100 it goes from 0 to 300, each
    // step rounded to a whole point.
    m_HealthTween = Engine::Tweens::Of(app)
                        .To<float>([self] { return self ? float(self->_currentHealth) : 0.0f; },
                                   [self](float health) {
                                       if (self) self->SetCurrentHealth(int32_t(std::lround(health)));
                                   },
                                   float(3 * MaxHealth), ContinueHealthSeconds)
                        .SetTarget(Engine::Handle<Engine::Object>(GetObject()));
    // Uses the same game clock that TakeDamage compares against.
    _vulnerabilityTime = app.GetTime().GameTime() + ContinueImmunitySeconds;
    app.GetTrace().Write("CarContinued", {{"health", 3 * MaxHealth}});
}

void CarLevel::WinLevel() {
    GetApp().GetTrace().Write("CarFinished", {{"stage", CarLevelStats.LastStageNo}});
    if (GameManager* game = GameManager::Instance()) game->ProgressGame();
}

void CarLevel::OnMoneyBubbleBroken(MoneyBubble& bubble) {
    // Counted before the checks below, so the statistic holds even when there is no panel or
    // camera to show the reward.
    CarLevelStats.IncrementMoneyBubble();
    CarPlayPanel* panel = CarPanel();
    Engine::App& app = GetApp();
    const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
    const GameManager* game = GameManager::Instance();
    if (!panel || !camera || !game) return;
    // The bubble's place on the screen is passed on, so the panel can show the money from where it
    // broke.
    const Engine::Vec3 viewport = camera->WorldToViewportPoint(bubble.GetTransform().Position(),
                                                               Engine::Input::Of(app).ScreenSize());
    panel->UpdateMoney({viewport.x, viewport.y}, game->GetMoneyBubbleBounty());
}

void CarLevel::OnDestroy() {
    // Stopped first, so no refill step can write health or touch the panel during the clean-up.
    m_HealthTween.Kill();
    _moneyBubbles.clear();
    if (CarPlayPanel* panel = CarPanel(); panel && GuiManager::Instance()) panel->Clear();
    GameManager* game = GameManager::Instance();
    PlayerController* player = game ? game->Player.Get() : nullptr;
    if (!player) return;
    // The player and its car are not part of the level: the pose set while driving is undone, and
    // the car shown by OnLevelStarting is hidden again.
    player->GetTransform().SetPosition(player->DefaultPosition);
    player->GetTransform().SetRotation(player->DefaultRotation);
    if (Engine::Object* car = player->Car.Get()) car->SetActive(false);
}

}  // namespace Brisklet
