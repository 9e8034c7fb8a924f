/*
 * Opens the game-over screen by making its body active and then updating it; without a MainPanel
 * it does nothing.
 */
#include "game/ui/GameoverPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace Brisklet {

void GameoverPanel::Describe(Engine::ComponentType<GameoverPanel>& type) {
    type.Field("MainPanel", &GameoverPanel::MainPanel);
}

void GameoverPanel::UpdatePanel() {
    if (!MainPanel) return;
    MainPanel->GetObject().SetActive(true);
    MainPanel->UpdatePanel();
}

}  // namespace Brisklet
