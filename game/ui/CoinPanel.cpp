/*
 * Writes a coin number to the text, either at once or tweened upward. Both ways go through Show,
 * which also records the number, so a count can start from whatever is displayed.
 */
#include "game/ui/CoinPanel.h"

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"

namespace Brisklet {

void CoinPanel::Describe(Engine::ComponentType<CoinPanel>& type) {
    type.Field("CoinText", &CoinPanel::CoinText);
}

void CoinPanel::OnStart() {
    ShowAtOnce();
    if (GameManager* game = GameManager::Instance())
        m_CoinUpdated = game->OnCoinUpdated.Subscribe([this] { OnCoinsChanged(); });
}

void CoinPanel::OnEnable() {
    ShowAtOnce();
}

void CoinPanel::Show(int32_t coins) {
    _shownCoins = coins;
    if (CoinText) CoinText->Value = std::to_string(coins);
}

void CoinPanel::ShowAtOnce() {
    // A count still running would overwrite the number written here on its next step.
    _countTween.Kill();
    if (const GameManager* game = GameManager::Instance()) Show(game->CoinCount);
}

void CoinPanel::OnCoinsChanged() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    const int32_t coins = game->CoinCount;
    // With 120 shown, 150 counts up, while 90 or an unchanged 120 is written directly. A rise
    // during a count continues from the number reached so far.
    if (coins <= _shownCoins || !GetObject().ActiveInHierarchy()) return ShowAtOnce();
    _countTween.Kill();
    _countTween = Engine::Tweens::Of(GetApp())
                      .To<int32_t>([this] { return _shownCoins; },
                                   [this](int32_t value) { Show(value); }, coins, CountUpSeconds)
                      .SetTarget(&GetObject());
}

}  // namespace Brisklet
