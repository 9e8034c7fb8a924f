#pragma once
// The shop screen as the GUI manager sees it: opened and unloaded, and whether
// it is open. The shop's own contents come with the shop.

#include "engine/core/Component.h"

namespace Brisklet {

class ShopPanel : public Engine::Component {
public:
    bool IsShopOpen() const { return m_Open; }

    // Shows the shop.
    void InitShop();
    // The shop is closed from now on; hiding its object is the caller's.
    void UnloadShop() { m_Open = false; }

private:
    bool m_Open = false;
};

}  // namespace Brisklet
