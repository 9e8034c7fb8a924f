#pragma once
// One gun's camera settings in a level template: when IsOverrideFOV is set, the
// gun of that type takes these fields of view while the level runs.

#include "engine/content/ComponentRegistry.h"
#include "game/player/GunTypeNames.h"

namespace Brisklet {

struct LevelGunAttributes {
    LevelGunAttributes() = default;
    explicit LevelGunAttributes(::GunType gunType) : GunType(gunType) {}

    ::GunType GunType = ::GunType::Sniper;
    bool IsOverrideFOV = false;
    // Degrees while the crosshair (zoom) is open.
    float CrosshairCameraFOV = 45;
    // Degrees while it is closed.
    float DefaultCameraFOV = 45;

    static void Describe(Engine::RecordType<LevelGunAttributes>& type) {
        type.EnumField("GunType", &LevelGunAttributes::GunType, GunTypeNames())
            .Field("IsOverrideFOV", &LevelGunAttributes::IsOverrideFOV)
            .Field("CrosshairCameraFOV", &LevelGunAttributes::CrosshairCameraFOV)
            .Field("DefaultCameraFOV", &LevelGunAttributes::DefaultCameraFOV);
    }
};

}  // namespace Brisklet
