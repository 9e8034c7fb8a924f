/*
 * Fills one shop tab from templates and empties it again. InitPanel builds the filter row and then
 * goes through OnFilterItemClicked, the same path a tap takes: the shown objects are removed,
 * those of the chosen type are created, and the panel is asked to refresh. m_CategorySubs,
 * m_Filters and m_ShownSubTab share one index, so the lists must keep the same order. InitPanel
 * appends to m_Filters but starts m_CategorySubs afresh, so UnloadPanel has to run between two
 * calls of it. The ShopItem pointers are borrowed and must stay valid until UnloadPanel.
 */
#include "game/ui/ShopPanelCategory.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/shop/ShopManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/ShopPanelItem.h"

namespace Brisklet {

namespace {

// Gives null for a template that is not set, which the callers take as a part to leave out or a
// reason to stop.
Engine::Object* Create(Engine::Scene& scene, const Engine::TemplateRef& prefab,
                       Engine::Object& parent) {
    return prefab.Get() ? &Engine::Instantiate(scene, *prefab.Get(), parent) : nullptr;
}

// The marker of the chosen filter is the Image on its first child; null when there is no child or
// it has no Image.
Engine::Image* Marker(Engine::Object& filter) {
    const auto children = filter.Children();
    return children.empty() ? nullptr : children.front()->GetComponent<Engine::Image>();
}

}  // namespace

void ShopPanelCategory::Describe(Engine::ComponentType<ShopPanelCategory>& type) {
    type.Field("ProgressToUnlockPrefab", &ShopPanelCategory::ProgressToUnlockPrefab)
        .Field("ShopPanelPrefab", &ShopPanelCategory::ShopPanelPrefab)
        .Field("TogglePrefab", &ShopPanelCategory::TogglePrefab)
        .Field("CategoryPrefab", &ShopPanelCategory::CategoryPrefab)
        .Field("HorizontalScrollPrefab", &ShopPanelCategory::HorizontalScrollPrefab)
        .Field("VerticalTogglesPrefab", &ShopPanelCategory::VerticalTogglesPrefab)
        .Field("FilterItem", &ShopPanelCategory::FilterItem)
        .Field("FilterContent", &ShopPanelCategory::FilterContent);
}

void ShopPanelCategory::InitPanel(ShopItemCategory category, std::vector<const ShopItem*> items,
                                  ShopPanel& panel) {
    m_Panel = &panel;
    m_ShopItemCategory = category;
    const GameManager* game = GameManager::Instance();
    std::vector<std::pair<CategorySubTab, int32_t>> tabs;
    for (ShopItemType type : ShopItem::GetItemTypesByCategory(category))
        if (const CategorySubTab* tab = game ? game->GetShopSubTab(type) : nullptr)
            tabs.emplace_back(*tab, game->GetUnlockLevel(type));
    // Stable, so types with the same unlock level keep the order GetItemTypesByCategory gave them.
    std::ranges::stable_sort(tabs, {}, &std::pair<CategorySubTab, int32_t>::second);
    m_CategorySubs.clear();
    for (const auto& [tab, level] : tabs) m_CategorySubs.push_back(tab);

    // The loop stops at the first filter that cannot be made instead of skipping it, so
    // m_Filters[i] belongs to m_CategorySubs[i] throughout. The click callback relies on the same
    // index.
    for (std::size_t i = 0; FilterContent && i < m_CategorySubs.size(); ++i) {
        Engine::Object* filter = Create(GetScene(), FilterItem, *FilterContent);
        if (!filter) break;
        filter->SetName(ToString(m_CategorySubs[i].TabType));
        if (Engine::Image* marker = Marker(*filter)) marker->GetObject().SetActive(false);
        if (auto* image = filter->GetComponent<Engine::Image>())
            image->Sprite = m_CategorySubs[i].Icon;
        if (auto* button = filter->GetComponent<Engine::Button>())
            m_FilterClicks.push_back(
                button->Clicked().Subscribe([this, i] { OnFilterItemClicked(i); }));
        m_Filters.emplace_back(filter);
    }
    // Has to be stored before the first filter is chosen below, because that builds the cells from
    // m_Items at once.
    m_Items = std::move(items);

    // The tab opens on the type of the last received gift if it lists that type, otherwise on its
    // first filter, the one with the lowest unlock level.
    std::size_t chosen = 0;
    if (const ShopItem* gift = game ? game->LastReceivedGift() : nullptr)
        if (const auto it =
                std::ranges::find(m_CategorySubs, gift->ItemType, &CategorySubTab::TabType);
            it != m_CategorySubs.end())
            chosen = static_cast<std::size_t>(it - m_CategorySubs.begin());
    if (!m_CategorySubs.empty()) OnFilterItemClicked(chosen);
}

void ShopPanelCategory::UnloadPanel() {
    // The callbacks hold this and an index into the lists emptied below, so they go first.
    m_FilterClicks.clear();
    for (const auto& filter : m_Filters)
        if (filter) GetScene().DestroyImmediate(*filter.Get());
    m_Filters.clear();
    m_CategorySubs.clear();
    RemoveShownItems();
    m_Items.clear();
    // ShownType uses this as an index into m_CategorySubs, which is empty by now.
    m_ShownSubTab.reset();
}

void ShopPanelCategory::OnFilterItemClicked(std::size_t subTab) {
    if (subTab >= m_CategorySubs.size()) return;
    for (std::size_t i = 0; i < m_Filters.size(); ++i) {
        Engine::Object* filter = m_Filters[i].Get();
        if (!filter) continue;
        const bool chosen = i == subTab;
        if (auto* image = filter->GetComponent<Engine::Image>())
            image->Sprite = chosen ? m_CategorySubs[i].IconSelected : m_CategorySubs[i].Icon;
        if (Engine::Image* marker = Marker(*filter)) marker->GetObject().SetActive(chosen);
    }
    RemoveShownItems();
    // Set before the panel refreshes, so that ShownType already answers with the new type during
    // the refresh.
    m_ShownSubTab = subTab;
    CreateItems(subTab);
    if (m_Panel) m_Panel->RefreshAllItems();
}

// Empty until InitPanel has chosen a filter and again after UnloadPanel.
std::optional<ShopItemType> ShopPanelCategory::ShownType() const {
    if (!m_ShownSubTab) return std::nullopt;
    return m_CategorySubs[*m_ShownSubTab].TabType;
}

void ShopPanelCategory::RemoveShownItems() {
    // The page subscription ends before its pager is destroyed, so no page change reaches MarkPage
    // while the toggles are going.
    m_PageChanged.Reset();
    for (auto* handle : {&m_ToggleRoot, &m_ProgressToUnlock})
        if (*handle) GetScene().DestroyImmediate(*handle->Get());
    // The pages and cells get no destroy call of their own, as they were created under this
    // pager's Content; below only the handles to them are dropped.
    if (m_HorizontalSnap) GetScene().DestroyImmediate(m_HorizontalSnap->GetObject());
    m_ToggleRoot = nullptr;
    m_ProgressToUnlock = nullptr;
    m_HorizontalSnap = nullptr;
    m_CategoryRoot = nullptr;
    m_ShopItems.clear();
    m_Toggles.clear();
}

// A character type counts once it is among the game's available characters. For the other tabs
// each gun the player has is converted to its shop type, as a crosshair or as a weapon, and
// compared. Without a game, or without a player on those tabs, the answer is false.
bool ShopPanelCategory::IsAvailable(ShopItemType type) const {
    const GameManager* game = GameManager::Instance();
    if (!game) return false;
    if (m_ShopItemCategory == ShopItemCategory::Character) {
        const auto met = game->GetAvailableCharacters();
        return std::ranges::find(met, type) != met.end();
    }
    const bool crosshair = m_ShopItemCategory == ShopItemCategory::Crosshair;
    const std::vector<GunType> guns =
        game->Player ? game->Player->GetAvailableGunTypes() : std::vector<GunType>{};
    return std::ranges::any_of(guns, [&](GunType gun) {
        return GameManager::ConvertGunTypeToShop(gun, crosshair) == type;
    });
}

void ShopPanelCategory::CreateItems(std::size_t subTab) {
    const ShopItemType type = m_CategorySubs[subTab].TabType;
    std::vector<const ShopItem*> list;
    for (const ShopItem* item : m_Items)
        if (item->ItemType == type) list.push_back(item);
    // A locked type gets the progress object in place of pages. m_ShopItems then stays empty, so
    // both accessory getters return null while it is shown.
    if (!IsAvailable(type)) {
        if (Engine::Object* progress = Create(GetScene(), ProgressToUnlockPrefab, GetObject()))
            m_ProgressToUnlock = progress;
        return;
    }
    Engine::Object* scroll = Create(GetScene(), HorizontalScrollPrefab, GetObject());
    Engine::Object* toggles = Create(GetScene(), VerticalTogglesPrefab, GetObject());
    if (!scroll || !toggles) return;
    m_HorizontalSnap = scroll->GetComponent<Engine::Pager>();
    m_ToggleRoot = toggles;
    Engine::RectTransform* content = m_HorizontalSnap ? m_HorizontalSnap->Content.Get() : nullptr;
    if (!content) return;

    const float aspect = GuiManager::Instance() ? GuiManager::Instance()->AspectRatio() : 0;
    const auto count = static_cast<int32_t>(list.size());
    // The last page index is rounded down from count - 1: 6 items give 5 / 6 = 0, one page, and 7
    // give 6 / 6 = 1, two pages. With no items, -1 / 6 is also 0 in C++, so the count > 0 test is
    // what prevents an empty page.
    for (int32_t page = 0; page <= (count - 1) / PageSize && count > 0; ++page) {
        Engine::Object* grid = Create(GetScene(), CategoryPrefab, content->GetObject());
        if (!grid) return;
        grid->SetName("Page" + std::to_string(page + 1));
        m_CategoryRoot = grid;
        // Pages lie side by side, each one page width further right: at a width of 1000, the third
        // page starts at x = 2000.
        if (auto* rect = grid->GetComponent<Engine::RectTransform>())
            rect->AnchoredPosition.x = static_cast<float>(page) * rect->SizeDelta.x;
        // Only wide screens change the template's side padding: above 2.2 up to 2.3 it becomes 20,
        // beyond that 0. Without a GuiManager the aspect is 0 and the template's padding stays.
        if (auto* layout = grid->GetComponent<Engine::GridLayout>(); layout && aspect > 2.2f) {
            layout->PaddingLeft = layout->PaddingRight = aspect > 2.3f ? 0.0f : 20.0f;
        }
        if (Engine::Object* toggle = Create(GetScene(), TogglePrefab, *toggles))
            m_Toggles.emplace_back(toggle);
        // With 8 items, page 1 starts at 6 and holds items 6 and 7; the min below cuts the last
        // page short.
        const int32_t first = page * PageSize;
        for (int32_t i = first; i < std::min(count, first + PageSize); ++i) {
            Engine::Object* cell = Create(GetScene(), ShopPanelPrefab, *grid);
            auto* item = cell ? cell->GetComponent<ShopPanelItem>() : nullptr;
            if (!item) continue;
            cell->SetName(list[static_cast<std::size_t>(i)]->UniqueName);
            // Init comes before Refresh, which does nothing until the cell has its item.
            item->Init(*list[static_cast<std::size_t>(i)], *m_Panel);
            m_ShopItems.emplace_back(item);
            item->Refresh();
        }
    }
    m_PageChanged = m_HorizontalSnap->PageChanged.Subscribe([this](int page) { MarkPage(page); });
    // Marks the first page directly, without waiting for a page change from the pager.
    MarkPage(0);
}

// Toggle i stands for page i: the current one is opaque, the others are dimmed to 0.35.
void ShopPanelCategory::MarkPage(int page) {
    for (std::size_t i = 0; i < m_Toggles.size(); ++i)
        if (Engine::Object* toggle = m_Toggles[i].Get())
            if (auto* image = toggle->GetComponent<Engine::Image>())
                image->Tint.a = static_cast<int>(i) == page ? 1.0f : 0.35f;
}

void ShopPanelCategory::RefreshItems() {
    for (const auto& cell : m_ShopItems)
        if (cell) cell->Refresh();
}

// Looks only at the cells that exist now, so an equipped item of another type in this tab is not
// found.
const ShopItem* ShopPanelCategory::GetLastSelectedAccessory() const {
    const ShopManager* shop = ShopManager::Instance();
    for (const auto& cell : m_ShopItems)
        if (cell && cell->ShopItem && shop && shop->IsEquipped(cell->ShopItem->UniqueName))
            return cell->ShopItem;
    return nullptr;
}

// The choice follows display order: the first cell not owned is returned each time until it is
// bought. Null means that every cell is owned or that there are none.
const ShopItem* ShopPanelCategory::GetRandomAccessory() const {
    const ShopManager* shop = ShopManager::Instance();
    for (const auto& cell : m_ShopItems)
        if (cell && cell->ShopItem && shop && !shop->IsOwned(cell->ShopItem->UniqueName))
            return cell->ShopItem;
    return nullptr;
}

}  // namespace Brisklet
