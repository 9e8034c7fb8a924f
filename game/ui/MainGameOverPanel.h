#pragma once
// The game-over screen's body: the reason in large text, which slides up, and
// then the backdrop and the buttons. Every entry restarts the reveal from the
// reset positions; the buttons stay hidden for the first second.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameTypes.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class MainGameOverPanel : public Engine::Component {
public:
    static constexpr float RevealDelay = 0.3f;
    static constexpr float SlideDuration = 0.7f;
    static constexpr float SlideHeight = 500;

    Engine::Handle<Engine::Text> FailedReasonText;
    Engine::Handle<Engine::Button> SkipButton;
    Engine::Handle<Engine::Button> RestartButton;
    Engine::Handle<Engine::Image> Background;

    static void Describe(Engine::ComponentType<MainGameOverPanel>& type);

    // The words for a reason; empty for a value outside the table.
    static std::string_view ReasonText(GameOverReason reason);
    // The text table's key of the reason's caption, which the panel shows; empty outside the table.
    static std::string_view ReasonKey(GameOverReason reason);

    void UpdatePanel();
    // Asks for the skip video; when it is watched to the end the game flow
    // counts the level passed and plays the next one.
    void SkipClick();

protected:
    void OnCreate() override;

private:
    // Hides or shows the backdrop and both buttons together.
    void ShowControls(bool shown);

    Engine::TweenHandle _generalTween;
    Engine::Subscription m_RestartClicked;
    Engine::Subscription m_SkipClicked;
};

}  // namespace Brisklet
