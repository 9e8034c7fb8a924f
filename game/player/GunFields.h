/*
 * Registers the authored fields of a gun class with its component type, mapping each content name
 * to a member of Gun. The body is a template in a header because every special gun's source must
 * be able to instantiate it for its own class. Run-time state, such as the magazine count, the
 * unlock flag and the field-of-view overrides, is not registered, so content cannot set it through
 * this list.
 */
#pragma once
// The authored fields of every gun class.

#include "engine/anim/TimelinePlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/Gun.h"
#include "game/player/GunTypeNames.h"

// G must be Gun or a class derived from it without virtual inheritance, or the member pointer cast
// does not compile. The cast is needed because naming an inherited member still yields a pointer
// to a member of Gun, whereas the registry wants one of G; for G = Gun it changes nothing. A new
// authored field needs a line here as well as its declaration.
template <class G>
void Gun::Describe(Engine::ComponentType<G>& type) {
    // Members of the base, seen as members of G.
    const auto own = []<class V>(V Gun::*member) { return static_cast<V G::*>(member); };
    type.Field("UnlockLevel", own(&Gun::UnlockLevel))
        .EnumField("GunType", own(&Gun::GunType), GunTypeNames())
        .Field("Bullet", own(&Gun::Bullet))
        .Field("HasMagazine", own(&Gun::HasMagazine))
        .Field("MagazineSize", own(&Gun::MagazineSize))
        .Field("ReloadAnimation", own(&Gun::ReloadAnimation))
        .Field("Muzzle", own(&Gun::Muzzle))
        .Field("MuzzlePoint", own(&Gun::MuzzlePoint))
        .Field("ZoomOpenAnimation", own(&Gun::ZoomOpenAnimation))
        .Field("ZoomCloseAnimation", own(&Gun::ZoomCloseAnimation))
        .Field("GunMesh", own(&Gun::GunMesh))
        .Field("GunRenderers", own(&Gun::GunRenderers))
        .Field("Crosshair", own(&Gun::Crosshair))
        .Field("DelayRatio", own(&Gun::DelayRatio))
        .Field("ShootingCooldown", own(&Gun::ShootingCooldown))
        .Field("IsAuto", own(&Gun::IsAuto))
        .Field("CrosshairCameraFOV", own(&Gun::CrosshairCameraFOV))
        .Field("DefaultCameraFOV", own(&Gun::DefaultCameraFOV))
        .Field("HideOnCrosshair", own(&Gun::HideOnCrosshair))
        .Field("ShakeMultiplier", own(&Gun::ShakeMultiplier))
        .Field("GunIcon", own(&Gun::GunIcon))
        .Field("ShadedUnlockImage", own(&Gun::ShadedUnlockImage))
        .Field("ColorfulUnlockImage", own(&Gun::ColorfulUnlockImage))
        .Field("PreviewPrefab", own(&Gun::PreviewPrefab))
        .Field("GunControlsGunsShown", own(&Gun::GunControlsGunsShown))
        .Field("CloseCrosshairAfterShoot", own(&Gun::CloseCrosshairAfterShoot))
        .Field("IsOverrideBulletOrigin", own(&Gun::IsOverrideBulletOrigin))
        .Field("BulletOrigin", own(&Gun::BulletOrigin))
        .Field("IsGunShakeEnabled", own(&Gun::IsGunShakeEnabled))
        .Field("GunShakePositionStrength", own(&Gun::GunShakePositionStrength))
        .Field("GunShakeDuration", own(&Gun::GunShakeDuration))
        .Field("IsGunPunchEnabled", own(&Gun::IsGunPunchEnabled))
        .Field("GunPunch", own(&Gun::GunPunch))
        .Field("GunPunchDuration", own(&Gun::GunPunchDuration));
}
