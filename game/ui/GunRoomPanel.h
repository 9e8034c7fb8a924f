#pragma once
// The gun room's screen as the GUI manager sees it: its back button closes the
// gun room. Until the gun room's own rack comes it shows only that it is coming.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class GunRoomPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Button> BackButton;

    static void Describe(Engine::ComponentType<GunRoomPanel>& type);

protected:
    void OnCreate() override;

private:
    Engine::Subscription m_BackClicked;
};

}  // namespace Brisklet
