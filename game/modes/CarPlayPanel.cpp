/*
 * Links the car HUD to one level and passes that level's changes on to the widgets. Load must come
 * first, as it sets the level link and the starting money; Clear undoes the link and hides the
 * panel. Health and stage updates go straight to their bars, while the coin count is kept here and
 * grows only when a coin flight completes. Widgets that are not linked are skipped.
 */
#include "game/modes/CarPlayPanel.h"

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/core/GameManager.h"
#include "game/modes/CarHealthbar.h"
#include "game/modes/CarLevel.h"
#include "game/modes/CarLevelGameOverPanel.h"
#include "game/modes/CarProgressBar.h"
#include "game/ui/CoinsAnimation.h"

namespace Brisklet {

void CarPlayPanel::Describe(Engine::ComponentType<CarPlayPanel>& type) {
    type.Field("Healthbar", &CarPlayPanel::Healthbar)
        .Field("ProgressBar", &CarPlayPanel::ProgressBar)
        .Field("CarGameOverPanel", &CarPlayPanel::CarGameOverPanel)
        .Field("MoneyText", &CarPlayPanel::MoneyText)
        .Field("MoneyPrefab", &CarPlayPanel::MoneyPrefab)
        .Field("MoneyTarget", &CarPlayPanel::MoneyTarget);
}

void CarPlayPanel::OnCreate() {
    // Hides the panel until a level is loaded, but leaves it up if Load has already linked one.
    if (!_carLevel) GetObject().SetActive(false);
}

CarLevel* CarPlayPanel::LinkedLevel() const { return _carLevel.Get(); }

void CarPlayPanel::Load(CarLevel& carLevel) {
    // The link is set before the object is activated, so an OnCreate that runs only on activation
    // finds a level and does not hide the panel again.
    _carLevel = Engine::Handle<CarLevel>(carLevel);
    GetObject().SetActive(true);
    if (CarGameOverPanel) CarGameOverPanel->GetObject().SetActive(false);
    const GameManager* game = GameManager::Instance();
    // This is a copy for display, and flights add to it without changing the game's CoinCount:
    // with 120 coins at the start, a flight worth 5 makes the counter show 125.
    _money = game ? game->CoinCount : 0;
    ShowMoney();
    if (ProgressBar) ProgressBar->UpdatePanel();
    if (CarHealthbar* bar = Healthbar.Get()) {
        // Hidden while the health is full; the first change shows it.
        bar->GetObject().SetActive(false);
        bar->Load(carLevel);
    }
}

void CarPlayPanel::Clear() {
    _carLevel = {};
    GetObject().SetActive(false);
    if (CarGameOverPanel) CarGameOverPanel->GetObject().SetActive(false);
    if (ProgressBar) ProgressBar->Clear();
    if (Healthbar) Healthbar->Clear();
}

void CarPlayPanel::UpdateHealth() {
    if (Healthbar) Healthbar->UpdateHealth();
}

void CarPlayPanel::UpdateFill(float stageLeft, float stageLength, int32_t stageNo) {
    if (ProgressBar) ProgressBar->UpdateFill(stageLeft, stageLength, stageNo);
}

void CarPlayPanel::ShowMoney() {
    if (MoneyText) MoneyText->Value = std::to_string(_money);
}

void CarPlayPanel::UpdateMoney(Engine::Vec2 viewportPoint, int32_t amount) {
    const Engine::Template* prefab = MoneyPrefab.Get();
    if (!prefab) return;
    Engine::Object& flight = Engine::Instantiate(GetScene(), *prefab, GetObject());
    if (auto* rect = flight.GetComponent<Engine::RectTransform>()) {
        // Anchors are fractions of the parent's rectangle, so with both at the same point and no
        // offset, a viewport point of (0.5, 0.5) starts the flight at the panel's centre.
        rect->AnchorMin = viewportPoint;
        rect->AnchorMax = viewportPoint;
        rect->AnchoredPosition = {0, 0};
    }
    auto* coins = flight.GetComponent<CoinsAnimation>();
    if (!coins) {
        // Nothing would ever remove a flight that has no animation, so it is destroyed here and
        // its amount is not counted.
        GetScene().Destroy(flight);
        return;
    }
    coins->TargetPoint = MoneyTarget;
    const Engine::Handle<CarPlayPanel> self(*this);
    const Engine::Handle<Engine::Object> flown(flight);
    // Each flight carries its own amount, so several can be in the air at once. The flight is
    // destroyed before the panel is checked, so it goes away even if the panel no longer exists.
    coins->PlayAnimation().OnComplete([self, flown, amount] {
        if (Engine::Object* done = flown.Get()) done->GetScene().Destroy(*done);
        if (!self) return;
        self->_money += amount;
        self->ShowMoney();
        self->GetApp().GetTrace().Write("CarCoinsCounted", {{"coins", self->_money}});
    });
}

void CarPlayPanel::ShowGameOver() {
    if (CarLevelGameOverPanel* panel = CarGameOverPanel.Get()) {
        panel->GetObject().SetActive(true);
        panel->UpdatePanel();
    }
    // The ad depends only on the game manager, so it can show even when no game-over panel is
    // linked.
    GameManager* game = GameManager::Instance();
    if (game && game->IsGameOverInterActive()) game->ShowInterstitial();
}

void CarPlayPanel::Continue() {
    if (CarGameOverPanel) CarGameOverPanel->GetObject().SetActive(false);
    if (CarLevel* level = _carLevel.Get()) level->Continue();
}

}  // namespace Brisklet
