/*
 * Keeps a gun's changing state: its bullet count, unlock flag, field-of-view override and the
 * poses its reload animation disturbs. Creation settles the magazine and rest position, and start
 * then records the animated parts so that they can be put back later. Skin and crosshair changes
 * are passed on to helpers.
 */
#include "game/player/Gun.h"

#include <fmt/format.h>

#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/GunFields.h"
#include "game/player/GunStatePanel.h"
#include "game/core/SkinPaint.h"

template void Gun::Describe<Gun>(Engine::ComponentType<Gun>& type);

void Gun::OnCreate() {
    m_RestPosition = GetTransform().LocalPosition();
    // A magazine that holds nothing would reload after every shot, for ever.
    if (HasMagazine && MagazineSize <= 0) {
        Engine::Log::Error(
            "{}: component Gun: field MagazineSize: a gun with a magazine needs 1 "
            "or more bullets, got {}; the gun fires without a magazine",
            GetObject().Path(), MagazineSize);
        // Turning the magazine off before the count is set below gives this gun the unlimited
        // count.
        HasMagazine = false;
    }
    MagazineBulletCount = HasMagazine ? MagazineSize : UnlimitedBullets;
}

void Gun::OnStart() {
    // The reload animation's bindings are settled once every creation hook ran.
    if (!ReloadAnimation) return;
    for (const auto& bound : ReloadAnimation->BoundObjects())
        if (bound) _objectSnapshots.emplace_back(*bound);
}

void Gun::SetOverrideFOV(float crosshairCameraFOV, float defaultCameraFOV) {
    OverrideCrosshairCameraFOV = crosshairCameraFOV;
    OverrideDefaultCameraFOV = defaultCameraFOV;
    IsOverrideFOV = true;
}

void Gun::CheckUnlockStatus(int32_t currentLevelNo, int32_t totalLevelCount) {
    // With UnlockLevel 5 the gun is locked at level 4 and unlocked from 5 on. With 20 levels in
    // total, level 21 unlocks it even when UnlockLevel is -1.
    IsUnlocked =
        currentLevelNo > totalLevelCount || (UnlockLevel != -1 && UnlockLevel <= currentLevelNo);
}

std::string Gun::BulletsText() const {
    return HasMagazine ? fmt::format("{}", MagazineBulletCount) : std::string();
}

void Gun::Clear() {
    MagazineBulletCount = HasMagazine ? MagazineSize : UnlimitedBullets;
    // The override values stay stored but are ignored until SetOverrideFOV raises the flag again.
    IsOverrideFOV = false;
}

void Gun::ResetPositions() {
    for (const auto& snapshot : _objectSnapshots) snapshot.Restore();
}

void Gun::ReloadMagazine() {
    // The count is filled before the panel refreshes, and the subclass hook runs last, so it sees
    // the full magazine.
    MagazineBulletCount = MagazineSize;
    if (auto* panel = Brisklet::GunStatePanel::Current()) panel->UpdateBullets();
    OnReloadMagazine();
}

void Gun::SetMaterial(const std::string& material) {
    Brisklet::PaintSkin(GetApp(), GunRenderers, m_PartMaterials, material);
}

void Gun::SetCrosshair(const std::string& sprite) {
    if (Crosshair) Crosshair->SetCrosshair(sprite);
}

void Gun::SetCrosshair(const std::string& sprite, Engine::Color color, Engine::Vec2 size) {
    if (Crosshair) Crosshair->SetCrosshair(sprite, color, size);
}

void Gun::SetMeshVisible(bool visible) {
    if (GunMesh) GunMesh->SetActive(visible);
}
