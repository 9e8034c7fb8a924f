/*
 * Ties a cell to one shop item, draws it from the shop manager's state and turns a tap into an
 * equip. Init has to come first, since Refresh and OnItemClick return early without an item. The
 * cell keeps no copy of the owned or equipped state, so a change shows only after the next
 * Refresh.
 */
#include "game/ui/ShopPanelItem.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "game/core/GameManager.h"
#include "game/shop/ShopManager.h"
#include "game/ui/ShopPanel.h"

namespace Brisklet {

void ShopPanelItem::Describe(Engine::ComponentType<ShopPanelItem>& type) {
    type.Field("Selected", &ShopPanelItem::Selected)
        .Field("Item", &ShopPanelItem::Item)
        .Field("Qm", &ShopPanelItem::Qm);
}

void ShopPanelItem::Init(const Brisklet::ShopItem& item, ShopPanel& panel) {
    ShopItem = &item;
    m_Panel = &panel;
    if (auto* button = GetObject().GetComponent<Engine::Button>())
        m_Clicked = button->Clicked().Subscribe([this] { OnItemClick(); });
}

void ShopPanelItem::Refresh() {
    const ShopManager* shop = ShopManager::Instance();
    if (!ShopItem || !shop) return;
    const bool owned = shop->IsOwned(ShopItem->UniqueName);
    if (Item) {
        Item->Sprite = ShopItem->Icon;
        Item->Tint = ShopItem->Color;
        Item->GetObject().SetActive(owned);
    }
    if (Qm) Qm->GetObject().SetActive(!owned);
    if (Selected) Selected->GetObject().SetActive(shop->IsEquipped(ShopItem->UniqueName));
}

void ShopPanelItem::OnItemClick() {
    ShopManager* shop = ShopManager::Instance();
    GameManager* game = GameManager::Instance();
    if (!ShopItem || !shop || !game || !m_Panel || !shop->IsOwned(ShopItem->UniqueName)) return;
    m_Panel->SetLastSelectedShopItem(ShopItem);
    game->EquipShopItem(*ShopItem, true);
    // A tap on the item already equipped still runs EquipShopItem above, but neither stores the
    // choice again nor writes another trace event.
    if (!shop->IsEquipped(ShopItem->UniqueName)) {
        shop->SetEquippedItem(ShopItem->UniqueName, ShopItem->ItemType);
        GetApp().GetTrace().Write("ItemEquipped", {{"item", ShopItem->UniqueName},
                                                   {"type", ToString(ShopItem->ItemType)}});
    }
    // The whole panel refreshes, not just this cell, because the previously equipped cell has to
    // lose its marker too.
    m_Panel->RefreshAllItems();
    shop->Save();
}

}  // namespace Brisklet
