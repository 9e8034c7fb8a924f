#pragma once
// The gun room's screen: its back button (hidden while the room animates)
// closes the room, and it holds the gun-unlock confirm screen, hidden whenever
// the room's screen appears and shown at the end of an unlock reveal.
//
// Trace: "GunRoomOpened" and "GunRoomClosed" as the screen appears and goes.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/GunUnlockLevelPassedPanel.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class GunRoomPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Button> BackButton;
    Engine::Handle<GunUnlockLevelPassedPanel> GunUnlockPanel;

    static void Describe(Engine::ComponentType<GunRoomPanel>& type);

    void BackClick();
    void ShowGunUnlock();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideGunUnlock();

    Engine::Subscription m_BackClicked;
};

}  // namespace Brisklet
