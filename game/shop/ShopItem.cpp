/*
 * Ties item types to their categories and turns both into text. The registration table is built on
 * first use and not changed afterwards; category lookups read its map, while ordered lists come
 * from its vector. The name table is separate, and ToString searches it by value. A new type
 * therefore needs an entry in both tables: without the first it is logged and counts as a weapon,
 * without the second it prints as a number.
 */
#include "game/shop/ShopItem.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace Brisklet {

namespace {

// Two views of one registration: the map answers a type's category, the vector keeps the order of
// the Add calls. The map alone would lose that order because it sorts by enum value, putting
// CharacterZombieBasic (10) before CharacterHostage (14), which is registered first.
struct TypeTables {
    std::map<ShopItemType, ShopItemCategory> ItemTypes;
    std::vector<ShopItemType> ItemTypeList;

    void Add(ShopItemType itemType, ShopItemCategory category) {
        // For a type added twice, emplace would keep the first category while the list would hold
        // the type twice, so register each type once.
        ItemTypes.emplace(itemType, category);
        ItemTypeList.push_back(itemType);
    }
};

const TypeTables& Tables() {
    static const TypeTables tables = [] {
        using enum ShopItemType;
        TypeTables t;
        for (ShopItemType type :
             {WeaponSniper, WeaponM4, WeaponMinigun, WeaponRocket, WeaponAirstrike, WeaponShotgun})
            t.Add(type, ShopItemCategory::Weapon);
        for (ShopItemType type :
             {CharacterHostage, CharacterZombieBasic, CharacterZombieBaseball,
              CharacterZombieAmerican, CharacterZombieBoss, CharacterZombieBomber})
            t.Add(type, ShopItemCategory::Character);
        for (ShopItemType type : {CrosshairSniper, CrosshairM4, CrosshairMinigun, CrosshairRocket,
                                  CrosshairAirstrike, CrosshairShotgun})
            t.Add(type, ShopItemCategory::Crosshair);
        return t;
    }();
    return tables;
}

}  // namespace

// The numbers have to equal the ShopItemType values, because ToString compares them with the cast
// enum value.
const Engine::EnumNames& ShopItemTypeNames() {
    static const Engine::EnumNames names = {{"WeaponSniper", 0},
                                            {"WeaponM4", 1},
                                            {"WeaponMinigun", 2},
                                            {"WeaponRocket", 3},
                                            {"WeaponAirstrike", 4},
                                            {"CrosshairSniper", 5},
                                            {"CrosshairM4", 6},
                                            {"CrosshairMinigun", 7},
                                            {"CrosshairRocket", 8},
                                            {"CrosshairAirstrike", 9},
                                            {"CharacterZombieBasic", 10},
                                            {"CharacterZombieAmerican", 11},
                                            {"CharacterZombieBaseball", 12},
                                            {"CharacterZombieBoss", 13},
                                            {"CharacterHostage", 14},
                                            {"CharacterZombieBomber", 15},
                                            {"WeaponShotgun", 16},
                                            {"CrosshairShotgun", 17}};
    return names;
}

std::string ToString(ShopItemType type) {
    for (const auto& [name, value] : ShopItemTypeNames())
        if (value == static_cast<int64_t>(type)) return name;
    // A value without a name prints as its number, so 18 gives "18".
    return std::to_string(static_cast<int64_t>(type));
}

std::string ToString(ShopItemCategory category) {
    switch (category) {
        case ShopItemCategory::Weapon:
            return "Weapon";
        case ShopItemCategory::Character:
            return "Character";
        case ShopItemCategory::Crosshair:
            return "Crosshair";
    }
    // Reached by values outside the enum, such as a tab index of 3 cast to a category, which gives
    // "3".
    return std::to_string(static_cast<int32_t>(category));
}

ShopItemCategory ShopItem::ItemTypeToCategory(ShopItemType itemType) {
    const auto& types = Tables().ItemTypes;
    if (const auto it = types.find(itemType); it != types.end()) return it->second;
    Engine::Log::Error("Unknown ShopItemType:{} !!!", ToString(itemType));
    return ShopItemCategory::Weapon;
}

std::vector<ShopItemType> ShopItem::GetItemTypesByCategory(ShopItemCategory category) {
    std::vector<ShopItemType> types;
    // Walking the list keeps registration order: for Weapon, WeaponShotgun (16) comes sixth, after
    // WeaponAirstrike (4). The at() lookup finds each listed type because Add fills both
    // containers.
    for (ShopItemType type : Tables().ItemTypeList)
        if (Tables().ItemTypes.at(type) == category) types.push_back(type);
    return types;
}

const std::vector<ShopItemType>& ShopItem::ItemTypeList() {
    return Tables().ItemTypeList;
}

}  // namespace Brisklet
