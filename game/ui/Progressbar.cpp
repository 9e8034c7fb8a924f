#include "game/ui/Progressbar.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/player/CameraManager.h"
#include "game/ui/UnlockProgress.h"

namespace Brisklet {

void Progressbar::Describe(Engine::ComponentType<Progressbar>& type) {
    type.Field("Bar", &Progressbar::Bar).Field("PercentageText", &Progressbar::PercentageText);
}

void Progressbar::OnStart() {
    // The canvas is in the room, in the world: it draws through the main camera.
    auto* canvas = GetObject().GetComponent<Engine::Canvas>();
    const CameraManager* cameras = CameraManager::Instance();
    if (canvas && cameras) canvas->WorldCamera = cameras->MainCamera;
}

void Progressbar::UpdatePercentage(float perc) {
    if (Bar) Bar->FillAmount = perc;
    if (PercentageText) PercentageText->Value = PercentText(perc);
}

}  // namespace Brisklet
