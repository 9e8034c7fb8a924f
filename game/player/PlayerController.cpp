#include "game/player/PlayerController.h"

#include <optional>
#include <utility>

#include "engine/anim/TimelinePlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "game/config/LevelData.h"

namespace Brisklet {

void PlayerController::Describe(Engine::ComponentType<PlayerController>& type) {
    type.Field("Arm", &PlayerController::Arm)
        .Field("PlayerCamera", &PlayerController::PlayerCamera)
        .Field("Guns", &PlayerController::Guns)
        .Field("SwitchGunAnimation", &PlayerController::SwitchGunAnimation);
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

void PlayerController::SetCurrentGun(Gun* gun) {
    Gun* previous = _currentGun.Get();
    if (gun == previous) return;
    _currentGun = gun;
    if (!gun) return;
    gun->GunSelected();
    if (previous) {
        StopSequence(_switchSequence);
        _switchSequence = StartSequence(SwitchSequence(previous, gun));
    } else {
        ShowGun(*gun);
    }
}

Engine::Sequence PlayerController::SwitchSequence(Engine::Handle<Gun> previous,
                                                  Engine::Handle<Gun> next) {
    const float duration = SwitchGunAnimation ? SwitchGunAnimation->Duration() : 0;
    IsSleeping = true;
    if (SwitchGunAnimation) SwitchGunAnimation->Play();
    co_await Engine::WaitForSeconds(duration / 2);
    if (previous) previous->SetMeshVisible(false);
    if (next) ShowGun(*next);
    co_await Engine::WaitForSeconds(duration / 2);
    IsSleeping = false;
}

void PlayerController::ShowGun(Gun& gun) {
    gun.SetMeshVisible(true);
    if (PlayerCamera) PlayerCamera->FieldOfView = gun.GetDefaultCameraFOV();
}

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
        if (level && gun) gun->UnlockLevel = *level;
    }
}

void PlayerController::LoadLevel(const std::vector<LevelGunAttributes>& gunAttributes) {
    for (Gun* gun : GetGuns())
        if (gun) gun->Clear();
    for (const LevelGunAttributes& attributes : gunAttributes) {
        Gun* gun = GetGun(attributes.GunType);
        if (attributes.IsOverrideFOV && gun)
            gun->SetOverrideFOV(attributes.CrosshairCameraFOV, attributes.DefaultCameraFOV);
    }
    if (Gun* current = CurrentGun()) {
        _shootingTimer = -current->ShootingCooldown;
        current->OnReset();
    }
}

void PlayerController::PlayLevelStartGunAnimation() {
    Gun* current = CurrentGun();
    if (!current) return;
    StopSequence(_switchSequence);
    _switchSequence = StartSequence(SwitchSequence(nullptr, current));
}

void PlayerController::DeactiveCurrentGunMesh() {
    if (Gun* current = CurrentGun()) current->SetMeshVisible(false);
}

}  // namespace Brisklet
