/*
 * Writes the coin count into a text once at the start and again on each coin event.
 */
#include "game/ui/CoinPanel.h"

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "game/core/GameManager.h"

namespace Brisklet {

void CoinPanel::Describe(Engine::ComponentType<CoinPanel>& type) {
    type.Field("CoinText", &CoinPanel::CoinText);
}

void CoinPanel::OnStart() {
    // The event reports only later changes, so the present count is shown first.
    ShowCoins();
    // The callback holds `this`, so OnDestroy must drop the subscription.
    if (GameManager* game = GameManager::Instance())
        m_CoinUpdated = game->OnCoinUpdated.Subscribe([this] { ShowCoins(); });
}

void CoinPanel::ShowCoins() {
    const GameManager* game = GameManager::Instance();
    if (CoinText && game) CoinText->Value = std::to_string(game->CoinCount);
}

}  // namespace Brisklet
