#pragma once
// The level-passed screen's controller. Each visit starts in the Main step;
// every assignment of State raises StateChanged, which the GUI manager follows
// for the coin counter and the settings button. Until the reward steps take
// over, opening the screen fires the confetti and the success jingle, and the
// continue button goes on to the next level.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

enum class LevelPassedPanelState : int32_t { Main = 0, GunUnlock = 1, ChestOpen = 2 };

class LevelPassedPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Button> ContinueButton;

    Engine::Event<> StateChanged;

    static void Describe(Engine::ComponentType<LevelPassedPanel>& type);

    LevelPassedPanelState State() const { return _state; }
    // Raises StateChanged on every assignment, also of the state already held.
    void SetState(LevelPassedPanelState state);

    // Entry point when the screen opens.
    void UpdatePanel();

protected:
    void OnCreate() override;
    // The screen's effects end with it, however soon it closes.
    void OnDisable() override;

private:
    LevelPassedPanelState _state = LevelPassedPanelState::Main;
    Engine::Subscription m_ContinueClicked;
};

}  // namespace Brisklet
