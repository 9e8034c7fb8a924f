#pragma once
// One carried gun: mostly authored data (projectile, cadence, magazine, zoom,
// recoil, pictures) plus the magazine count. The player controller does the
// firing and calls the hooks below, which the special guns override.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/ObjectSnapshot.h"
#include "game/player/GunType.h"

namespace Engine {
class MeshRenderer;
class TimelinePlayer;
}  // namespace Engine

namespace Brisklet {
class CrosshairPanel;
}

class Gun : public Engine::Component {
public:
    // The count of a gun without magazine: it never runs dry.
    static constexpr int32_t UnlimitedBullets = std::numeric_limits<int32_t>::max();

    // The level number from which the gun is available; -1 = never by progress.
    int32_t UnlockLevel = -1;
    ::GunType GunType = ::GunType::Sniper;
    Engine::TemplateRef Bullet;
    bool HasMagazine = false;
    int32_t MagazineSize = 0;
    Engine::Handle<Engine::TimelinePlayer> ReloadAnimation;
    Engine::TemplateRef Muzzle;
    Engine::Handle<Engine::Object> MuzzlePoint;
    Engine::Handle<Engine::TimelinePlayer> ZoomOpenAnimation;
    Engine::Handle<Engine::TimelinePlayer> ZoomCloseAnimation;
    Engine::Handle<Engine::Object> GunMesh;
    std::vector<Engine::Handle<Engine::MeshRenderer>> GunRenderers;
    Engine::Handle<Brisklet::CrosshairPanel> Crosshair;
    float DelayRatio = 0.1f;
    float ShootingCooldown = 1;  // real seconds
    bool IsAuto = false;
    float CrosshairCameraFOV = 25;
    float DefaultCameraFOV = 45;
    bool HideOnCrosshair = true;
    float ShakeMultiplier = 1;
    std::string GunIcon;
    std::string ShadedUnlockImage;
    std::string ColorfulUnlockImage;
    Engine::Handle<Engine::Object> PreviewPrefab;
    bool GunControlsGunsShown = false;
    bool CloseCrosshairAfterShoot = false;
    bool IsOverrideBulletOrigin = false;
    Engine::Handle<Engine::Object> BulletOrigin;
    bool IsGunShakeEnabled = false;
    Engine::Vec3 GunShakePositionStrength{0, 0.005f, -0.05f};
    float GunShakeDuration = 0.1f;
    bool IsGunPunchEnabled = false;
    Engine::Vec3 GunPunch{0, 0, -0.5f};
    float GunPunchDuration = 0.2f;

    int32_t MagazineBulletCount = 0;
    bool IsUnlocked = false;
    bool IsOverrideFOV = false;
    float OverrideCrosshairCameraFOV = 0;
    float OverrideDefaultCameraFOV = 0;

    // The gun's fields, for this class and the special guns alike (GunFields.h).
    template <class G>
    static void Describe(Engine::ComponentType<G>& type);

    float GetDefaultCameraFOV() const {
        return IsOverrideFOV ? OverrideDefaultCameraFOV : DefaultCameraFOV;
    }
    float GetCrosshairCameraFOV() const {
        return IsOverrideFOV ? OverrideCrosshairCameraFOV : CrosshairCameraFOV;
    }
    void SetOverrideFOV(float crosshairCameraFOV, float defaultCameraFOV);
    // Past the end of the catalogue every gun is available.
    void CheckUnlockStatus(int32_t currentLevelNo, int32_t totalLevelCount);

    // Empty without a magazine, else the count.
    virtual std::string BulletsText() const;
    virtual Engine::Color BulletsTextColor() const { return Engine::Color(1); }
    // Level load: a full magazine, no field-of-view overrides.
    virtual void Clear();
    // Puts the parts the reload animation moves back in their rest pose.
    virtual void ResetPositions();
    virtual void OnPlayerUpdate() {}
    virtual bool CanShoot() { return true; }
    virtual void PreShoot() {}
    virtual void PostShoot() {}
    virtual void OnReset() {}
    virtual void GunSelected() {}

    // A full magazine, shown on the gun state panel.
    void ReloadMagazine();
    void SetMaterial(const std::string& material);
    // Crosshair skins, passed to the gun's overlay.
    void SetCrosshair(const std::string& sprite);
    void SetCrosshair(const std::string& sprite, Engine::Color color, Engine::Vec2 size);
    // Shows or hides the visible gun.
    void SetMeshVisible(bool visible);
    // Where the gun sits on the arm when no shake or punch moves it.
    Engine::Vec3 RestPosition() const { return m_RestPosition; }

protected:
    virtual void OnReloadMagazine() {}
    void OnCreate() override;
    void OnStart() override;

private:
    // Each gun renderer's material before its first skin (SkinPaint).
    std::vector<std::string> m_PartMaterials;
    std::vector<Plumtide::ObjectSnapshot> _objectSnapshots;
    Engine::Vec3 m_RestPosition{0};
};
