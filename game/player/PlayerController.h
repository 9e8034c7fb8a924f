#pragma once
// The one player: turns the finger into aim and shots. A press opens the
// crosshair, a drag turns the arm (or, on bunker levels, slides the player), a
// lift fires a semi-automatic gun and a held finger an automatic one, at most
// once per cooldown of real time. The controller also owns the carried guns,
// switches between them, counts the magazine and runs the reload.
//
// A semi-automatic gun fires once per press and lift: a lift that finds the
// crosshair kept open by a quick re-press does not fire again on its own once
// the cooldown has passed.
//
// Recoil shakes move the Recoil node under the arm, not the arm itself, so the
// aim and the shake add up instead of overwriting each other; each shot's
// shakes replace the last shot's, so overlapping shakes cannot drift the aim.

#include <cstdint>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/WeightedValue.h"
#include "game/levels/LevelGunAttributes.h"
#include "game/player/CrosshairStatus.h"
#include "game/player/Gun.h"

namespace Engine {
class Camera;
class TimelinePlayer;
class VirtualCamera;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class BunkerLevel;
class Level;
struct LevelData;

class PlayerController : public Engine::Component {
public:
    Engine::Handle<Engine::Object> Arm;
    // Carries the recoil shake; a child of Arm holding the camera, guns and bullet origin.
    Engine::Handle<Engine::Object> Recoil;
    Engine::Handle<Engine::Object> BulletOrigin;
    Engine::Handle<Engine::VirtualCamera> PlayerCamera;
    Engine::Handle<Engine::Camera> CrosshairCamera;
    std::vector<Engine::Handle<Gun>> Guns;
    Engine::Handle<Engine::TimelinePlayer> SwitchGunAnimation;

    // The helicopter levels' body and fly-in camera.
    Engine::Handle<Engine::Object> Helicopter;
    Engine::Handle<Engine::VirtualCamera> HelicopterCamera;
    // The driving levels' car body, the point its chasers run at, and its blast.
    Engine::Handle<Engine::Object> Car;
    Engine::Handle<Engine::Object> CarAttackTarget;
    Engine::TemplateRef CarExplosionParticle;
    Engine::Handle<Engine::Object> CarExplosionPosition;

    Engine::Vec3 DefaultPosition{0};
    Engine::Quat DefaultRotation = Engine::IdentityRotation;
    // Input is suspended (gun switch, level start, level modes).
    bool IsSleeping = false;
    // From the start of a reload to its refill.
    bool IsReloading = false;
    // After every fired shot.
    Engine::Event<Gun&> OnShoot;

    // Aim limits in degrees, (min, max), by the level's arm rotation.
    static constexpr Engine::Vec2 TopDownPitchBounds{-10, 50};
    static constexpr Engine::Vec2 TopDownYawBounds{-45, 45};
    static constexpr Engine::Vec2 PlainPitchBounds{-10, 12};
    static constexpr Engine::Vec2 PlainYawBounds{-45, 45};
    static constexpr float DefaultSensitivity = 600;

    static void Describe(Engine::ComponentType<PlayerController>& type);

    Gun* CurrentGun() const { return _currentGun.Get(); }
    // Switching shows the new gun half-way through the switch animation.
    void SetCurrentGun(Gun* gun);
    Brisklet::CrosshairStatus CrosshairStatus() const { return _crosshairStatus; }
    // Aim degrees per inch of drag, as the finger feels it now.
    float AimFactor() const;
    // Written only by the game manager's crosshair requests.
    void SetCrosshairStatus(Brisklet::CrosshairStatus status);

