#pragma once
// The driving level's own game-over panel: "CAR EXPLODED!" slides up and the
// continue (by video), restart and skip buttons appear, on real time since
// the game is frozen by then. It reveals itself as the main game-over panel does.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CarLevelGameOverPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Text> FailedReasonText;
    Engine::Handle<Engine::Button> SkipButton;
    Engine::Handle<Engine::Button> ContinueButton;
    Engine::Handle<Engine::Button> RestartButton;
    Engine::Handle<Engine::Image> Background;

    static void Describe(Engine::ComponentType<CarLevelGameOverPanel>& type);

    void UpdatePanel();
    void SkipClick();
    void ContinueClick();
    void RestartClick();

protected:
    void OnCreate() override;

private:
    void ShowControls(bool shown);

    Engine::TweenHandle _generalTween;
    Engine::Subscription m_Skip, m_Continue, m_Restart;
};

}  // namespace Brisklet
