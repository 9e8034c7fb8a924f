#pragma once
// The sniper rifle: its scope shows one bullet icon per round left and kicks on
// every shot.

#include "game/player/Gun.h"

namespace Brisklet {
class SniperCrosshairPanel;
}

class SniperGun : public Gun {
public:
    // The gun's crosshair when it is a scope; none otherwise.
    Brisklet::SniperCrosshairPanel* CrosshairPanel() const;

    void Clear() override;
    void PostShoot() override;
    void GunSelected() override;

protected:
    void OnReloadMagazine() override;

private:
    void UpdateBullets() const;
};
