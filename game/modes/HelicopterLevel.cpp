/*
 * Carries the player along a Bezier path in two halves that share _targetPosition and _pathState.
 * The physics step advances a distance along the path and turns it into a target point; the frame
 * update glides the player to that point and turns them to the look target. Starting puts the
 * player on the path, cuts to the helicopter camera and lowers the solver iterations; destruction
 * puts the iterations back, rests the player and hides the helicopter. The first step taken in
 * play also starts the delayed camera change.
 */
#include "game/modes/HelicopterLevel.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Trace.h"
#include "engine/path/BezierPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/modes/PathFollowing.h"
#include "game/player/CameraManager.h"
#include "game/player/PlayerController.h"

namespace Brisklet {

namespace {

// The physics engine's solver iterations while a helicopter level runs, and after.
constexpr int FlyingSolverIterations = 2;
constexpr int DefaultSolverIterations = 6;

}  // namespace

void HelicopterLevel::Describe(Engine::ComponentType<HelicopterLevel>& type) {
    type.Field("Path", &HelicopterLevel::Path)
        .Field("Speed", &HelicopterLevel::Speed)
        .EnumField("EndOfPathMode", &HelicopterLevel::EndOfPathMode, EndRuleNames())
        .Field("LookTarget", &HelicopterLevel::LookTarget)
        .EnumField("Direction", &HelicopterLevel::Direction, PathDirectionNames());
}

PlayerController* HelicopterLevel::Player() const {
    const GameManager* game = GameManager::Instance();
    return game ? game->Player.Get() : nullptr;
}

Engine::Vec3 HelicopterLevel::LookPosition() const {
    const PlayerController* player = Player();
    const Engine::Collider* target = LookTarget.Get();
    // Without a player the result is the origin. Without a target it is the player's own position,
    // which gives Look a zero direction and so leaves the rotation alone.
    if (!player || !target) return player ? player->GetTransform().Position() : Engine::Vec3(0);
    return target->ClosestPoint(player->GetTransform().Position());
}

void HelicopterLevel::Look(PlayerController& player) const {
    const Engine::Vec3 direction = LookPosition() - player.GetTransform().Position();
    // The squared length is compared, so the limit is a distance of 0.00001. A shorter direction
    // has no usable heading, and the player keeps the rotation they had.
    if (glm::dot(direction, direction) > 1e-10f)
        player.GetTransform().SetRotation(Engine::LookRotation(direction));
}

void HelicopterLevel::OnStart() {
    PlayerController* player = Player();
    const Engine::BezierPath* path = Path.Get();
    if (!player || !path) return;
    // A backward ride starts at the far end and counts down, so the distance is always measured
    // from the path's first point.
    if (Direction == PathDirection::Backward) _distanceTravelled = path->Length();
    _targetPosition = path->PointAtDistance(_distanceTravelled, EndOfPathMode);
    player->GetTransform().SetPosition(_targetPosition);
    // A blend time of 0 makes this a cut, not a glide.
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->ChangeCameraWithBlend(player->HelicopterCamera.Get(), 0, Engine::BlendStyle::EaseInOut);
    // Must follow SetPosition, because the direction is taken from where the player stands.
    Look(*player);
    Engine::PhysicsWorld::Of(GetApp()).SetSolverIterations(FlyingSolverIterations);
    if (Engine::Object* helicopter = player->Helicopter.Get()) helicopter->SetActive(true);
}

void HelicopterLevel::OnPhysicsStep() {
    const GameManager* game = GameManager::Instance();
    PlayerController* player = Player();
    const Engine::BezierPath* path = Path.Get();
    // While play is halted the distance stands still, and the camera change isn't started until
    // the first step that gets past this check.
    if (!game || game->GameState() != GameState::Playing || !player || player->IsSleeping || !path)
        return;
    if (!_isPlayedOnce) {
        _isPlayedOnce = true;
        StartSequence(HandOver());
    }
    const float step = Engine::Time::FixedStep;
    // At a Speed of 0.8 one second of steps adds 0.8 to the distance, or takes 0.8 off when going
    // backward. The sum isn't clamped here; EndOfPathMode decides what a distance beyond the path
    // means.
    _distanceTravelled += (Direction == PathDirection::Forward ? Speed : -Speed) * step;
    const Engine::Vec3 point = path->PointAtDistance(_distanceTravelled, EndOfPathMode);
    // Measured from the player's smoothed position, which trails the path point, so the ride
    // counts as stopped when the player has caught up and not when the distance reaches the end.
    const bool arrived = glm::distance(player->GetTransform().Position(), point) <= ArrivedDistance;
    if (arrived && EndOfPathMode == Engine::EndRule::Stop) {
        _pathState = HelicopterPathState::Stopped;
    } else {
        _targetPosition = point;
        _pathState = HelicopterPathState::Moving;
    }
    // Both states begin as Stopped, so a stop is traced once for each time the ride has moved. A
    // change to Moving is remembered but writes nothing.
    if (_pathState != m_TracedState) {
        m_TracedState = _pathState;
        if (_pathState == HelicopterPathState::Stopped)
            GetApp().GetTrace().Write("HelicopterPath", {{"distance", _distanceTravelled},
                                                         {"rule", NameOf(EndOfPathMode)}});
    }
}

Engine::Sequence HelicopterLevel::HandOver() {
    co_await Engine::WaitForSeconds(HandOverDelaySeconds);
    // Looked up after the wait, since the player or the cameras may have gone in the meantime.
    PlayerController* player = Player();
    CameraManager* cameras = CameraManager::Instance();
    if (player && cameras)
        cameras->ChangeCameraWithBlend(player->PlayerCamera.Get(), HandOverBlendSeconds,
                                       Engine::BlendStyle::EaseInOut);
}

void HelicopterLevel::OnFrame() {
    PlayerController* player = Player();
    // The game state isn't checked here: if play halts while Moving, the player still eases to the
    // last target point.
    if (!player || _pathState != HelicopterPathState::Moving) return;
    FollowTarget(player->GetTransform(), _targetPosition, _positionVelocity,
                 GetApp().GetTime().DeltaTime());
    Look(*player);
}

void HelicopterLevel::OnDestroy() {
    if (PlayerController* player = Player()) {
        player->GetTransform().SetPosition(RestPosition);
        player->GetTransform().SetRotation(Engine::IdentityRotation);
        if (Engine::Object* helicopter = player->Helicopter.Get()) helicopter->SetActive(false);
    }
    // Outside the player check, so the shared physics world gets its usual iterations back even
    // when the player is already gone.
    Engine::PhysicsWorld::Of(GetApp()).SetSolverIterations(DefaultSolverIterations);
}

}  // namespace Brisklet
