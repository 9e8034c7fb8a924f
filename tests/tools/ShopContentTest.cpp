// The shop's generated content: committed as the tool makes it, read by the
// game without a problem, and as wide as the shop promises.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Materials.h"
#include "game/shop/ShopInventory.h"
#include "tests/support/ScratchFolder.h"

#ifdef BRISKLET_HAS_SPRITES
#include "ShopGen.h"
#endif

namespace {

namespace fs = std::filesystem;
using Brisklet::ShopItemCategory;
using Brisklet::ShopItemType;

const fs::path Content = fs::path(BRISKLET_SOURCE_DIR) / "content";

// A file that is absent or broken makes the parse throw, so the test fails there and does not go
// on with empty content.
nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

#ifdef BRISKLET_HAS_SPRITES

TEST(ShopContentTest, TheCommittedShopContentIsWhatTheToolMakes) {
    EXPECT_EQ(ShopTool::StaleShopContent(Content), std::vector<std::string>{});
}

TEST(ShopContentTest, AnEditedCatalogueOrThumbnailIsNamed) {
    TestSupport::ScratchFolder folder;
    fs::copy(Content, folder.Path(), fs::copy_options::recursive);
    // The added space leaves the JSON's values as they were, so this file is named only if the
    // check compares its text and not what it parses to.
    std::ofstream(folder.Path() / "Shop/Inventory.json", std::ios::app) << " ";
    fs::copy_file(folder.Path() / "Sprites/Shop/SniperTiger.png",
                  folder.Path() / "Sprites/Shop/SniperGold.png",
                  fs::copy_options::overwrite_existing);
    // Vectors compare in order, so the catalogue has to be named before the thumbnail, and no
    // untouched file may appear.
    EXPECT_EQ(ShopTool::StaleShopContent(folder.Path()),
              (std::vector<std::string>{"Shop/Inventory.json", "Sprites/Shop/SniperGold.png"}));
}

#endif

TEST(ShopContentTest, TheShippedCatalogueReadsCleanAndFillsEveryType) {
    Engine::Materials materials =
        Engine::Materials::FromJson(Read(Content / "Materials.json"), "Materials.json");
    // Merged before the inventory is read, because the lookup passed to FromJson asks this one
    // set: an item may name a material from either file.
    materials.Merge(
        Engine::Materials::FromJson(Read(Content / "Shop/Materials.json"), "Shop/Materials.json"));
    std::vector<std::string> problems;
    const auto inventory = Brisklet::ShopInventory::FromJson(
        Read(Content / "Shop/Inventory.json"), "Shop/Inventory.json",
        [&](std::string_view name) { return materials.Contains(name); }, problems);
    EXPECT_EQ(problems, std::vector<std::string>{});

    std::map<ShopItemType, int> counts;
    std::map<ShopItemType, int> owned;
    std::set<std::string> looks;
    for (const auto& item : inventory.Items) {
        ++counts[item.ItemType];
        owned[item.ItemType] += item.InitiallyOwned;
        EXPECT_TRUE(fs::exists(Content / "Sprites" / (item.Icon + ".png"))) << item.Icon;
        if (!item.PreviewPrefab.empty())
            EXPECT_TRUE(fs::exists(Content / (item.PreviewPrefab + ".json"))) << item.PreviewPrefab;
        if (item.Category() != ShopItemCategory::Crosshair)
            EXPECT_FALSE(item.Materials.empty()) << item.UniqueName << " changes nothing";
        // The first material stands for the item's look. Two skins that share it fall together in
        // the set and bring the total below the number expected at the end.
        if (!item.Materials.empty()) looks.insert(item.Materials.front());
    }
    // Goes through the full list of types and not the map's keys, so a type without items is met
    // too: counts[type] then gives 0 and fails the minimum.
    for (ShopItemType type : Brisklet::ShopItem::ItemTypeList()) {
        const bool crosshair =
            Brisklet::ShopItem::ItemTypeToCategory(type) == ShopItemCategory::Crosshair;
        EXPECT_GE(counts[type], crosshair ? 6 : 8) << Brisklet::ToString(type);
        EXPECT_EQ(owned[type], 1) << Brisklet::ToString(type) << " starts with one item";
    }
    // 54 gun looks and 54 character looks make 108. The number is exact, so a skin added to the
    // catalogue has to be added here as well.
    EXPECT_EQ(looks.size(), 6u * 9 + 6u * 9) << "every gun and character skin is a look of its own";
    EXPECT_EQ(inventory.SubTabs.size(), 18u);
}

}  // namespace
