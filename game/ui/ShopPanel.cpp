#include "game/ui/ShopPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/services/Analytics.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {

void ShopPanel::Describe(Engine::ComponentType<ShopPanel>& type) {
    type.Field("ExitButton", &ShopPanel::ExitButton);
}

void ShopPanel::OnCreate() {
    if (ExitButton) m_ExitClicked = ExitButton->Clicked().Subscribe([this] { OnExitClicked(); });
}

void ShopPanel::InitShop() {
    m_Open = true;
    GetObject().SetActive(true);
    Analytics::Instance(GetApp()).SendShopOpen();
}

void ShopPanel::UnloadShop() {
    if (m_Open) Analytics::Instance(GetApp()).SendShopClose();
    m_Open = false;
}

void ShopPanel::OnExitClicked() {
    if (GuiManager* gui = GuiManager::Instance()) gui->CloseShop();
}

}  // namespace Brisklet
