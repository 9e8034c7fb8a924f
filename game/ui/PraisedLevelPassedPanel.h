#pragma once
// The outer panel of the light, spin and bonus reward steps: a random word of
// praise rises on the screen for the light-end delay (remote
// "m_LightEndDelay", 1 s by default), then gives way to the inner panel, which
// opens then.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardStepPanel.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class PraisedLevelPassedPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Text> SuccessText;
    Engine::Handle<RewardStepPanel> ActualPanel;

    static void Describe(Engine::ComponentType<PraisedLevelPassedPanel>& type);

    void UpdatePanel();

private:
    Engine::TweenHandle _actualPanelTween;
    Engine::TweenHandle _successTextTween;
};

}  // namespace Brisklet
