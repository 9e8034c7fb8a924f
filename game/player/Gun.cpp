#include "game/player/Gun.h"

#include "engine/content/ComponentRegistry.h"
#include "game/player/GunTypeNames.h"

void Gun::Describe(Engine::ComponentType<Gun>& type) {
    type.Field("UnlockLevel", &Gun::UnlockLevel)
        .EnumField("GunType", &Gun::GunType, GunTypeNames())
        .Field("GunMesh", &Gun::GunMesh)
        .Field("ShootingCooldown", &Gun::ShootingCooldown)
        .Field("CrosshairCameraFOV", &Gun::CrosshairCameraFOV)
        .Field("DefaultCameraFOV", &Gun::DefaultCameraFOV);
}

void Gun::SetOverrideFOV(float crosshairCameraFOV, float defaultCameraFOV) {
    OverrideCrosshairCameraFOV = crosshairCameraFOV;
    OverrideDefaultCameraFOV = defaultCameraFOV;
    IsOverrideFOV = true;
}

void Gun::CheckUnlockStatus(int32_t currentLevelNo, int32_t totalLevelCount) {
    IsUnlocked =
        currentLevelNo > totalLevelCount || (UnlockLevel != -1 && UnlockLevel <= currentLevelNo);
}

void Gun::Clear() {
    IsOverrideFOV = false;
}

void Gun::SetMeshVisible(bool visible) {
    if (GunMesh) GunMesh->SetActive(visible);
}