    // The first gun of that type, or none.
    Gun* GetGun(GunType gunType) const;
    // One entry per gun type in enumeration order; none for a missing gun.
    std::vector<Gun*> GetGuns() const;
    std::vector<GunType> GetAvailableGunTypes() const;
    // A type outside the enumeration (a damaged save) selects the last unlocked gun.
    void SelectGun(GunType gunType);
    // Of the guns ordered by unlock level, the last unlocked one; none when all are locked.
    Gun* LastUnlockedGun() const;
    // True when a gun that was locked is now unlocked.
    bool CheckUnlockStatuses(int32_t currentLevelNo, int32_t totalLevelCount);
    // Remote unlock levels replace the authored ones.
    void SetGunLevels(const LevelData& levelData);
    // A level starts: guns drop old overrides, take the level's, and may shoot at once.
    void LoadLevel(const std::vector<LevelGunAttributes>& gunAttributes);
    void PlayLevelStartGunAnimation();
    void DeactiveCurrentGunMesh();

    // Pitch (x) and yaw (y) limits of the current level.
    Engine::Vec2 CamEulerBoundX() const;
    Engine::Vec2 CamEulerBoundY() const;
    // The arm's pitch and yaw, each in (-180, 180].
    Engine::Vec2 AimAngles() const;
    // Turns the arm at once, within the level's limits (a developer command).
    void SetAim(float yaw, float pitch);

    static float Wrap(float angle) { return angle > 180 ? angle - 360 : angle; }
    static Engine::Vec3 Wrap(Engine::Vec3 angles) {
        return {Wrap(angles.x), Wrap(angles.y), Wrap(angles.z)};
    }
    static float FitInBounds(float value, Engine::Vec2 bounds);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    // Aiming (PlayerAim.cpp).
    void DefaultUpdate(Engine::Vec2 pointer);
    void BunkerUpdate(Engine::Vec2 pointer);
    void ArmAimStep(Engine::Vec2 pointer);
    void BunkerAimStep(Engine::Vec2 pointer);
    void BeginAim(Engine::Vec2 pointer);
    bool IsInputGateOpen() const;
    float Sensitivity() const;
    Engine::Vec3 ArmAngles() const;

    // Firing (PlayerShooting.cpp).
    // True when the attempt reached Shoot.
    bool TryShoot();
    void Shoot();
    const Engine::Object* ShotOrigin(const Gun& gun) const;
    // The projectile made for the shot, when there is one.
    const Engine::Object* SpawnBullet(Gun& gun);
    void TraceShot(const Gun& gun, const Engine::Object* shot);
    void PlayShotFeedback(Gun& gun);
    void ReloadMagazine();
    void DefaultReloadMagazine();
    void BunkerReloadMagazine(BunkerLevel& bunker);
    Engine::Sequence ReloadSequence(Engine::Handle<Gun> gun, float animationLength);
    Engine::Sequence BunkerReloadSequence(Engine::Handle<BunkerLevel> bunker,
                                          float animationLength);
    // A reload with nothing to play: full at once.
    void InstantReload(Gun& gun);
    void FinishReload(Gun& gun);
    // A reload cut short (level load, gun switch, the player switched off) leaves nothing behind.
    void StopReload();

    Engine::Sequence SwitchSequence(Engine::Handle<Gun> previous, Engine::Handle<Gun> next);
    void ShowGun(Gun& gun);
    Level* CurrentLevel() const;

    Plumtide::WeightedValue m_WeightedValue{40};
    Engine::Handle<Gun> _currentGun;
    Brisklet::CrosshairStatus _crosshairStatus = Brisklet::CrosshairStatus::Closed;
    Engine::Vec2 _previousMouse{0};
    Engine::Vec3 _targetEuler{0};
    Engine::Vec3 _targetPosition{0};
    double _shootingTimer = 0;
    // A semi-automatic gun fires once per lift, and only after a press.
    bool _liftShotArmed = false;
    Engine::SequenceHandle _switchSequence;
    Engine::SequenceHandle _reloadSequence;
    Engine::TweenHandle _recoilShake;
    Engine::TweenHandle _gunShake;
    Engine::TweenHandle _gunPunch;
};

}  // namespace Brisklet
