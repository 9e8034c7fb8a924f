#pragma once
// The shop screen as the GUI manager sees it: opened and unloaded, whether it
// is open, and its exit button. Until the shop's own contents come it shows
// only that it is coming.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class ShopPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Button> ExitButton;

    static void Describe(Engine::ComponentType<ShopPanel>& type);

    bool IsShopOpen() const { return m_Open; }

    // Shows the shop.
    void InitShop();
    // The shop is closed from now on; hiding its object is the caller's.
    void UnloadShop();
    // The exit button: the GUI manager closes the shop.
    void OnExitClicked();

protected:
    void OnCreate() override;

private:
    bool m_Open = false;
    Engine::Subscription m_ExitClicked;
};

}  // namespace Brisklet
