/*
 * Turns a steady hold of the pointer into an armed air strike. Each player update moves the status
 * at most one stage on, from NoSet through PreProgress and Progress to LockOn, or drops it back to
 * NoSet when the hold ends or drifts. SetStatus carries out what a change brings, on the panel,
 * the timer and the trace, and CanShoot reads the same status. Beside this, a ground marker
 * follows the surface under the middle of the screen.
 */
#include "game/player/AirStrikeGun.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/content/Instantiate.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/core/LayerHelper.h"
#include "game/player/AirStrikeCrosshairPanel.h"
#include "game/player/AirStrikeTarget.h"
#include "game/player/CameraManager.h"
#include "game/player/GunFields.h"

template void Gun::Describe<AirStrikeGun>(Engine::ComponentType<AirStrikeGun>& type);

namespace {
// The marker floats this far above the surface it lies on.
constexpr float MarkerLift = 0.1f;
}  // namespace

void AirStrikeGun::Describe(Engine::ComponentType<AirStrikeGun>& type) {
    Gun::Describe(type);
    type.Field("LockOnDelay", &AirStrikeGun::LockOnDelay)
        .Field("Duration", &AirStrikeGun::Duration)
        .Field("GroundParticlePrefab", &AirStrikeGun::GroundParticlePrefab);
}

void AirStrikeGun::OnCreate() {
    Gun::OnCreate();
    // Null when the crosshair is of another kind; the lock then works without a display.
    _crosshairPanel = dynamic_cast<Brisklet::AirStrikeCrosshairPanel*>(Crosshair.Get());
}

void AirStrikeGun::SetStatus(AirStrikeGunStatus status) {
    // OnPlayerUpdate asks for NoSet again and again while nothing is held, so a repeated status
    // must have no effect.
    if (status == _status) return;
    _status = status;
    Brisklet::AirStrikeCrosshairPanel* panel = _crosshairPanel.Get();
    Engine::Trace& trace = GetApp().GetTrace();
    switch (status) {
        case AirStrikeGunStatus::NoSet:
            if (panel) panel->Clear();
            break;
        case AirStrikeGunStatus::PreProgress:
            // The hold is timed from here, so LockOnDelay and Duration both count from the start
            // of the hold.
            _timer = GetApp().GetTime().GameTime();
            break;
        case AirStrikeGunStatus::Progress:
            if (panel) panel->ProgressStatus();
            trace.Write("AirStrikeLock", {{"progress", 0}});
            break;
        case AirStrikeGunStatus::LockOn:
            if (panel) panel->LockOnStatus();
            trace.Write("AirStrikeLock", {{"progress", 1}});
            break;
    }
}

void AirStrikeGun::Clear() {
    Gun::Clear();
    SetStatus(AirStrikeGunStatus::NoSet);
    RemoveGroundParticle();
}

void AirStrikeGun::OnPlayerUpdate() {
    const Engine::Input& input = Engine::Input::Of(GetApp());
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    const Brisklet::PlayerController* player = game ? game->Player.Get() : nullptr;
    if (!input.PointerHeld() || !player ||
        player->CrosshairStatus() != Brisklet::CrosshairStatus::Opened) {
        // A lift drops LockOn here, so CanShoot must be asked about that lift before this update
        // runs.
        SetStatus(AirStrikeGunStatus::NoSet);
        RemoveGroundParticle();
        return;
    }
    UpdateGroundParticle();
    const Engine::Vec2 pointer = input.PointerPosition();
    if (_status == AirStrikeGunStatus::NoSet) {
        // Stored only when a hold begins, so slow movement adds up against the drift limit instead
        // of being forgiven frame by frame.
        _previousMousePos = pointer;
        SetStatus(AirStrikeGunStatus::PreProgress);
        return;
    }
    // Pixels divided by dots per inch give inches: at 160 dpi the limit of 0.7 is 112 pixels. It
    // also applies once the strike is armed.
    if (glm::length(pointer - _previousMousePos) / input.Dpi() > MaxDriftInches) {
        // The next frame starts a new hold where the finger is now.
        SetStatus(AirStrikeGunStatus::NoSet);
        return;
    }
    const float held = static_cast<float>(GetApp().GetTime().GameTime() - _timer);
    // One stage per update: even a frame longer than Duration passes through Progress before
    // LockOn.
    if (_status == AirStrikeGunStatus::PreProgress && held >= LockOnDelay) {
        SetStatus(AirStrikeGunStatus::Progress);
    } else if (_status == AirStrikeGunStatus::Progress) {
        // The bar covers only the time after LockOnDelay. With a delay of 0.5 and a duration of 2,
        // a hold of 1.25 seconds gives 0.75 / 1.5, a half-full bar.
        if (_crosshairPanel)
            _crosshairPanel->SetProgress((held - LockOnDelay) / (Duration - LockOnDelay));
        if (held >= Duration) SetStatus(AirStrikeGunStatus::LockOn);
    }
}

void AirStrikeGun::UpdateGroundParticle() {
    const Engine::Template* marker = GroundParticlePrefab.Get();
    const Brisklet::CameraManager* cameras = Brisklet::CameraManager::Instance();
    const Engine::Camera* camera = cameras ? cameras->MainCamera.Get() : nullptr;
    if (!marker || !camera) return;
    const Engine::Vec2 screen = Engine::Input::Of(GetApp()).ScreenSize();
    // Whole pixels: a width of 1125 gives 562.
    const Engine::Vec2 centre{std::trunc(screen.x / 2), std::trunc(screen.y / 2)};
    const Engine::Ray ray = camera->ScreenPointToRay(centre, screen);
    const auto hit = Engine::PhysicsWorld::Of(GetApp()).RayCast(
        ray.Origin, ray.Direction, Engine::PhysicsWorld::MaxQueryDistance,
        static_cast<uint32_t>(Brisklet::LayerHelper::Or(_particleLayers)),
        Engine::QueryTriggers::Ignore);
    // With no surface under the centre the marker goes, and the next hit makes a new one.
    if (!hit) return RemoveGroundParticle();
    const Engine::Vec3 point = hit->Point + Engine::Vec3(0, MarkerLift, 0);
    // The marker is made once and then moved, so its scale is applied a single time.
    if (!_groundParticle) {
        const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
        Engine::Object* root =
            game && game->CurrentLevel ? &game->CurrentLevel->GetObject() : nullptr;
        Engine::Object& created =
            Engine::Instantiate(GetScene(), *marker, point, marker->Root()->Rotation, root);
        // Multiplies the authored scale, so a target radius of 3 makes the marker three times its
        // authored size.
        created.GetTransform().SetLocalScale(created.GetTransform().LocalScale() * TargetRadius());
        _groundParticle = &created;
    }
    _groundParticle->GetTransform().SetPosition(point);
}

void AirStrikeGun::RemoveGroundParticle() {
    if (_groundParticle) GetScene().Destroy(*_groundParticle);
    _groundParticle = {};
}

float AirStrikeGun::TargetRadius() const {
    // Read from the bullet's template, so the size is known before a shot exists.
    const AirStrikeTarget* target = AirStrikeTarget::Of(Bullet.Get());
    return target ? target->Radius : 1;
}
