/*
 * Opens the shop, setting the open flag before the object is activated.
 */
#include "game/ui/ShopPanel.h"

#include "engine/core/Object.h"

namespace Brisklet {

void ShopPanel::InitShop() {
    m_Open = true;
    GetObject().SetActive(true);
}

}  // namespace Brisklet
