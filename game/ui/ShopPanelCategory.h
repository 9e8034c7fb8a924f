#pragma once
// The content of one shop tab: a row of filter buttons, one per item type the
// tab lists (by the unlock level of their gun), and the pages of the chosen
// type's items, six cells a page with a row of page indicators; or, for a gun
// still locked or a character not met yet, what it takes to unlock it.

#include <cstdint>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Pager.h"
#include "game/shop/ShopItem.h"

namespace Brisklet {

class ShopPanel;
class ShopPanelItem;

class ShopPanelCategory : public Engine::Component {
public:
    static constexpr int32_t PageSize = 6;

    Engine::TemplateRef ProgressToUnlockPrefab;
    Engine::TemplateRef ShopPanelPrefab;
    Engine::TemplateRef TogglePrefab;
    Engine::TemplateRef CategoryPrefab;
    Engine::TemplateRef HorizontalScrollPrefab;
    Engine::TemplateRef VerticalTogglesPrefab;
    Engine::TemplateRef FilterItem;
    Engine::Handle<Engine::Object> FilterContent;

    static void Describe(Engine::ComponentType<ShopPanelCategory>& type);

    // items: the category's items in display order.
    void InitPanel(ShopItemCategory category, std::vector<const ShopItem*> items, ShopPanel& panel);
    void UnloadPanel();
    void UpdatePanel(bool enabled) { GetObject().SetActive(enabled); }
    void RefreshItems();
    // The first equipped cell of the shown type, or none.
    const ShopItem* GetLastSelectedAccessory() const;
    // The first cell of the shown type not owned yet, or none.
    const ShopItem* GetRandomAccessory() const;
    void OnFilterItemClicked(std::size_t subTab);

    ShopItemCategory Category() const { return m_ShopItemCategory; }
    const std::vector<CategorySubTab>& SubTabs() const { return m_CategorySubs; }
    // The type whose items are shown, when one is.
    std::optional<ShopItemType> ShownType() const;
    Engine::Object* ProgressToUnlock() const { return m_ProgressToUnlock.Get(); }
    Engine::Pager* Pager() const { return m_HorizontalSnap.Get(); }
    const std::vector<Engine::Handle<ShopPanelItem>>& Cells() const { return m_ShopItems; }
    const std::vector<Engine::Handle<Engine::Object>>& FilterButtons() const { return m_Filters; }

private:
    void RemoveShownItems();
    void CreateItems(std::size_t subTab);
    bool IsAvailable(ShopItemType type) const;
    void MarkPage(int page);

    ShopPanel* m_Panel = nullptr;
    ShopItemCategory m_ShopItemCategory = ShopItemCategory::Weapon;
    std::vector<CategorySubTab> m_CategorySubs;
    std::vector<const ShopItem*> m_Items;
    std::optional<std::size_t> m_ShownSubTab;
    std::vector<Engine::Handle<Engine::Object>> m_Filters;
    std::vector<Engine::Subscription> m_FilterClicks;
    std::vector<Engine::Handle<ShopPanelItem>> m_ShopItems;
    std::vector<Engine::Handle<Engine::Object>> m_Toggles;
    Engine::Handle<Engine::Object> m_ToggleRoot;
    Engine::Handle<Engine::Object> m_CategoryRoot;
    Engine::Handle<Engine::Pager> m_HorizontalSnap;
    Engine::Handle<Engine::Object> m_ProgressToUnlock;
    Engine::Subscription m_PageChanged;
};

}  // namespace Brisklet
