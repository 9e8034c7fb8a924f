/*
 * Connects the menu's buttons to the GUI manager in OnCreate and starts the play button's pulse in
 * OnStart. A button that is not bound is skipped, and a click finds the manager only when it
 * happens.
 */
#include "game/ui/MainMenuPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {

void MainMenuPanel::Describe(Engine::ComponentType<MainMenuPanel>& type) {
    type.Field("PlayButton", &MainMenuPanel::PlayButton)
        .Field("GunRoomButton", &MainMenuPanel::GunRoomButton)
        .Field("ShopButton", &MainMenuPanel::ShopButton);
}

void MainMenuPanel::OnCreate() {
    if (GunRoomButton)
        m_GunRoomClicked = GunRoomButton->Clicked().Subscribe([] {
            if (GuiManager* gui = GuiManager::Instance()) gui->OpenGunRoomClicked();
        });
    if (ShopButton)
        m_ShopClicked = ShopButton->Clicked().Subscribe([] {
            if (GuiManager* gui = GuiManager::Instance()) gui->OnShopPressed();
        });
    // Play comes last, so this early return skips no other button's subscription.
    if (!PlayButton) return;
    m_PlayClicked = PlayButton->Clicked().Subscribe([] {
        if (GuiManager* gui = GuiManager::Instance()) gui->OnMainMenuStartClicked();
    });
}

void MainMenuPanel::OnStart() {
    if (!PlayButton) return;
    // Each leg takes 0.5 s, so a full swing to 1.1 and back lasts 1 s; a loop count of -1 repeats
    // it without end.
    _playTween = Engine::Tweens::Of(GetApp())
                     .LocalScale(PlayButton->GetObject(), Engine::Vec3(1.1f, 1.1f, 0), 0.5f)
                     .SetLoops(-1, Engine::LoopType::BackAndForth);
}

}  // namespace Brisklet
