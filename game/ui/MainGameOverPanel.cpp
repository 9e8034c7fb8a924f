#include "game/ui/MainGameOverPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/PropertyTweens.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {

void MainGameOverPanel::Describe(Engine::ComponentType<MainGameOverPanel>& type) {
    type.Field("FailedReasonText", &MainGameOverPanel::FailedReasonText)
        .Field("SkipButton", &MainGameOverPanel::SkipButton)
        .Field("RestartButton", &MainGameOverPanel::RestartButton)
        .Field("Background", &MainGameOverPanel::Background);
}

std::string_view MainGameOverPanel::ReasonText(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::HostageDead:
            return "CIVILIANS DIED!";
        case GameOverReason::OutOfBullet:
            return "OUT OF AMMO!";
        case GameOverReason::CarExploded:
            return "CAR EXPLODED!";
        case GameOverReason::ZombiesReachedShelter:
            return "ENEMIES REACHED SHELTER!";
    }
    return "";
}

void MainGameOverPanel::OnCreate() {
    if (RestartButton)
        m_RestartClicked = RestartButton->Clicked().Subscribe([] {
            if (GuiManager* gui = GuiManager::Instance()) gui->OnGameOverRestartClicked();
        });
    if (SkipButton) m_SkipClicked = SkipButton->Clicked().Subscribe([this] { SkipClick(); });
}

void MainGameOverPanel::SkipClick() {
    // The skip video answers only while the level is lost; a tap on a screen
    // being replaced asks for nothing.
    GameManager* game = GameManager::Instance();
    if (game && game->GameState() == GameState::GameOver) game->WatchRewardedAndSkip();
}

void MainGameOverPanel::ShowControls(bool shown) {
    if (Background) Background->GetObject().SetActive(shown);
    if (SkipButton) SkipButton->GetObject().SetActive(shown);
    if (RestartButton) RestartButton->GetObject().SetActive(shown);
}

void MainGameOverPanel::UpdatePanel() {
    const GameManager* game = GameManager::Instance();
    const std::string_view text =
        ReasonText(game ? game->LastGameOverReason : GameOverReason::HostageDead);
    _generalTween.Kill();
    ShowControls(false);
    Engine::Text* reason = FailedReasonText.Get();
    auto* rect = reason ? reason->GetObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (!reason || !rect) {
        ShowControls(true);
        return;
    }
    rect->AnchoredPosition = {0, 0};
    reason->Value = text;

    const Engine::Handle<MainGameOverPanel> self(*this);
    _generalTween = Engine::Tweens::Of(GetApp())
                        .CreateSequence()
                        .AppendInterval(RevealDelay)
                        .Append(Plumtide::RectTransformExtensions::TweenAnchorPosY(
                            *rect, SlideHeight, SlideDuration))
                        .AppendCallback([self] {
                            if (self) self->ShowControls(true);
                        });
}

}  // namespace Brisklet
