#pragma once
// One slot of the gun-room rack: the gun it shows and that gun's rack model,
// its unlock progress, and its three labels (a progress bar for the next gun,
// "UNLOCKS AT LEVEL n" for later ones, "COMING SOON!" on decorative slots), of
// which only the closest slot's shows.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/player/Gun.h"
#include "game/shop/GunOnRack.h"
#include "game/ui/Progressbar.h"

namespace Engine {
template <class T>
class ComponentType;
class Template;
}  // namespace Engine

namespace Brisklet {

enum class GunSlotCanvasType : int32_t { None = 0, ProgressBar = 1, ComingSoon = 2, UnlockLevel = 3 };

class GunSlot : public Engine::Component {
public:
    Engine::Handle<Brisklet::Progressbar> Progressbar;
    bool IsFake = false;
    Engine::Handle<Engine::Text> ComingSoonCanvas;
    Engine::Handle<Engine::Text> UnlockLevelCanvas;

    Engine::Handle<::Gun> Gun;
    Engine::Handle<Brisklet::GunOnRack> GunOnRack;
    bool IsLoaded = false;
    float Percentage = 0;
    GunSlotCanvasType CurrentCanvas = GunSlotCanvasType::None;

    static void Describe(Engine::ComponentType<GunSlot>& type);

    void Load(::Gun& gun, const Engine::Template& rackModel);
    void UpdateProgress(bool isPercentageEnabled, float percentage);
    void ShowCanvas();
    void HideCanvases();

protected:
    void OnCreate() override;
};

}  // namespace Brisklet
