/*
 * Runs a visit to the shop: fills the category panels, switches tabs, sells a random item for
 * coins and offers a video for more. InitShop() starts the visit and UnloadShop() ends it, and
 * m_Open marks the time between. Tab changes go through EnableTab(), which picks the active
 * category, and then RefreshAllItems(), which equips that category's selection. That order
 * matters, because the refresh and the unlock button both work on the active category.
 */
#include "game/ui/ShopPanel.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/core/PropertyTweens.h"
#include "game/services/Analytics.h"
#include "game/shop/ShopManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ShopPanelCategory.h"

namespace Brisklet {

namespace {

constexpr const char* NoMoreItems = "No more item to unlock";
constexpr const char* YouNeedMore = "You Need More <sprite=0>";
constexpr Engine::Vec2 SelectedTabSize{356, 148};
constexpr Engine::Vec2 TabSize{217, 105};
// How far the middle tab moves aside for the selected outer one.
constexpr float MiddleTabShift = 67;

}  // namespace

void ShopPanel::Describe(Engine::ComponentType<ShopPanel>& type) {
    type.Field("TabUnSelectedSprite", &ShopPanel::TabUnSelectedSprite)
        .Field("TabSelectedSprite", &ShopPanel::TabSelectedSprite)
        .Field("TabButtons", &ShopPanel::TabButtons)
        .Field("ShopPanelCategories", &ShopPanel::ShopPanelCategories)
        .Field("ShopRewardedButton", &ShopPanel::ShopRewardedButton)
        .Field("UnlockItemButton", &ShopPanel::UnlockItemButton)
        .Field("UnlockText", &ShopPanel::UnlockText)
        .Field("RewardedText", &ShopPanel::RewardedText)
        .Field("YouNeedMoreText", &ShopPanel::YouNeedMoreText)
        .Field("ExitButton", &ShopPanel::ExitButton);
}

void ShopPanel::OnCreate() {
    // Unbound buttons are skipped; the subscriptions of the others are kept together in m_Clicks.
    const auto bind = [this](const Engine::Handle<Engine::Button>& button, auto action) {
        if (button) m_Clicks.push_back(button->Clicked().Subscribe(action));
    };
    bind(ExitButton, [this] { OnExitClicked(); });
    bind(UnlockItemButton, [this] { OnUnlockClick(); });
    bind(ShopRewardedButton, [this] { OnRewardedClick(); });
    // The index is captured by value, so each handler keeps its own tab number after the loop has
    // ended.
    for (std::size_t i = 0; i < TabButtons.size(); ++i)
        bind(TabButtons[i], [this, i] { OnTabButtonClick(static_cast<int32_t>(i)); });
}

void ShopPanel::InitShop() {
    m_Open = true;
    GetObject().SetActive(true);
    ShopManager* shop = ShopManager::Instance();
    // The manager is initialised before the grouping below asks it which items are owned.
    if (shop) shop->Init();
    Analytics::Instance(GetApp()).SendShopOpen();
    m_OpenedAt = GetApp().GetTime().UnscaledTime();
    GetApp().GetTrace().Write("ShopOpened");
    if (YouNeedMoreText) YouNeedMoreText->GetObject().SetActive(false);

    GameManager* game = GameManager::Instance();
    if (game) {
        // Held for the visit only: UnloadShop() resets it, so later coin changes no longer touch
        // the texts.
        m_CoinUpdated = game->OnCoinUpdated.Subscribe([this] { RefreshTexts(); });
        // Owned items first, each part in catalogue order, for the whole visit.
        std::map<ShopItemCategory, std::vector<const ShopItem*>> groups;
        // The groups hold pointers to the inventory's entries, not copies. A category without
        // items gets no group, so its panel is not initialised here.
        for (const ShopItem& item : game->ShopInventory.Items)
            groups[item.Category()].push_back(&item);
        for (auto& [category, items] : groups) {
            // The stable form keeps catalogue order within both parts: A, B (owned), C, D (owned)
            // becomes B, D, A, C. Without a shop manager nothing counts as owned and the order
            // stays as it was.
            std::stable_partition(items.begin(), items.end(), [&](const ShopItem* item) {
                return shop && shop->IsOwned(item->UniqueName);
            });
            // The category's numeric value is its index in ShopPanelCategories, and EnableTab()
            // below uses it as the tab index too, so the enum, the panels and the tabs must keep
            // the same order. A category with no panel at its index is passed over.
            const auto index = static_cast<std::size_t>(category);
            if (index < ShopPanelCategories.size() && ShopPanelCategories[index])
                ShopPanelCategories[index]->InitPanel(category, items, *this);
        }
    }
    RefreshTexts();
    const ShopItem* gift = game ? game->LastReceivedGift() : nullptr;
    // The shop opens on the tab of the last received gift, or on the first tab when there is none.
    // The tab is enabled before the refresh, which needs an active category to equip from.
    EnableTab(gift ? static_cast<int32_t>(gift->Category()) : 0);
    RefreshAllItems();
}

void ShopPanel::UnloadShop() {
    // A repeated call ends here, so the close event and the visit's length are reported once per
    // opening.
    if (!m_Open) return;
    m_Open = false;
    m_LastSelectedShopItem = nullptr;
    m_ActiveShopPanelCategory = nullptr;
    m_CoinUpdated.Reset();
    Analytics::Instance(GetApp()).SendShopClose();
    for (const auto& category : ShopPanelCategories)
        if (category) category->UnloadPanel();
    if (ShopManager* shop = ShopManager::Instance()) shop->Unload();
    GetApp().GetTrace().Write("ShopClosed",
                              {{"seconds", GetApp().GetTime().UnscaledTime() - m_OpenedAt}});
}

void ShopPanel::RefreshAllItems() {
    for (const auto& category : ShopPanelCategories)
        if (category) category->RefreshItems();
    // Every refresh equips the active category's selection again, so changing the tab or unlocking
    // an item also changes what is equipped. With no active category only the items and texts are
    // refreshed.
    if (m_ActiveShopPanelCategory) {
        m_LastSelectedShopItem = m_ActiveShopPanelCategory->GetLastSelectedAccessory();
        if (GameManager* game = GameManager::Instance(); game && m_LastSelectedShopItem)
            game->EquipShopItem(*m_LastSelectedShopItem, true);
    }
    RefreshTexts();
}

void ShopPanel::RefreshTexts() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    // Both amounts are asked from the game each time, so the labels follow the coin updates that
    // call this during a visit.
    if (UnlockText) UnlockText->Value = fmt::format(UnlockFormat, game->GetUnlockRandomPrice());
    if (RewardedText)
        RewardedText->Value = fmt::format(RewardedFormat, game->GetWatchAndRewardCoinPrice());
}

