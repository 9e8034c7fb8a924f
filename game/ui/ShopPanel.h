#pragma once
// The shop screen: three tabs (weapons, characters, crosshairs), each with its
// filters and pages of items; tapping an owned item equips it and puts it on
// the showcase stand of the shop scene behind the screen; the unlock button
// buys the next item of the shown type for the rising price; a rewarded video
// pays coins. The screen works on the shop manager's working copy.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopItem.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class ShopPanelCategory;

class ShopPanel : public Engine::Component {
public:
    std::string TabUnSelectedSprite;
    std::string TabSelectedSprite;
    // Indexed by ShopItemCategory; each has its icon as first child.
    std::vector<Engine::Handle<Engine::Button>> TabButtons;
    std::vector<Engine::Handle<ShopPanelCategory>> ShopPanelCategories;
    Engine::Handle<Engine::Button> ShopRewardedButton;
    Engine::Handle<Engine::Button> UnlockItemButton;
    Engine::Handle<Engine::Text> UnlockText;
    Engine::Handle<Engine::Text> RewardedText;
    Engine::Handle<Engine::Text> YouNeedMoreText;
    Engine::Handle<Engine::Button> ExitButton;

    static constexpr const char* UnlockFormat = "{}<sprite index=0>";
    static constexpr const char* RewardedFormat = "+{}<sprite index=0 tint=1>";

    static void Describe(Engine::ComponentType<ShopPanel>& type);

    bool IsShopOpen() const { return m_Open; }
    const ShopItem* LastSelectedShopItem() const { return m_LastSelectedShopItem; }
    void SetLastSelectedShopItem(const ShopItem* item) { m_LastSelectedShopItem = item; }
    ShopPanelCategory* ActiveCategory() const { return m_ActiveShopPanelCategory; }

    void InitShop();
    // The shop is closed from now on; hiding its object is the caller's.
    void UnloadShop();
    void RefreshAllItems();
    void EnableShopPanelCategory(int32_t index);

    void OnTabButtonClick(int32_t index);
    void OnUnlockClick();
    void OnRewardedClick();
    void OnExitClicked();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void EnableTab(int32_t index);
    void RefreshTexts();
    void AnimateYouNeedMore(const std::string& text);
    void RefreshRewardedButton();

    bool m_Open = false;
    double m_OpenedAt = 0;
    const ShopItem* m_LastSelectedShopItem = nullptr;
    ShopPanelCategory* m_ActiveShopPanelCategory = nullptr;
    Engine::TweenHandle m_YouNeedMoreMove;
    Engine::TweenHandle m_YouNeedMoreFade;
    std::vector<Engine::Subscription> m_Clicks;
    Engine::Subscription m_CoinUpdated;
};

}  // namespace Brisklet
