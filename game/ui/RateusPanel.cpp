/*
 * Runs the rating dialog as a small state machine over m_PressedIndex, m_ActionSubmitted and the
 * timer. Open resets all three, a star press sets the index, and the first submit press shows the
 * thanks and starts the timer. The timer, a second press or Close then leads to Submit, which
 * hides the dialog and hands the rating on. Cancelling drops the rating instead, even while the
 * thanks are showing.
 */
#include "game/ui/RateusPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/config/Registry.h"
#include "game/core/Extensions.h"
#include "game/services/Analytics.h"

namespace Brisklet {
namespace {

// The submit label's colours, asleep and awake.
constexpr Engine::Color SubmitAsleep{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
constexpr Engine::Color SubmitAwake{0, 122 / 255.0f, 251 / 255.0f, 1};
// Real seconds the thanks stay up before the dialog goes.
constexpr double ThanksSeconds = 1;

}  // namespace

void RateusPanel::Describe(Engine::ComponentType<RateusPanel>& type) {
    type.Field("PressedSprite", &RateusPanel::PressedSprite)
        .Field("UnpressedSprite", &RateusPanel::UnpressedSprite)
        .Field("StarButtons", &RateusPanel::StarButtons)
        .Field("SubmitButton", &RateusPanel::SubmitButton)
        .Field("SubmitLabel", &RateusPanel::SubmitLabel)
        .Field("ThankyouText", &RateusPanel::ThankyouText)
        .Field("EnjoyingText", &RateusPanel::EnjoyingText)
        .Field("RateText", &RateusPanel::RateText)
        .Field("CancelButton", &RateusPanel::CancelButton);
}

// The object's own active flag is the only record of being open; Submit relies on it to refuse a
// second delivery.
bool RateusPanel::IsOpen() const {
    return GetObject().ActiveSelf();
}

void RateusPanel::OnCreate() {
    // The buttons die with the panel, so their handlers can hold it.
    if (SubmitButton)
        m_SubmitClicked = SubmitButton->Clicked().Subscribe([this] { OnSubmitButtonPressed(); });
    if (CancelButton)
        m_CancelClicked = CancelButton->Clicked().Subscribe([this] { OnCancelButtonPressed(); });
}

void RateusPanel::OnDestroy() {
    // The timer belongs to the app and not to the panel, so it has to be cancelled by hand.
    CancelPendingSubmit();
}

void RateusPanel::Open() {
    CancelPendingSubmit();
    // Star handlers are made anew at each opening, so the old ones go first; otherwise one press
    // would be handled several times.
    m_StarClicks.clear();
    for (std::size_t i = 0; i < StarButtons.size(); ++i) {
        Engine::Button* star = StarButtons[i].Get();
        // A missing star is skipped but keeps its place, so the third button still counts as 3.
        if (!star) continue;
        if (auto* image = star->GetObject().GetComponent<Engine::Image>())
            image->Sprite = UnpressedSprite;
        star->RemoveClickHandlers();
        const auto index = static_cast<int32_t>(i);
        m_StarClicks.push_back(star->Clicked().Subscribe([this, index] { OnStarPressed(index); }));
    }
    if (SubmitButton) SubmitButton->Interactable = false;
    if (SubmitLabel) SubmitLabel->Tint = SubmitAsleep;
    ShowQuestion(true);
    GetObject().SetActive(true);
    // Whoever wants the rating must set OnRatingGiven after calling Open, because a callback set
    // earlier is dropped here.
    OnRatingGiven = nullptr;
    m_ActionSubmitted = false;
    m_PressedIndex = -1;
    GetApp().GetTrace().Write("RateUsShown", {{"level", Registry::CurrentLevelNo()}});
}

// The index counts from 0: pressing index 2 lights stars 0, 1 and 2 and means a rating of 3. A
// later press may raise or lower it.
void RateusPanel::OnStarPressed(int32_t index) {
    for (std::size_t i = 0; i < StarButtons.size(); ++i) {
        if (!StarButtons[i]) continue;
        if (auto* image = StarButtons[i]->GetObject().GetComponent<Engine::Image>())
            image->Sprite = static_cast<int32_t>(i) <= index ? PressedSprite : UnpressedSprite;
    }
    if (SubmitButton) SubmitButton->Interactable = true;
    if (SubmitLabel) SubmitLabel->Tint = SubmitAwake;
    m_PressedIndex = index;
}

void RateusPanel::OnSubmitButtonPressed() {
    if (m_PressedIndex < 0) return;
    ShowQuestion(false);
    // The thanks are already up, so this second press delivers at once.
    if (m_ActionSubmitted) {
        Submit();
        return;
    }
    m_ActionSubmitted = true;
    // Real time keeps the wait independent of the game clock, and the handle makes a late call
    // harmless once the panel is gone.
    m_SubmitTimer = GetApp().Timers().Schedule(
        ThanksSeconds,
        [handle = Engine::Handle<RateusPanel>(this)] {
            if (handle) handle->Submit();
        },
        Engine::Clock::Real);
}

void RateusPanel::Submit() {
    // Cancelled first, so that a second press and the timer cannot both deliver the rating.
    CancelPendingSubmit();
    if (!IsOpen() || m_PressedIndex < 0) return;
    // Hidden before the callback runs, so the callback already finds the dialog closed.
    GetObject().SetActive(false);
    m_ActionSubmitted = false;
    const int32_t rating = m_PressedIndex + 1;
    GetApp().GetTrace().Write("RateSubmitted", {{"rating", rating}});
    if (OnRatingGiven) OnRatingGiven(rating);
    Analytics::Instance(GetApp()).SendRateSubmit(rating);
}

void RateusPanel::OnCancelButtonPressed() {
    CancelPendingSubmit();
    m_ActionSubmitted = false;
    OnRatingGiven = nullptr;
    GetObject().SetActive(false);
    Analytics::Instance(GetApp()).SendRateCancel();
}

// A submit still waiting on its timer is delivered now; a star that was lit but not submitted is
// dropped without a cancel event.
void RateusPanel::Close() {
    if (m_ActionSubmitted) Submit();
    CancelPendingSubmit();
    GetObject().SetActive(false);
}

void RateusPanel::ShowQuestion(bool question) {
    Extensions::ShowObject(ThankyouText, !question);
    Extensions::ShowObject(EnjoyingText, question);
    Extensions::ShowObject(RateText, question);
}

void RateusPanel::CancelPendingSubmit() {
    if (m_SubmitTimer) GetApp().Timers().Cancel(m_SubmitTimer);
    m_SubmitTimer = {};
}

}  // namespace Brisklet