void ShopPanel::OnTabButtonClick(int32_t index) {
    EnableTab(index);
    RefreshAllItems();
}

// The chosen tab grows above the others; the middle one moves aside for an
// outer one, so the three never overlap.
void ShopPanel::EnableTab(int32_t index) {
    for (std::size_t i = 0; i < TabButtons.size(); ++i) {
        Engine::Button* button = TabButtons[i].Get();
        if (!button) continue;
        Engine::Object& tab = button->GetObject();
        const bool chosen = static_cast<int32_t>(i) == index;
        tab.SetSiblingIndex(chosen ? 3 : 0);
        if (auto* rect = tab.GetComponent<Engine::RectTransform>()) {
            rect->SizeDelta = chosen ? SelectedTabSize : TabSize;
            // Only the middle tab moves: it sits at 67 when tab 0 is chosen, at -67 when tab 2 is,
            // and at 0 when it is chosen itself.
            if (i == 1)
                rect->AnchoredPosition.x = chosen       ? 0
                                           : index == 0 ? MiddleTabShift
                                                        : -MiddleTabShift;
        }
        if (auto* image = tab.GetComponent<Engine::Image>())
            image->Sprite = chosen ? TabSelectedSprite : TabUnSelectedSprite;
        const auto children = tab.Children();
        // The tab's first child is scaled to 1.2 with the choice and back to 1 without it.
        if (!children.empty())
            children.front()->GetTransform().SetLocalScale(Engine::Vec3(chosen ? 1.2f : 1.0f));
    }
    EnableShopPanelCategory(index);
    if (ShopManager* shop = ShopManager::Instance()) shop->TabChanged(index);
}

void ShopPanel::EnableShopPanelCategory(int32_t index) {
    // Cleared first, so an index without a panel leaves no active category and the unlock button
    // then does nothing.
    m_ActiveShopPanelCategory = nullptr;
    for (std::size_t i = 0; i < ShopPanelCategories.size(); ++i) {
        ShopPanelCategory* category = ShopPanelCategories[i].Get();
        if (!category) continue;
        const bool shown = static_cast<int32_t>(i) == index;
        // Every panel is told whether it is shown, so the one shown before is switched off in the
        // same pass.
        category->UpdatePanel(shown);
        if (shown) m_ActiveShopPanelCategory = category;
    }
    if (m_ActiveShopPanelCategory)
        m_LastSelectedShopItem = m_ActiveShopPanelCategory->GetLastSelectedAccessory();
}

