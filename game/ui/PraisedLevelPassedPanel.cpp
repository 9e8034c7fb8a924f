/*
 * Shows a word of praise, then swaps it for the inner panel after the light-end delay. UpdatePanel
 * can be called again at any time, since it stops both tweens and hides the inner panel before it
 * starts over.
 */
#include "game/ui/PraisedLevelPassedPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PropertyTweens.h"
#include "game/levels/LevelTextGenerator.h"
#include "game/services/GuiLocalize.h"
#include "game/ui/LevelPassedPanel.h"

namespace Brisklet {

void PraisedLevelPassedPanel::Describe(Engine::ComponentType<PraisedLevelPassedPanel>& type) {
    type.Field("SuccessText", &PraisedLevelPassedPanel::SuccessText)
        .Field("ActualPanel", &PraisedLevelPassedPanel::ActualPanel);
}

void PraisedLevelPassedPanel::UpdatePanel() {
    // A hand-over left from an earlier call would otherwise open the inner panel too soon.
    _actualPanelTween.Kill();
    _successTextTween.Kill();
    if (ActualPanel) ActualPanel->GetObject().SetActive(false);
    Engine::Tweens& tweens = Engine::Tweens::Of(GetApp());
    if (SuccessText) {
        SuccessText->Value =
            GuiLocalize::Text(GetApp(), LevelTextGenerator::GetLevelTextKey(GetApp().GetRandom()),
                              GuiLocalize::CaseType::None);
        Engine::Object& text = SuccessText->GetObject();
        text.SetActive(true);
        if (auto* rect = text.GetComponent<Engine::RectTransform>()) {
            // Starts at y -200 and, after 0.3 s of waiting and 0.35 s of rising, rests at 500 from
            // 0.65 s on.
            rect->AnchoredPosition = {0, -200};
            _successTextTween =
                Plumtide::RectTransformExtensions::TweenAnchorPosY(*rect, 500, 0.35f)
                    .SetDelay(0.3f);
        }
    }
    _actualPanelTween = tweens.DelayedCall(LevelPassedPanel::LightEndLevelDelay(), [this] {
        // The delay is configurable and may be shorter than the 0.65 s rise, so the rise is
        // stopped here.
        _successTextTween.Kill();
        if (SuccessText) SuccessText->GetObject().SetActive(false);
        if (!ActualPanel) return;
        ActualPanel->GetObject().SetActive(true);
        ActualPanel->UpdatePanel();
    });
    // The callback uses the panel through a bare this, so the call is given the panel's own object
    // as its target.
    _actualPanelTween.SetTarget(&GetObject());
}

}  // namespace Brisklet
