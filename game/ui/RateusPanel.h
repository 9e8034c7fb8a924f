#pragma once
// The rate-us dialog: five stars, a submit button that wakes up with the first
// star, and a way out. Submitting thanks the player, then after a second hides
// the dialog and hands on the rating (stars lit, 1 to 5); a second press of
// submit skips the wait. The rating goes to OnRatingGiven once.
//
// Trace: "RateUsShown" (level) when it opens, "RateSubmitted" (rating).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class RateusPanel : public Engine::Component {
public:
    std::string PressedSprite;
    std::string UnpressedSprite;
    std::vector<Engine::Handle<Engine::Button>> StarButtons;
    Engine::Handle<Engine::Button> SubmitButton;
    Engine::Handle<Engine::Text> SubmitLabel;
    Engine::Handle<Engine::Text> ThankyouText;
    Engine::Handle<Engine::Text> EnjoyingText;
    Engine::Handle<Engine::Text> RateText;
    // Binding: the button that dismisses the question.
    Engine::Handle<Engine::Button> CancelButton;
    std::function<void(int32_t)> OnRatingGiven;

    static void Describe(Engine::ComponentType<RateusPanel>& type);

    bool IsOpen() const;
    void Open();
    // Hides the dialog; a rating already submitted is handed on first.
    void Close();
    void OnSubmitButtonPressed();
    void OnCancelButtonPressed();
    void OnStarPressed(int32_t index);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Submit();
    void ShowQuestion(bool question);
    void CancelPendingSubmit();

    int32_t m_PressedIndex = -1;
    bool m_ActionSubmitted = false;
    Engine::TimerHandle m_SubmitTimer;
    std::vector<Engine::Subscription> m_StarClicks;
    Engine::Subscription m_SubmitClicked;
    Engine::Subscription m_CancelClicked;
};

}  // namespace Brisklet
