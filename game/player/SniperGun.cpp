/*
 * Keeps the scope's bullet icons in step with the gun: selecting, shooting, reloading and clearing
 * each refresh them, and a shot then plays the kick. With a crosshair of another kind these steps
 * do nothing.
 */
#include "game/player/SniperGun.h"

#include "game/core/GameManager.h"
#include "game/player/GunFields.h"
#include "game/player/SniperCrosshairPanel.h"

template void Gun::Describe<SniperGun>(Engine::ComponentType<SniperGun>& type);

Brisklet::SniperCrosshairPanel* SniperGun::CrosshairPanel() const {
    return dynamic_cast<Brisklet::SniperCrosshairPanel*>(Crosshair.Get());
}

void SniperGun::UpdateBullets() const {
    if (auto* panel = CrosshairPanel()) panel->UpdateBullets();
}

void SniperGun::Clear() {
    Gun::Clear();
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    // The panel draws the player's current gun, so clearing a gun that isn't in hand needs no
    // refresh.
    if (game && game->Player && game->Player->CurrentGun() == this) UpdateBullets();
}

void SniperGun::PostShoot() {
    UpdateBullets();
    if (auto* panel = CrosshairPanel()) panel->PlayShootAnimation();
}

void SniperGun::GunSelected() {
    UpdateBullets();
}

void SniperGun::OnReloadMagazine() {
    UpdateBullets();
}
