/*
 * Shows why the level was lost and reveals the panel in steps: the caption waits, slides up, and
 * only then do the backdrop and buttons appear. OnCreate subscribes to the buttons, while
 * UpdatePanel may run again on each entry because it first kills the reveal still stored in
 * _generalTween. Clicks look up the GUI or game manager at the moment of the press and do nothing
 * when there is none.
 */
#include "game/ui/MainGameOverPanel.h"

#include <array>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/PropertyTweens.h"
#include "game/services/GuiLocalize.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {
namespace {

struct ReasonWords {
    GameOverReason Reason;
    std::string_view Text;
    std::string_view Key;  // in the text tables
};

// The size is spelled out, so a fifth row needs it raised. The texts are literals, so the views
// that ReasonText and ReasonKey return stay valid for good.
constexpr std::array<ReasonWords, 4> Reasons{{
    {GameOverReason::HostageDead, "CIVILIANS DIED!", "CiviliansDied"},
    {GameOverReason::OutOfBullet, "OUT OF AMMO!", "OutOfAmmo"},
    {GameOverReason::CarExploded, "CAR EXPLODED!", "CarExploded"},
    {GameOverReason::ZombiesReachedShelter, "ENEMIES REACHED SHELTER!", "EnemiesReachedShelter"},
}};

// Gives a pointer into the static table, or nullptr for a reason with no row; both callers turn
// that into an empty view.
const ReasonWords* WordsOf(GameOverReason reason) {
    for (const ReasonWords& words : Reasons)
        if (words.Reason == reason) return &words;
    return nullptr;
}

}  // namespace

void MainGameOverPanel::Describe(Engine::ComponentType<MainGameOverPanel>& type) {
    type.Field("FailedReasonText", &MainGameOverPanel::FailedReasonText)
        .Field("SkipButton", &MainGameOverPanel::SkipButton)
        .Field("RestartButton", &MainGameOverPanel::RestartButton)
        .Field("Background", &MainGameOverPanel::Background);
}

std::string_view MainGameOverPanel::ReasonText(GameOverReason reason) {
    const ReasonWords* words = WordsOf(reason);
    return words ? words->Text : std::string_view{};
}

std::string_view MainGameOverPanel::ReasonKey(GameOverReason reason) {
    const ReasonWords* words = WordsOf(reason);
    return words ? words->Key : std::string_view{};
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
    Extensions::ShowObject(Background, shown);
    Extensions::ShowObject(SkipButton, shown);
    Extensions::ShowObject(RestartButton, shown);
}

void MainGameOverPanel::UpdatePanel() {
    const GameManager* game = GameManager::Instance();
    // Without a game manager the caption falls back to the HostageDead key.
    const std::string text = GuiLocalize::Text(
        GetApp(), ReasonKey(game ? game->LastGameOverReason : GameOverReason::HostageDead),
        GuiLocalize::CaseType::AllUpper);
    // Killed before anything is reset; otherwise an older reveal could go on moving the caption or
    // show the buttons in the middle of the new one.
    _generalTween.Kill();
    ShowControls(false);
    Engine::Text* reason = FailedReasonText.Get();
    auto* rect = reason ? reason->GetObject().GetComponent<Engine::RectTransform>() : nullptr;
    // With no caption to slide, no sequence would bring the controls back, so they are shown at
    // once and the player can still skip or restart.
    if (!reason || !rect) {
        ShowControls(true);
        return;
    }
    // A finished reveal leaves the caption at SlideHeight, so it has to go back to the origin
    // before it can slide again.
    rect->AnchoredPosition = {0, 0};
    reason->Value = text;

    // The callback holds a handle instead of this, so it does nothing if the panel is gone before
    // the reveal ends at 0.3 + 0.7 = 1 s.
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
