#pragma once
// The main menu: its play button starts the game (in the main menu only) and
// pulses for as long as the menu is up; its shop button opens the shop.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class MainMenuPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Button> PlayButton;
    // Opens the gun room; optional.
    Engine::Handle<Engine::Button> GunRoomButton;
    Engine::Handle<Engine::Button> ShopButton;

    static void Describe(Engine::ComponentType<MainMenuPanel>& type);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::TweenHandle _playTween;
    Engine::Subscription m_PlayClicked;
    Engine::Subscription m_GunRoomClicked;
    Engine::Subscription m_ShopClicked;
};

}  // namespace Brisklet
