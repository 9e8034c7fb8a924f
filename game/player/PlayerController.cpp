/*
 * Owns the carried guns and decides which one is current, visible and unlocked. A switch goes
 * through SetCurrentGun, which ends a running reload, traces the change and starts a sequence that
 * swaps the meshes half-way while IsSleeping holds input back. Loading a level clears the guns
 * first, then applies that level's overrides and readies the current gun. The reload state, the
 * shooting timer and the current gun are shared with the aiming and firing methods, so changes to
 * them here take effect in the next frame's input.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/anim/TimelinePlayer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Trace.h"
#include "game/config/LevelData.h"
#include "game/core/GameManager.h"
#include "game/player/CameraManager.h"
#include "game/player/GunSounds.h"
#include "game/player/GunTypeNames.h"

namespace Brisklet {
namespace {

// No gun becomes a JSON null, which keeps it distinct from any gun name in the trace.
nlohmann::ordered_json GunName(const Gun* gun) {
    if (!gun) return nullptr;
    return GunTypeName(gun->GunType);
}

}  // namespace

void PlayerController::Describe(Engine::ComponentType<PlayerController>& type) {
    type.Field("Arm", &PlayerController::Arm)
        .Field("Recoil", &PlayerController::Recoil)
        .Field("BulletOrigin", &PlayerController::BulletOrigin)
        .Field("PlayerCamera", &PlayerController::PlayerCamera)
        .Field("CrosshairCamera", &PlayerController::CrosshairCamera)
        .Field("Guns", &PlayerController::Guns)
        .Field("SwitchGunAnimation", &PlayerController::SwitchGunAnimation)
        .Field("Helicopter", &PlayerController::Helicopter)
        .Field("HelicopterCamera", &PlayerController::HelicopterCamera)
        .Field("Car", &PlayerController::Car)
        .Field("CarAttackTarget", &PlayerController::CarAttackTarget)
        .Field("CarExplosionParticle", &PlayerController::CarExplosionParticle)
        .Field("CarExplosionPosition", &PlayerController::CarExplosionPosition);
}

void PlayerController::OnCreate() {
    DefaultPosition = GetTransform().Position();
    DefaultRotation = GetTransform().Rotation();
    // Puts a first sample in before OnFrame adds its own, so AimFactor does not depend on an empty
    // history.
    m_WeightedValue.AddWeightedValue(0.016f, 1);
}

void PlayerController::OnStart() {
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->ChangeCameraWithDefault(PlayerCamera.Get());
}

void PlayerController::OnDisable() {
    StopReload();
}

void PlayerController::SetCrosshairStatus(Brisklet::CrosshairStatus status) {
    // Repeated requests for the same status stop here, so the trace holds real changes only.
    if (status == _crosshairStatus) return;
    _crosshairStatus = status;
    GetApp().GetTrace().Write(
        "CrosshairStatusChanged",
        {{"status", ToString(status)}, {"fov", PlayerCamera ? PlayerCamera->FieldOfView : 0.0f}});
}

Level* PlayerController::CurrentLevel() const {
    GameManager* game = GameManager::Instance();
    return game ? game->CurrentLevel.Get() : nullptr;
}

Gun* PlayerController::GetGun(GunType gunType) const {
    for (const auto& gun : Guns)
        if (gun && gun->GunType == gunType) return gun.Get();
    return nullptr;
}

std::vector<Gun*> PlayerController::GetGuns() const {
    std::vector<Gun*> guns;
    for (GunType gunType : AllGunTypes) guns.push_back(GetGun(gunType));
    return guns;
}

std::vector<GunType> PlayerController::GetAvailableGunTypes() const {
    std::vector<GunType> types;
    for (const Gun* gun : GetGuns())
        if (gun && gun->IsUnlocked) types.push_back(gun->GunType);
    return types;
}

void PlayerController::SelectGun(GunType gunType) {
    if (std::ranges::find(AllGunTypes, gunType) == std::end(AllGunTypes)) {
        if (Gun* fallback = LastUnlockedGun()) SetCurrentGun(fallback);
        return;
    }
    // A valid type that is not among the carried guns gives null here, and SetCurrentGun then
    // leaves the player without a current gun.
    SetCurrentGun(GetGun(gunType));
}

Gun* PlayerController::LastUnlockedGun() const {
    std::vector<Gun*> guns;
    for (Gun* gun : GetGuns())
        if (gun) guns.push_back(gun);
    // The sort is stable, so guns with equal unlock levels keep their enumeration order and the
    // search from the back finds the later one. With levels 1, 5 and 5 and only the first two
    // unlocked, the second is returned.
    std::ranges::stable_sort(guns, {}, &Gun::UnlockLevel);
    const auto last = std::ranges::find_if(guns.rbegin(), guns.rend(),
                                           [](const Gun* g) { return g->IsUnlocked; });
    return last == guns.rend() ? nullptr : *last;
}

void PlayerController::SetCurrentGun(Gun* gun) {
    Gun* previous = _currentGun.Get();
    if (gun == previous) return;
    // Has to run before _currentGun changes: StopReload refills and resets whatever CurrentGun()
    // returns, which must still be the gun being put away.
    StopReload();
    _currentGun = gun;
    GetApp().GetTrace().Write("GunSwitched", {{"from", GunName(previous)}, {"to", GunName(gun)}});
    if (!gun) return;
    GunSounds::Play(*gun, &GunSounds::SwitchClip);
    gun->GunSelected();
    if (previous) {
        // A switch still under way is stopped first, or its later half would show the wrong gun
        // and clear IsSleeping too early.
        StopSequence(_switchSequence);
        _switchSequence = StartSequence(SwitchSequence(previous, gun));
    } else {
        // With no gun before it, the new one appears at once, without the animation or the input
        // pause.
        ShowGun(*gun);
    }
}

// Takes handles and tests them after the wait, because a gun may be gone by then. With an
// animation of 2 seconds the meshes swap at 1 second and input returns at 2; without an animation
// both waits are 0 seconds long.
Engine::Sequence PlayerController::SwitchSequence(Engine::Handle<Gun> previous,
                                                  Engine::Handle<Gun> next) {
    const float duration = SwitchGunAnimation ? SwitchGunAnimation->Duration() : 0;
    IsSleeping = true;
    if (SwitchGunAnimation) SwitchGunAnimation->Play();
    co_await Engine::WaitForSeconds(duration / 2);
    // Every other gun goes, also one that a switch cut short had yet to hide.
    if (previous)
        for (const auto& gun : Guns)
            if (gun && gun != next) gun->SetMeshVisible(false);
    if (next) ShowGun(*next);
    co_await Engine::WaitForSeconds(duration / 2);
    IsSleeping = false;
}

void PlayerController::ShowGun(Gun& gun) {
    gun.SetMeshVisible(true);
    gun.ResetPositions();
    if (PlayerCamera) PlayerCamera->FieldOfView = gun.GetDefaultCameraFOV();
}

// Goes through all the guns without stopping at the first unlock, since one level may unlock
// several.
bool PlayerController::CheckUnlockStatuses(int32_t currentLevelNo, int32_t totalLevelCount) {
    bool unlockedAny = false;
    for (Gun* gun : GetGuns()) {
        if (!gun || gun->IsUnlocked) continue;
        gun->CheckUnlockStatus(currentLevelNo, totalLevelCount);
        unlockedAny = unlockedAny || gun->IsUnlocked;
    }
    return unlockedAny;
}

void PlayerController::SetGunLevels(const LevelData& levelData) {
    const std::pair<GunType, std::optional<int32_t>> unlocks[] = {
        {GunType::Sniper, levelData.SniperUnlock},
        {GunType::Shotgun, levelData.ShotgunUnlock},
        {GunType::M4, levelData.M4Unlock},
        {GunType::Minigun, levelData.MinigunUnlock},
        {GunType::RocketLauncher, levelData.RocketUnlock},
        {GunType::AirStrike, levelData.AirStrikeUnlock},
    };
    for (const auto& [gunType, level] : unlocks) {
        Gun* gun = GetGun(gunType);
        // An unlock level that is not set leaves the gun's authored value in place.
        if (level && gun) gun->UnlockLevel = *level;
    }
}

void PlayerController::LoadLevel(const std::vector<LevelGunAttributes>& gunAttributes) {
    StopReload();
    // Clearing comes before the loop below; the other way round it would drop the overrides just
    // set.
    for (Gun* gun : GetGuns())
        if (gun) gun->Clear();
    for (const LevelGunAttributes& attributes : gunAttributes) {
        Gun* gun = GetGun(attributes.GunType);
        if (attributes.IsOverrideFOV && gun)
            gun->SetOverrideFOV(attributes.CrosshairCameraFOV, attributes.DefaultCameraFOV);
    }
    if (Gun* current = CurrentGun()) {
        // Lets the first shot through TryShoot's cooldown test. With a cooldown of 2, at game time
        // 0 and time scale 1, the elapsed time is 0 - (-2) = 2, which is no longer below 2.
        _shootingTimer = -current->ShootingCooldown;
        current->OnReset();
    }
}

void PlayerController::PlayLevelStartGunAnimation() {
    Gun* current = CurrentGun();
    if (!current) return;
    StopSequence(_switchSequence);
    // With null as the previous gun the sequence hides nothing; it shows the current gun half-way
    // and holds input back until the end.
    _switchSequence = StartSequence(SwitchSequence(nullptr, current));
}

void PlayerController::DeactiveCurrentGunMesh() {
    if (Gun* current = CurrentGun()) current->SetMeshVisible(false);
}

}  // namespace Brisklet
