#pragma once
// The air strike's designator. The player zooms in and holds the crosshair
// steady on a spot: after LockOnDelay seconds the progress bar starts, at
// Duration the strike is armed, and only a lift while armed fires (the shot
// spawns an AirStrikeTarget). A drift of more than MaxDriftInches from where
// the hold began restarts the lock there. While zoomed a ground marker lies on
// the surface under the view's centre.

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/GameTypes.h"
#include "game/player/Gun.h"

namespace Brisklet {
class AirStrikeCrosshairPanel;
}

enum class AirStrikeGunStatus : int32_t { NoSet = 0, PreProgress = 1, Progress = 2, LockOn = 3 };

class AirStrikeGun : public Gun {
public:
    static constexpr float MaxDriftInches = 0.7f;

    float LockOnDelay = 0.5f;
    float Duration = 2;
    Engine::TemplateRef GroundParticlePrefab;

    static void Describe(Engine::ComponentType<AirStrikeGun>& type);

    AirStrikeGunStatus Status() const { return _status; }
    // Runs the new status's effect on the crosshair panel when the value changes.
    void SetStatus(AirStrikeGunStatus status);

    void OnPlayerUpdate() override;
    bool CanShoot() override { return _status == AirStrikeGunStatus::LockOn; }
    void Clear() override;

protected:
    void OnCreate() override;

private:
    void UpdateGroundParticle();
    void RemoveGroundParticle();
    // The strike area's radius of the gun's target template, 1 without one.
    float TargetRadius() const;

    AirStrikeGunStatus _status = AirStrikeGunStatus::NoSet;
    Engine::Handle<Brisklet::AirStrikeCrosshairPanel> _crosshairPanel;
    double _timer = 0;
    Engine::Vec2 _previousMousePos{0};
    std::vector<Brisklet::Layer> _particleLayers = {
        Brisklet::Layer::Ground,       Brisklet::Layer::Obstacle,     Brisklet::Layer::Explosive,
        Brisklet::Layer::Destructible, Brisklet::Layer::BulletAction, Brisklet::Layer::OilStain,
        Brisklet::Layer::NonNavMesh};
    Engine::Handle<Engine::Object> _groundParticle;
};
