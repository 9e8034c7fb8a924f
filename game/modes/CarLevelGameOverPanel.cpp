/*
 * Reveals the driving level's game-over panel and handles its three buttons. OnCreate subscribes
 * the buttons, and UpdatePanel hides them, slides the text up and brings them back in the last
 * step of the tween sequence. Skip and restart set the time scale to 1 before they call the
 * managers, whereas continue only asks the game manager for the video and does not touch the time
 * scale here.
 */
#include "game/modes/CarLevelGameOverPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/PropertyTweens.h"
#include "game/services/Analytics.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MainGameOverPanel.h"

namespace Brisklet {

void CarLevelGameOverPanel::Describe(Engine::ComponentType<CarLevelGameOverPanel>& type) {
    type.Field("FailedReasonText", &CarLevelGameOverPanel::FailedReasonText)
        .Field("SkipButton", &CarLevelGameOverPanel::SkipButton)
        .Field("ContinueButton", &CarLevelGameOverPanel::ContinueButton)
        .Field("RestartButton", &CarLevelGameOverPanel::RestartButton)
        .Field("Background", &CarLevelGameOverPanel::Background);
}

void CarLevelGameOverPanel::OnCreate() {
    const Engine::Handle<CarLevelGameOverPanel> self(*this);
    // A button that is not linked gives an empty subscription, so the panel also works with fewer
    // buttons. The click goes through a handle, so it does nothing once the panel is gone.
    const auto on = [&](Engine::Handle<Engine::Button>& button,
                        void (CarLevelGameOverPanel::*click)()) {
        return button ? button->Clicked().Subscribe([self, click] {
            if (self) (self.Get()->*click)();
        })
                      : Engine::Subscription();
    };
    m_Skip = on(SkipButton, &CarLevelGameOverPanel::SkipClick);
    m_Continue = on(ContinueButton, &CarLevelGameOverPanel::ContinueClick);
    m_Restart = on(RestartButton, &CarLevelGameOverPanel::RestartClick);
}

void CarLevelGameOverPanel::ShowControls(bool shown) {
    Extensions::ShowObject(Background, shown);
    for (const auto& button : {SkipButton, ContinueButton, RestartButton})
        Extensions::ShowObject(button, shown);
}

void CarLevelGameOverPanel::UpdatePanel() {
    Analytics::Instance(GetApp()).SendBonusFailLevel();
    // A reveal still running from an earlier opening would otherwise show the controls in the
    // middle of this one.
    _generalTween.Kill();
    ShowControls(false);
    Engine::Text* text = FailedReasonText.Get();
    auto* rect = text ? text->GetObject().GetComponent<Engine::RectTransform>() : nullptr;
    // Without a text and its RectTransform there is nothing to slide, so the buttons appear at
    // once; the player would otherwise be left with no way on.
    if (!rect) {
        ShowControls(true);
        return;
    }
    // The previous reveal left the text at SlideHeight, so each one has to start again from 0.
    rect->AnchoredPosition = {0, 0};
    text->Value = "CAR EXPLODED!";
    // Tweens run on real time: the game is frozen at time scale 0 by now.
    const Engine::Handle<CarLevelGameOverPanel> self(*this);
    _generalTween =
        Engine::Tweens::Of(GetApp())
            .CreateSequence()
            .AppendInterval(MainGameOverPanel::RevealDelay)
            .Append(Plumtide::RectTransformExtensions::TweenAnchorPosY(
                *rect, MainGameOverPanel::SlideHeight, MainGameOverPanel::SlideDuration))
            .AppendCallback([self] {
                if (self) self->ShowControls(true);
            });
}

void CarLevelGameOverPanel::SkipClick() {
    GetApp().GetTime().SetTimeScale(1);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->CarLevelSkip();
    Analytics::Instance(GetApp()).SendBonusSkipLevel();
    game->ShowInterstitial();
}

void CarLevelGameOverPanel::ContinueClick() {
    if (GameManager* game = GameManager::Instance()) game->WatchRewardedAndContinueLevel();
}

// The managers are checked separately, so the analytics event is sent even if one is absent; in
// SkipClick a missing game manager ends the call before the event.
void CarLevelGameOverPanel::RestartClick() {
    GetApp().GetTime().SetTimeScale(1);
    if (GuiManager* gui = GuiManager::Instance()) gui->OnRestartClicked();
    Analytics::Instance(GetApp()).SendBonusRestartLevel();
    if (GameManager* game = GameManager::Instance()) game->ShowInterstitial();
}

}  // namespace Brisklet
