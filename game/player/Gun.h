#pragma once
// One carried gun: which kind it is, when it unlocks, and the camera fields of
// view a level may override. Firing builds on this.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/player/GunType.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

class Gun : public Engine::Component {
public:
    // The level number from which the gun is available; -1 = never by progress.
    int32_t UnlockLevel = -1;
    ::GunType GunType = ::GunType::Sniper;
    Engine::Handle<Engine::Object> GunMesh;
    float ShootingCooldown = 1;
    float CrosshairCameraFOV = 25;
    float DefaultCameraFOV = 45;

    bool IsUnlocked = false;
    bool IsOverrideFOV = false;
    float OverrideCrosshairCameraFOV = 0;
    float OverrideDefaultCameraFOV = 0;

    static void Describe(Engine::ComponentType<Gun>& type);

    float GetDefaultCameraFOV() const {
        return IsOverrideFOV ? OverrideDefaultCameraFOV : DefaultCameraFOV;
    }
    float GetCrosshairCameraFOV() const {
        return IsOverrideFOV ? OverrideCrosshairCameraFOV : CrosshairCameraFOV;
    }
    void SetOverrideFOV(float crosshairCameraFOV, float defaultCameraFOV);
    // Past the end of the catalogue every gun is available.
    void CheckUnlockStatus(int32_t currentLevelNo, int32_t totalLevelCount);

    // Level load: drops the level's overrides.
    virtual void Clear();
    virtual void OnReset() {}
    virtual void GunSelected() {}
    // Shows or hides the visible gun.
    void SetMeshVisible(bool visible);
};
