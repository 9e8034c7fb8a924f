#pragma once
// The sniper's scope: the crosshair panel plus a mask and a border, one bullet
// icon per round of the magazine, and a short kick on every shot.

#include <vector>

#include "engine/tween/TweenHandle.h"
#include "game/player/CrosshairPanel.h"

namespace Brisklet {

class SniperCrosshairPanel : public CrosshairPanel {
public:
    Engine::Handle<Engine::Image> MaskImage;
    Engine::Handle<Engine::Image> BorderImage;
    std::vector<Engine::Handle<Engine::Image>> Bullets;

    static void Describe(Engine::ComponentType<SniperCrosshairPanel>& type);
    using CrosshairPanel::Describe;

    // Icon i shows while i < the sniper's count; left alone while another gun is current.
    void UpdateBullets();
    // The crosshair grows and tilts, the scope widens, and all goes back.
    void PlayShootAnimation();

protected:
    // Also shrinks the scope by up to a fifth on wide screens; a size sets the picture's.
    void SetCrosshairInternal(const std::string& sprite, std::optional<Engine::Color> color,
                              std::optional<Engine::Vec2> size) override;

private:
    Engine::TweenSequence _crosshairTween;
};

}  // namespace Brisklet