// Buys the item the active category draws at random. A missing candidate or too few coins ends
// with a message before anything is changed, refreshed or saved.
void ShopPanel::OnUnlockClick() {
    GameManager* game = GameManager::Instance();
    ShopManager* shop = ShopManager::Instance();
    if (!game || !shop || !m_ActiveShopPanelCategory) return;
    const ShopItem* candidate = m_ActiveShopPanelCategory->GetRandomAccessory();
    m_LastSelectedShopItem = candidate;
    if (!candidate) return AnimateYouNeedMore(NoMoreItems);
    // A drawn item that is already owned costs nothing and gives the same message as an empty
    // draw.
    if (!Registry::IsOwnedAccessory(candidate->UniqueName)) {
        // The price is read once, so the check, the deduction and the trace use the same number
        // even if the next price differs. A balance equal to the price is enough: at a price of
        // 500, 500 coins buy and 499 do not.
        const int32_t price = game->GetUnlockRandomPrice();
        if (Registry::CoinCount() < price) return AnimateYouNeedMore(YouNeedMore);
        shop->SetEquippedItem(candidate->UniqueName, candidate->ItemType);
        shop->SetOwnedItem(candidate->UniqueName);
        Registry::AddToOwnedAccessories(candidate->UniqueName);
        // InitShop() opens on this gift's category, so the next visit can start on the tab of the
        // item just bought.
        game->SetLastReceivedGift(candidate);
        // The coin update saves the registry: the item and the coins reach the
        // device in one flush, never one without the other.
        game->UpdateCoinsDiff(-price, true);
        const std::string type = ToString(candidate->ItemType);
        // Written after the deduction, so the coins here are the balance that is left.
        GetApp().GetTrace().Write("ItemUnlocked", {{"item", candidate->UniqueName},
                                                   {"type", type},
                                                   {"price", price},
                                                   {"coins", Registry::CoinCount()}});
        GetApp().GetTrace().Write("ItemEquipped",
                                  {{"item", candidate->UniqueName}, {"type", type}});
        Analytics::Instance(GetApp()).SendShopItemBuy(type, ToString(candidate->Category()),
                                                      candidate->UniqueName);
    } else {
        AnimateYouNeedMore(NoMoreItems);
    }
    // The refresh replaces the remembered candidate with the category's own last selection and
    // equips that.
    RefreshAllItems();
    shop->Save();
}

void ShopPanel::AnimateYouNeedMore(const std::string& text) {
    // The message is traced even when there is no text object to show it.
    GetApp().GetTrace().Write("ShopMessage", {{"text", text}});
    Engine::Text* message = YouNeedMoreText.Get();
    if (!message) return;
    message->GetObject().SetActive(true);
    message->Value = text;
    // Both old tweens are stopped before the alpha and position are set back; otherwise a second
    // click within 2.5 s would leave them pulling against the new ones.
    m_YouNeedMoreMove.Kill();
    m_YouNeedMoreFade.Kill();
    message->Tint.a = 1;
    auto* rect = message->GetObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    rect->AnchoredPosition = {0, 0};
    // The message rises to 400 in one second, while the fade started below takes 2.5 s, so it
    // hangs at the top as it disappears.
    m_YouNeedMoreMove = Plumtide::RectTransformExtensions::TweenAnchorPosY(*rect, 400, 1.0f);
    // The fade captures a handle and tests it at each use, because the text may be gone before the
    // tween ends.
    Engine::Handle<Engine::Text> target = message;
    m_YouNeedMoreFade =
        Engine::Tweens::Of(GetApp()).To<float>([target] { return target ? target->Tint.a : 0.0f; },
                                               [target](float alpha) {
                                                   if (target) target->Tint.a = alpha;
                                               },
                                               0.0f, 2.5f);
    m_YouNeedMoreFade.SetTarget(&message->GetObject());
}

void ShopPanel::OnRewardedClick() {
    if (GameManager* game = GameManager::Instance()) game->WatchRewardedGetCoin();
}

void ShopPanel::OnFrame() {
    // Readiness is polled on every 60th frame of the running count, not of the visit, so the
    // button's state can lag by up to 60 frames.
    if (m_Open && GetApp().GetTime().FrameCount() % 60 == 0) RefreshRewardedButton();
}

// Greyed while no video is ready.
void ShopPanel::RefreshRewardedButton() {
    const GameManager* game = GameManager::Instance();
    if (!ShopRewardedButton || !game) return;
    const bool ready = game->IsRewardedVideoReady();
    ShopRewardedButton->Interactable = ready;
    const auto children = ShopRewardedButton->GetObject().Children();
    // The label is tinted only if the button's first child carries a text; the button itself is
    // switched either way.
    if (!children.empty())
        if (auto* text = children.front()->GetComponent<Engine::Text>())
            text->Tint = ready ? Engine::Color{1, 1, 1, 1} : Engine::Color{0.8f, 0.8f, 0.8f, 1};
}

void ShopPanel::OnExitClicked() {
    // Closing is left to the GUI manager; UnloadShop() is not called from here directly.
    if (GuiManager* gui = GuiManager::Instance()) gui->CloseShop();
}

}  // namespace Brisklet
