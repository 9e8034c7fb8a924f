// The player's shots: the cooldown, the bullet, the recoil and muzzle burst,
// the magazine and the reload.

#include "engine/anim/TimelinePlayer.h"
#include "engine/content/Instantiate.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/modes/BunkerLevel.h"
#include "game/player/CameraManager.h"
#include "game/player/GunSounds.h"
#include "game/player/GunStatePanel.h"
#include "game/player/GunTypeNames.h"
#include "game/player/PlayerController.h"
#include "game/player/ShotgunChoke.h"
#include "game/services/VibrationManager.h"

namespace Brisklet {
namespace {

// The pause between the request to close the crosshair and the start of the gun's reload timeline.
constexpr float ReloadLeadSeconds = 0.3f;
constexpr float RecoilSeconds = 0.1f;
constexpr float CarRecoilSeconds = 0.05f;

// The gun's reload timeline, when it has one to play.
const Engine::TimelinePlayer* Playable(const Gun* gun) {
    // A player component without a timeline counts as no animation, which sends the reload to
    // InstantReload.
    const Engine::TimelinePlayer* animation = gun ? gun->ReloadAnimation.Get() : nullptr;
    return animation && animation->GetTimeline() ? animation : nullptr;
}

}  // namespace

// Needs a current gun, which the input gate ensures. Multiplying the cooldown by the time scale
// turns it into game time: 0.5 seconds at a scale of 0.2 is 0.1 game seconds, which take half a
// real second to pass. True also comes back for an empty magazine, since Shoot ran.
bool PlayerController::TryShoot() {
    Gun& gun = *CurrentGun();
    const Engine::Time& time = GetApp().GetTime();
    // The cooldown counts real seconds.
    if (time.GameTime() - _shootingTimer < gun.ShootingCooldown * time.TimeScale() ||
        !gun.CanShoot())
        return false;
    Shoot();
    return true;
}

void PlayerController::Shoot() {
    Gun& gun = *CurrentGun();
    Engine::Trace& trace = GetApp().GetTrace();
    if (gun.MagazineBulletCount <= 0) {
        if (GunStatePanel* panel = GunStatePanel::Current()) panel->ShakeBulletIcon();
        trace.Write("EmptyShot", {{"gun", GunTypeName(gun.GunType)}});
        GunSounds::Play(gun, &GunSounds::EmptyClip);
    } else {
        gun.PreShoot();
        // Spawned before the feedback, so the bullet takes the origin's pose as it is before this
        // shot's recoil starts.
        const Engine::Object* shot = SpawnBullet(gun);
        PlayShotFeedback(gun);
        // Lowered before TraceShot and OnShoot, so both see the rounds left after this shot: 4
        // when the magazine held 5.
        gun.MagazineBulletCount -= 1;
        TraceShot(gun, shot);
        OnShoot.Raise(gun);
        // Comes after OnShoot because a reload without an animation refills at once, and listeners
        // would then miss the count of 0.
        if (gun.HasMagazine && gun.MagazineBulletCount == 0) ReloadMagazine();
        VibrationManager& vibration = VibrationManager::Instance(GetApp());
        if (gun.GunType == GunType::Minigun || gun.GunType == GunType::M4)
            vibration.VibrateMinigunShoot();
        else
            vibration.VibrateShoot();
        gun.PostShoot();
    }
    // Set for empty shots too, so a held automatic gun repeats the empty click once per cooldown
    // and not every frame.
    _shootingTimer = GetApp().GetTime().GameTime();
}

// The gun's own origin needs both the flag and a set object; otherwise the shared one is used. The
// result may be null, and callers test it.
const Engine::Object* PlayerController::ShotOrigin(const Gun& gun) const {
    return gun.IsOverrideBulletOrigin && gun.BulletOrigin ? gun.BulletOrigin.Get()
                                                          : BulletOrigin.Get();
}

const Engine::Object* PlayerController::SpawnBullet(Gun& gun) {
    const Engine::Object* origin = ShotOrigin(gun);
    const Engine::Template* bullet = gun.Bullet.Get();
    // No bullet is made, yet Shoot carries on: the round is spent, the feedback plays and OnShoot
    // is raised.
    if (!origin || !bullet) return nullptr;
    const Engine::Transform& pose = origin->GetTransform();
    Level* level = CurrentLevel();
    return &Engine::Instantiate(GetScene(), *bullet, pose.Position(), pose.Rotation(),
                                level ? &level->GetObject() : nullptr);
}

// A missing origin, or a gun without a magazine, is traced as null so those fields are present for
// every shot; pellets is added only when the bullet carries a choke.
void PlayerController::TraceShot(const Gun& gun, const Engine::Object* shot) {
    const Engine::Vec2 aim = AimAngles();
    const Engine::Object* origin = ShotOrigin(gun);
    const Engine::Transform* pose = origin ? &origin->GetTransform() : nullptr;
    nlohmann::ordered_json fields = {
        {"gun", GunTypeName(gun.GunType)},
        {"magazine", gun.HasMagazine ? nlohmann::ordered_json(gun.MagazineBulletCount) : nullptr},
        {"yaw", aim.y},
        {"pitch", aim.x},
        {"origin", pose ? Engine::TraceVector(pose->Position()) : nullptr},
        {"direction", pose ? Engine::TraceVector(pose->Forward()) : nullptr}};
    // A spread shot tells how many pellets flew; the choke itself is gone at the frame's end.
    const ShotgunChoke* choke = shot ? shot->GetComponent<ShotgunChoke>() : nullptr;
    if (choke) fields["pellets"] = choke->SpawnedPellets();
    GetApp().GetTrace().Write("ShotFired", fields);
}

void PlayerController::PlayShotFeedback(Gun& gun) {
    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    if (gun.ShakeMultiplier > 0 && Recoil) {
        const Level* level = CurrentLevel();
        // ShakeMultiplier scales both length and strength: at 2 the shake lasts 0.2 seconds, or
        // 0.1 on car levels, with a strength of 2 about x.
        const float seconds =
            (level && level->IsCarLevel() ? CarRecoilSeconds : RecoilSeconds) * gun.ShakeMultiplier;
        _recoilShake.Kill();
        // Back to rest before the new shake starts; otherwise the angle at which the old one was
        // cut off would become the new starting point and add up over quick shots.
        Recoil->GetTransform().SetLocalRotation(Engine::IdentityRotation);
        _recoilShake = tweens.ShakeRotation(Recoil, seconds,
                                            Engine::Vec3(gun.ShakeMultiplier, 0, 0), 10, 0, false);
    }
    if (gun.IsGunShakeEnabled || gun.IsGunPunchEnabled) {
        const Engine::Handle<Engine::Object> body(&gun.GetObject());
        // Shake and punch move the same local position, so both are ended and the gun is put back
        // at its rest position before either starts again.
        _gunShake.Kill();
        _gunPunch.Kill();
        gun.GetTransform().SetLocalPosition(gun.RestPosition());
        if (gun.IsGunShakeEnabled)
            _gunShake = tweens.ShakePosition(body, gun.GunShakeDuration,
                                             gun.GunShakePositionStrength, 10, 90, true);
        if (gun.IsGunPunchEnabled)
            _gunPunch = tweens.PunchPosition(body, gun.GunPunch, gun.GunPunchDuration, 10, 1);
    }
    const Engine::Template* muzzle = gun.Muzzle.Get();
    if (muzzle && gun.MuzzlePoint) {
        Engine::Object& point = *gun.MuzzlePoint;
        Engine::Object& flash =
            Engine::Instantiate(GetScene(), *muzzle, point.GetTransform().Position(),
                                point.GetTransform().Rotation(), &point);
        flash.GetTransform().Rotate(Engine::Vec3(0, -90, 0));
        // Under a gun hidden by the zoom the burst would wait for the zoom-out:
        // the shot is heard now, and the burst nobody sees is dropped.
        if (!flash.ActiveInHierarchy()) {
            for (Engine::AudioSource* sound :
                 flash.GetComponentsInChildren<Engine::AudioSource>(true))
                sound->Play();
            GetScene().Destroy(flash);
        }
    }
}

// Sets the flag first, because InstantReload clears it again within this same call. On a level
// with a bunker extension the cameras and the bunker's own gun play the reload; elsewhere the
// player's gun does.
void PlayerController::ReloadMagazine() {
    IsReloading = true;
    GetApp().GetTrace().Write("ReloadStarted", {{"gun", GunTypeName(CurrentGun()->GunType)}});
    GunSounds::Play(*CurrentGun(), &GunSounds::ReloadClip);
    const Level* level = CurrentLevel();
    if (BunkerLevel* bunker = level ? level->FindExtension<BunkerLevel>() : nullptr) {
        BunkerReloadMagazine(*bunker);
    } else {
        DefaultReloadMagazine();
    }
}

void PlayerController::InstantReload(Gun& gun) {
    gun.ReloadMagazine();
    IsReloading = false;
    GetApp().GetTrace().Write("ReloadFinished", {{"gun", GunTypeName(gun.GunType)}});
    if (GunStatePanel* panel = GunStatePanel::Current()) panel->ShowGuns();
}

void PlayerController::DefaultReloadMagazine() {
    Gun& gun = *CurrentGun();
    const Engine::TimelinePlayer* animation = Playable(&gun);
    // Leaves before CloseCrosshair, so an instant reload does not interrupt the aim.
    if (!animation) return InstantReload(gun);
    if (GameManager* game = GameManager::Instance()) game->CloseCrosshair(true);
    StopSequence(_reloadSequence);
    _reloadSequence = StartSequence(ReloadSequence(&gun, animation->Duration()));
}

// The length is fixed when the reload starts: an animation of 1.5 seconds refills the magazine
// after 0.3 + 1.5 = 1.8 seconds. The gun is tested after each wait, as it may be gone by then.
Engine::Sequence PlayerController::ReloadSequence(Engine::Handle<Gun> gun, float animationLength) {
    co_await Engine::WaitForSeconds(ReloadLeadSeconds);
    if (gun && gun->ReloadAnimation) gun->ReloadAnimation->Play();
    co_await Engine::WaitForSeconds(animationLength);
    if (gun) FinishReload(*gun);
}

void PlayerController::BunkerReloadMagazine(BunkerLevel& bunker) {
    const Engine::TimelinePlayer* animation = Playable(bunker.Gun.Get());
    // The timeline belongs to the bunker's gun, but the magazine to refill is that of the player's
    // current gun.
    if (!animation) return InstantReload(*CurrentGun());
    if (bunker.Man) bunker.Man->SetActive(false);
    StopSequence(_reloadSequence);
    _reloadSequence = StartSequence(BunkerReloadSequence(&bunker, animation->Duration()));
}

// For an animation of 2 seconds the timeline starts at 0.5, the refill comes at 2.5 and the reload
// ends at 3.2 seconds. The managers are looked up again after the long waits because they may have
// changed.
Engine::Sequence PlayerController::BunkerReloadSequence(Engine::Handle<BunkerLevel> bunker,
                                                        float animationLength) {
    // Through the reload camera and back out through the scope.
    co_await Engine::WaitForSeconds(0.2f);
    GameManager* game = GameManager::Instance();
    CameraManager* cameras = CameraManager::Instance();
    if (game) game->CloseCrosshairBunker(true);
    if (bunker && cameras)
        cameras->ChangeCameraWithBlend(bunker->ReloadCam.Get(), 0.3f,
                                       Engine::BlendStyle::EaseInOut);
    co_await Engine::WaitForSeconds(0.3f);
    if (bunker && bunker->Gun && bunker->Gun->ReloadAnimation) bunker->Gun->ReloadAnimation->Play();
    co_await Engine::WaitForSeconds(animationLength);
    // The magazine is full from here on, but IsReloading stays set until the camera is back at the
    // player.
    if (Gun* gun = CurrentGun()) gun->ReloadMagazine();
    if (bunker && (cameras = CameraManager::Instance()))
        cameras->ChangeCameraWithBlend(bunker->ScopeCam.Get(), 0.6f, Engine::BlendStyle::EaseInOut);
    co_await Engine::WaitForSeconds(0.7f);
    if ((game = GameManager::Instance())) game->OpenCrosshairBunker();
    if ((cameras = CameraManager::Instance()))
        cameras->ChangeCameraWithBlend(PlayerCamera.Get(), 0, Engine::BlendStyle::EaseInOut);
    // The finger may have moved during the reload. Starting again from the present pointer and
    // position keeps that movement from becoming one sudden slide.
    _previousMouse = Engine::Input::Of(GetApp()).PointerPosition();
    _targetPosition = GetTransform().Position();
    IsReloading = false;
    GetApp().GetTrace().Write("ReloadFinished",
                              {{"gun", CurrentGun() ? GunTypeName(CurrentGun()->GunType) : ""}});
}

// IsReloading is cleared before the crosshair reopens, so the next DefaultUpdate takes its normal
// branch. The gun buttons come back only if the player is not going straight on aiming.
void PlayerController::FinishReload(Gun& gun) {
    gun.ReloadMagazine();
    IsReloading = false;
    GetApp().GetTrace().Write("ReloadFinished", {{"gun", GunTypeName(gun.GunType)}});
    const Engine::Input& input = Engine::Input::Of(GetApp());
    GameManager* game = GameManager::Instance();
    if (input.PointerHeld() && game && game->GameState() == GameState::Playing) {
        // The player keeps aiming without lifting the finger.
        game->OpenCrosshair();
        // Drops the target left from before, so the drag continues from where the arm and the
        // finger are now.
        BeginAim(input.PointerPosition());
    } else if (GunStatePanel* panel = GunStatePanel::Current()) {
        panel->ShowGuns();
    }
}

void PlayerController::StopReload() {
    // Gun switches, level loads and OnDisable call this whether or not a reload runs; without one,
    // nothing is refilled or traced.
    if (!IsReloading) return;
    // The sequence has to end first, or it would wake later and finish a reload that is already
    // over, perhaps with another gun in hand.
    StopSequence(_reloadSequence);
    IsReloading = false;
    // Cut short, the reload still ends as a finished one does: a full magazine,
    // the gun at rest and the gun buttons back.
    if (Gun* gun = CurrentGun()) {
        // Stopped before ResetPositions, so a running timeline does not move the gun away from
        // rest again.
        if (gun->ReloadAnimation) gun->ReloadAnimation->Stop();
        gun->ResetPositions();
        gun->ReloadMagazine();
    }
    GetApp().GetTrace().Write("ReloadFinished",
                              {{"gun", CurrentGun() ? GunTypeName(CurrentGun()->GunType) : ""}});
    if (GunStatePanel* panel = GunStatePanel::Current()) panel->ShowGuns();
}

}  // namespace Brisklet
