#pragma once
// The authored shop catalogue (content/Shop/Inventory.json): the items in
// display order and the tabs' filter buttons.
//
//   {"Items": [{"UniqueName": "SniperTiger", "ItemType": "WeaponSniper",
//               "Icon": "Shop/SniperTiger", "Materials": ["SkinTiger"], ...}],
//    "SubTabs": [{"TabType": "WeaponSniper", "Icon": "...", "IconSelected": "..."}]}
//
// Reading keeps what it can: an item or sub-tab with a problem (a second use of
// a UniqueName, an unknown type, a material the material table lacks, a wrong
// value) is left out and its problem described with the file and the place.
// Only a file that is not an object with those two lists fails as a whole.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shop/ShopItem.h"

namespace Brisklet {

struct ShopInventory {
    std::vector<ShopItem> Items;
    std::vector<CategorySubTab> SubTabs;

    using MaterialCheck = std::function<bool(std::string_view)>;

    // Throws Engine::ContentError naming source when the document's shape is wrong;
    // problems of single entries go to problems, one message each.
    static ShopInventory FromJson(const nlohmann::json& json, std::string_view source,
                                  const MaterialCheck& materialExists,
                                  std::vector<std::string>& problems);
};

}  // namespace Brisklet
