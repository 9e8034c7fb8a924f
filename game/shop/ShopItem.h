#pragma once
// The shop's catalogue entries: what an item is for (its type and the type's
// category), how it looks in the shop and what it changes in a level. The
// types are registered with their categories once, in the order the shop
// lists them (not their numeric order).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace Brisklet {

// Also the index of the shop's tab, category panel and camera.
enum class ShopItemCategory : int32_t { Weapon = 0, Character = 1, Crosshair = 2 };

enum class ShopItemType : int32_t {
    WeaponSniper = 0,
    WeaponM4 = 1,
    WeaponMinigun = 2,
    WeaponRocket = 3,
    WeaponAirstrike = 4,
    CrosshairSniper = 5,
    CrosshairM4 = 6,
    CrosshairMinigun = 7,
    CrosshairRocket = 8,
    CrosshairAirstrike = 9,
    CharacterZombieBasic = 10,
    CharacterZombieAmerican = 11,
    CharacterZombieBaseball = 12,
    CharacterZombieBoss = 13,
    CharacterHostage = 14,
    CharacterZombieBomber = 15,
    WeaponShotgun = 16,
    CrosshairShotgun = 17
};

// Names as authored in content and written in traces and analytics.
const Engine::EnumNames& ShopItemTypeNames();
std::string ToString(ShopItemType type);
std::string ToString(ShopItemCategory category);

struct ShopItem {
    std::string UniqueName;
    // Sprite path of the shop thumbnail; of a crosshair item also the crosshair image.
    std::string Icon;
    ShopItemType ItemType = ShopItemType::WeaponSniper;
    bool InitiallyOwned = false;
    // Template path of the model on the showcase stand and in an opened chest.
    std::string PreviewPrefab;
    // Template path of a replacement model for a hostage item without materials.
    std::string Prefab;
    Engine::Color Color{1, 1, 1, 1};
    Engine::Vec2 CrosshairSize{0, 0};
    // Zombie items: cycled over the zombies of the kind; gun items: the first is the
    // gun's; the hostage item: cycled over hostages whose visual variant is not 1.
    std::vector<std::string> Materials;
    // The hostage item: cycled over hostages whose visual variant is 1.
    std::vector<std::string> Materials2;

    ShopItemCategory Category() const { return ItemTypeToCategory(ItemType); }

    // The registered category; an unregistered type is logged and counts as a weapon.
    static ShopItemCategory ItemTypeToCategory(ShopItemType itemType);
    // A new list of the category's types in registration order.
    static std::vector<ShopItemType> GetItemTypesByCategory(ShopItemCategory category);
    // Every type in registration order.
    static const std::vector<ShopItemType>& ItemTypeList();
};

// One filter button of a shop tab.
struct CategorySubTab {
    ShopItemType TabType = ShopItemType::WeaponSniper;
    std::string Icon;
    std::string IconSelected;
};

}  // namespace Brisklet
