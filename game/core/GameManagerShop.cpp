// GameManager's share of the shop: the catalogue index, the equipped items,
// the initially owned items, the gift draw, the unlock price and the
// conversions between gun kinds and item types.

#include <algorithm>
#include <stdexcept>

#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Materials.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/shop/ShopManager.h"

namespace Brisklet {

namespace {

// One row ties a gun kind to its two shop item types. Conversions in both directions read the same
// rows, so they cannot disagree.
struct GunItems {
    GunType Gun;
    ShopItemType Weapon;
    ShopItemType Crosshair;
};

// Every gun kind and every item type stands in one row only, so the first match is the only match.
// A gun kind without a row makes GetShopItemFromGunType throw, while ConvertGunTypeToShop falls
// back to WeaponSniper.
constexpr GunItems GunItemTable[] = {
    {GunType::Sniper, ShopItemType::WeaponSniper, ShopItemType::CrosshairSniper},
    {GunType::Minigun, ShopItemType::WeaponMinigun, ShopItemType::CrosshairMinigun},
    {GunType::RocketLauncher, ShopItemType::WeaponRocket, ShopItemType::CrosshairRocket},
    {GunType::M4, ShopItemType::WeaponM4, ShopItemType::CrosshairM4},
    {GunType::AirStrike, ShopItemType::WeaponAirstrike, ShopItemType::CrosshairAirstrike},
    {GunType::Shotgun, ShopItemType::WeaponShotgun, ShopItemType::CrosshairShotgun},
};

const GunItems* FindGun(GunType gunType) {
    const auto it = std::ranges::find(GunItemTable, gunType, &GunItems::Gun);
    return it == std::end(GunItemTable) ? nullptr : &*it;
}

}  // namespace

// Materials are merged before the catalogue is parsed, because the parser asks through the
// callback whether a material name exists. Run this before InitializeShop: the index built there
// points into ShopInventory, and replacing the catalogue later would leave those pointers
// dangling.
void GameManager::LoadShopInventory() {
    if (ShopInventoryPath.empty()) return;
    auto* resources = GetApp().FindModule<Engine::Resources>();
    if (!resources) return;
    Engine::Materials& materials = Engine::Materials::Of(GetApp());
    if (!ShopMaterialsPath.empty()) {
        const std::string file = ShopMaterialsPath + ".json";
        if (const nlohmann::json* skins = resources->LoadJson(ShopMaterialsPath)) {
            try {
                materials.Merge(Engine::Materials::FromJson(*skins, file));
            } catch (const Engine::ContentError& e) {
                Engine::Log::Error("{}", e.what());
            }
        } else {
            Engine::Log::Error("the shop's materials {} are missing: skins draw as Default", file);
        }
    }
    const std::string file = ShopInventoryPath + ".json";
    const nlohmann::json* document = resources->LoadJson(ShopInventoryPath);
    if (!document) {
        Engine::Log::Error("the shop catalogue {} is missing: the shop is empty", file);
        return;
    }
    std::vector<std::string> problems;
    // If parsing throws, the assignment never happens and ShopInventory keeps its previous
    // content. Problems gathered up to that point are still logged below.
    try {
        ShopInventory = ShopInventory::FromJson(
            *document, file, [&](std::string_view name) { return materials.Contains(name); },
            problems);
    } catch (const Engine::ContentError& e) {
        Engine::Log::Error("{}: the shop is empty", e.what());
    }
    for (const std::string& problem : problems)
        Engine::Log::Error("{}; the entry is left out", problem);
}

// Rebuilds the index from nothing, so it can run again after a new catalogue is loaded. The maps
// hold addresses of entries in ShopInventory, whose lists must therefore stay unchanged while the
// maps are in use.
void GameManager::InitializeShop() {
    m_ShopItems.clear();
    m_ShopSubTabs.clear();
    m_EquippedItems.clear();
    m_InitiallyOwnedShopItemCount = 0;
    for (const ShopItem& item : ShopInventory.Items) {
        m_ShopItems[item.UniqueName] = &item;
        // The count includes every such item, owned already or not, since GetUnlockRandomPrice
        // subtracts it. The grant and its equipping happen only while the item is not yet owned,
        // so a later start does not put a default back over the player's own choice.
        if (item.InitiallyOwned) {
            ++m_InitiallyOwnedShopItemCount;
            if (!Registry::IsOwnedAccessory(item.UniqueName)) {
                Registry::AddToOwnedAccessories(item.UniqueName);
                Registry::AddToEquippedAccessories(item.UniqueName);
            }
        }
        // Checked after the grant above, so that a newly granted item is equipped in the same
        // pass. If two stored items share a type, the later one in the catalogue wins.
        if (Registry::IsEquippeddAccessory(item.UniqueName)) EquipShopItem(item, false);
    }
    for (const CategorySubTab& tab : ShopInventory.SubTabs) m_ShopSubTabs[tab.TabType] = &tab;
}

// Holds one item per type, replacing the previous one. The item's address is kept, so pass the
// catalogue's own entry and not a copy. Nothing is stored here: call
// SaveCurrentlyEquippedItemsToRegistry to make the choice last.
void GameManager::EquipShopItem(const ShopItem& shopItem, bool shopMode) {
    m_EquippedItems.erase(shopItem.ItemType);
    if (ShopManager* shop = ShopManager::Instance(); shop && shop->Dummy) {
        // The old preview goes even outside shop mode; only shop mode builds a new one. An item
        // with no prefab, or one whose template does not load, leaves the stand empty but is still
        // equipped.
        for (Engine::Object* child : shop->Dummy->Children()) GetScene().DestroyImmediate(*child);
        if (shopMode && !shopItem.PreviewPrefab.empty()) {
            auto* resources = GetApp().FindModule<Engine::Resources>();
            if (const auto model =
                    resources ? resources->LoadTemplate(shopItem.PreviewPrefab) : nullptr)
                Engine::Instantiate(GetScene(), *model, *shop->Dummy);
        }
    }
    m_EquippedItems[shopItem.ItemType] = &shopItem;
}

void GameManager::EquipShopItem(std::string_view uniqueName, bool shopMode) {
    if (const ShopItem* item = GetShopItem(uniqueName)) EquipShopItem(*item, shopMode);
}

const ShopItem* GameManager::GetShopItem(std::string_view uniqueName) const {
    const auto it = m_ShopItems.find(std::string(uniqueName));
    return it == m_ShopItems.end() ? nullptr : it->second;
}

// The stored list is cleared first, so names that are no longer equipped drop out. Entries are
// matched by address: of two sniper skins in the catalogue, only the one m_EquippedItems points to
// is written.
void GameManager::SaveCurrentlyEquippedItemsToRegistry() {
    Registry::ClearEquippedAccessories();
    // In catalogue order, so that the stored list does not depend on hashing.
    for (const ShopItem& item : ShopInventory.Items)
        if (const auto it = m_EquippedItems.find(item.ItemType);
            it != m_EquippedItems.end() && it->second == &item)
            Registry::AddToEquippedAccessories(item.UniqueName);
    Registry::Save();
}

const ShopItem* GameManager::GetEquippedShopItemByType(ShopItemType itemType) const {
    const auto it = m_EquippedItems.find(itemType);
    return it == m_EquippedItems.end() ? nullptr : it->second;
}

// Several types of one category can be equipped at once; the first in the order given by
// GetItemTypesByCategory is returned and the others are ignored.
const ShopItem* GameManager::GetEquippedShopItemByCategory(ShopItemCategory category) const {
    for (ShopItemType type : ShopItem::GetItemTypesByCategory(category))
        if (const ShopItem* item = GetEquippedShopItemByType(type)) return item;
    return nullptr;
}

const CategorySubTab* GameManager::GetShopSubTab(ShopItemType itemType) const {
    // A gun's tab stays hidden until the gun has a positive unlock level. The -1 for an absent
    // player or gun fails the same test. Types that belong to no gun go straight to the lookup.
    if (GetGunTypeFromShopItem(itemType) && GetUnlockLevel(itemType) <= 0) return nullptr;
    const auto it = m_ShopSubTabs.find(itemType);
    return it == m_ShopSubTabs.end() ? nullptr : it->second;
}

// A weapon type and its crosshair type give the same level, as both lead to the same gun. The
// result is -1 when the type belongs to no gun, or when the player or the gun is absent.
int32_t GameManager::GetUnlockLevel(ShopItemType itemType) const {
    const std::optional<GunType> gunType = GetGunTypeFromShopItem(itemType);
    const Gun* gun = gunType && Player ? Player->GetGun(*gunType) : nullptr;
    return gun ? gun->UnlockLevel : -1;
}

ShopItemType GameManager::GetShopItemFromGunType(GunType gunType) {
    const GunItems* gun = FindGun(gunType);
    if (!gun) throw std::invalid_argument("Gun type is undefined");
    return gun->Weapon;
}

ShopItemType GameManager::ConvertGunTypeToShop(GunType gunType, bool crosshair) {
    const GunItems* gun = FindGun(gunType);
    if (!gun) return ShopItemType::WeaponSniper;
    return crosshair ? gun->Crosshair : gun->Weapon;
}

std::optional<GunType> GameManager::GetGunTypeFromShopItem(ShopItemType shopItem) {
    for (const GunItems& gun : GunItemTable)
        if (gun.Weapon == shopItem || gun.Crosshair == shopItem) return gun.Gun;
    return std::nullopt;
}

// Collects each character type once, in order of first appearance, from level 1 up to and
// including the current level. With current level 5 and 100 metas, last is 5 and indexes 0 to 4
// are read.
std::vector<ShopItemType> GameManager::GetAvailableCharacters() const {
    std::vector<ShopItemType> characters;
    const auto add = [&](bool present, ShopItemType type) {
        if (present && std::ranges::find(characters, type) == characters.end())
            characters.push_back(type);
    };
    const auto& metas = LevelInfo.LevelMetas;
    // A negative level number is raised to 0 before the cast; as an unsigned value it would be
    // huge and let in every level.
    const auto last = std::min<std::size_t>(
        metas.size(), static_cast<std::size_t>(std::max(Registry::CurrentLevelNo(), 0)));
    for (std::size_t i = 0; i < last; ++i) {
        const LevelMeta& meta = metas[i];
        add(meta.HostageCount > 0, ShopItemType::CharacterHostage);
        add(meta.ZombieBasicCount > 0, ShopItemType::CharacterZombieBasic);
        add(meta.ZombieBaseballCount > 0, ShopItemType::CharacterZombieBaseball);
        add(meta.ZombieAmericanFootballCount > 0, ShopItemType::CharacterZombieAmerican);
        add(meta.ZombieBossCount > 0, ShopItemType::CharacterZombieBoss);
        add(meta.ZombieBomberCount > 0, ShopItemType::CharacterZombieBomber);
    }
    return characters;
}

// Draws a random item the player does not own yet, limited to characters already met and guns
// available. The draw also grants, equips and saves the item, so call it once per gift. With no
// candidate it returns nullptr and m_LastReceivedGift keeps the earlier gift.
const ShopItem* GameManager::GetGiftBoxItem() {
    const std::vector<ShopItemType> characters = GetAvailableCharacters();
    const std::vector<GunType> guns =
        Player ? Player->GetAvailableGunTypes() : std::vector<GunType>{};
    const auto gunItem = [&](ShopItemType type, bool crosshair) {
        return std::ranges::any_of(
            guns, [&](GunType gun) { return ConvertGunTypeToShop(gun, crosshair) == type; });
    };
    std::vector<const ShopItem*> candidates;
    for (const ShopItem& item : ShopInventory.Items) {
        if (Registry::IsOwnedAccessory(item.UniqueName)) continue;
        bool giftable = false;
        switch (item.Category()) {
            case ShopItemCategory::Character:
                giftable = std::ranges::find(characters, item.ItemType) != characters.end();
                break;
            case ShopItemCategory::Weapon:
                giftable = gunItem(item.ItemType, false);
                break;
            case ShopItemCategory::Crosshair:
                giftable = gunItem(item.ItemType, true);
                break;
        }
        if (giftable) candidates.push_back(&item);
    }
    Extensions::Shuffle(candidates, GetApp().GetRandom());
    if (candidates.empty()) return nullptr;
    const ShopItem* gift = candidates.front();
    m_LastReceivedGift = gift;
    Registry::AddToOwnedAccessories(gift->UniqueName);
    EquipShopItem(gift->UniqueName, false);
    // Comes last, because the Registry::Save inside it then follows both the new ownership and the
    // new equipment.
    SaveCurrentlyEquippedItemsToRegistry();
    return gift;
}

// The price grows with each item gained beyond the initial ones. With a base of 500, an increase
// of 100, 3 initial items and 5 owned, it is 500 + 100 * (5 - 3) = 700. Without an increase in the
// economy data the base price applies unchanged.
int32_t GameManager::GetUnlockRandomPrice() const {
    const auto& economy = Config::Instance().GetEconomyData();
    if (!economy || !economy->UnlockRandomPriceIncrease) return UnlockRandomPrice;
    // Stored names the catalogue no longer has stay stored but are not counted.
    const auto owned = static_cast<int64_t>(std::ranges::count_if(
        Registry::OwnedAccessories(), [&](const std::string& name) { return GetShopItem(name); }));
    // Computed in 64 bits so that the product cannot overflow before the clamp. The difference is
    // negative when fewer items are owned than were initially given, hence the lower bound of 0.
    const int64_t price = static_cast<int64_t>(UnlockRandomPrice) +
                          static_cast<int64_t>(*economy->UnlockRandomPriceIncrease) *
                              (owned - m_InitiallyOwnedShopItemCount);
    return static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX));
}

bool GameManager::CoinEnoughToUnlock() const {
    // Holding exactly the price is enough.
    return Registry::CoinCount() >= GetUnlockRandomPrice();
}

}  // namespace Brisklet
