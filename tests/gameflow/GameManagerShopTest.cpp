// The shop bridge of the game flow over a small catalogue: what a fresh
// install owns, equipping, the gift draw, the unlock price, the conversions,
// and a catalogue or save file with mistakes in it.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/shop/ShopItem.h"

using namespace Brisklet;
using namespace GameTest;

namespace {

// Builds a small shop catalogue, starts the game over it and compares what the shop reports with
// what the registry stores. This helper makes one catalogue entry; the fixture collects nine of
// them, and a test may add more or deliver remote prices before the start, when the catalogue is
// read. After it, tests change ownership, coins or the level through Registry and ask the game
// again, so prices and available characters must follow the registry's present state. A second
// start over the same save shows what was really stored.
nlohmann::json Item(const std::string& name, const std::string& type, bool owned = false) {
    return {{"UniqueName", name},
            {"ItemType", type},
            {"InitiallyOwned", owned},
            {"Materials", {"SkinA"}}};
}

// Supplies the catalogue, materials and base price that the expected values below are worked out
// from. Changing an item here shifts the gift sets, the reported item indices and the equipped
// names in several tests.
class GameManagerShopTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A static outlives a single test, so it is set afresh each time; the expected prices
        // build on this 600.
        GameManager::UnlockRandomPrice = 600;
        // The items made by Item name SkinA. A material missing from this table would get its item
        // left out of the catalogue.
        Write("Materials.json", R"({"SkinA": {"Color": [1, 0, 0, 1]}, "SkinB": {}})");
        WriteLevelSet("Levels", 5);
        // Nine items at indices 0 to 8, two of them owned from the start. The minigun items and
        // the boss skin are there to be held back at level 1, and the M4 sub-tab to be dropped.
        shopInventory = {
            {"Items",
             {Item("SniperPlain", "WeaponSniper", true), Item("SniperTiger", "WeaponSniper"),
              Item("SniperNeon", "WeaponSniper"), Item("MinigunGold", "WeaponMinigun"),
              Item("CrossSniperRing", "CrosshairSniper"),
              Item("CrossMinigunDot", "CrosshairMinigun"),
              Item("BasicPlain", "CharacterZombieBasic", true),
              Item("BasicCamo", "CharacterZombieBasic"), Item("BossRed", "CharacterZombieBoss")}},
            {"SubTabs",
             {{{"TabType", "WeaponSniper"}},
              {{"TabType", "WeaponM4"}},
              {{"TabType", "CharacterZombieBasic"}}}}};
    }
    // The shop is set up when the scene starts, on the first frame.
    void StartShop() {
        Start();
        Step();
    }
    void StartShopAgain() {
        StartAgain();
        Step();
    }
    // Returned as a set, so comparisons ignore the order in which the items were gained.
    std::set<std::string> Owned() {
        const auto& names = Registry::OwnedAccessories();
        return {names.begin(), names.end()};
    }
    // Turns the null of a type with nothing equipped into "none", so that a failed comparison
    // prints readable names.
    std::string EquippedName(ShopItemType type) {
        const ShopItem* item = Game().GetEquippedShopItemByType(type);
        return item ? item->UniqueName : "none";
    }
};

TEST_F(GameManagerShopTest, AFreshInstallOwnsAndEquipsTheInitialItemsAtTheBasePrice) {
    remote.Deliver({{"economyConfig", R"({"UnlockRandomPriceIncrease": 100})"}});
    StartShop();
    EXPECT_EQ(Owned(), (std::set<std::string>{"SniperPlain", "BasicPlain"}));
    EXPECT_EQ(EquippedName(ShopItemType::WeaponSniper), "SniperPlain");
    EXPECT_EQ(EquippedName(ShopItemType::CharacterZombieBasic), "BasicPlain");
    EXPECT_EQ(EquippedName(ShopItemType::WeaponMinigun), "none");
    EXPECT_EQ(Game().InitiallyOwnedShopItemCount(), 2);
    // The two initial items do not count as gained: 600 + 0 * 100. The video's pay is half of
    // that, 300.
    EXPECT_EQ(Game().GetUnlockRandomPrice(), 600);
    EXPECT_EQ(Game().GetWatchAndRewardCoinPrice(), 300);
}

TEST_F(GameManagerShopTest, EveryItemGainedRaisesThePriceByTheIncrease) {
    remote.Deliver({{"economyConfig", R"({"UnlockRandomPriceIncrease": 100})"}});
    StartShop();
    ASSERT_NE(Game().GetGiftBoxItem(), nullptr);
    Registry::AddToOwnedAccessories("SniperNeon");
    ASSERT_NE(Game().GetGiftBoxItem(), nullptr);
    // Two gifts and one item added directly make three gained: 600 + 3 * 100 = 900. The item put
    // straight into the registry counts like a drawn one.
    EXPECT_EQ(Game().GetUnlockRandomPrice(), 900);
    EXPECT_EQ(Game().GetWatchAndRewardCoinPrice(), 450) << "the video pays half the price now";
}

TEST_F(GameManagerShopTest, TwoItemsBoughtWithAnIncreaseOf100Cost800Next) {
    remote.Deliver({{"economyConfig", R"({"UnlockRandomPriceIncrease": 100})"}});
    StartShop();
    Registry::AddToOwnedAccessories("SniperTiger");
    Registry::AddToOwnedAccessories("BasicCamo");
    EXPECT_EQ(Game().GetUnlockRandomPrice(), 800);
    // One coin short, then exactly the price: the comparison includes equality.
    Registry::SetCoinCount(799);
    EXPECT_FALSE(Game().CoinEnoughToUnlock());
    Registry::SetCoinCount(800);
    EXPECT_TRUE(Game().CoinEnoughToUnlock());
}

TEST_F(GameManagerShopTest, WithoutAnIncreaseThePriceStaysTheBase) {
    // The remote base price replaces the 600 from SetUp. With no economyConfig delivered, the item
    // gained below adds nothing to it.
    remote.Deliver({{"unlockRandomPrice", 450}});
    StartShop();
    Registry::AddToOwnedAccessories("SniperTiger");
    EXPECT_EQ(Game().GetUnlockRandomPrice(), 450);
}

TEST_F(GameManagerShopTest, GiftsComeOnlyFromUnlockedGunsAndCharactersMet) {
    // Level 1: the sniper is unlocked, the minigun not; basic zombies and
    // hostages are met, the boss never.
    StartShop();
    std::set<std::string> gifts;
    // The loop ends when the draw returns null, which relies on each gift becoming owned as it is
    // drawn.
    while (const ShopItem* gift = Game().GetGiftBoxItem()) {
        EXPECT_TRUE(gifts.insert(gift->UniqueName).second) << gift->UniqueName << " given twice";
        // Drawing has side effects beyond ownership: the gift is remembered as the last one
        // received and is equipped at once for its type.
        EXPECT_EQ(Game().LastReceivedGift(), gift);
        EXPECT_EQ(Game().GetEquippedShopItemByType(gift->ItemType), gift);
    }
    // Of the seven items not owned at first, MinigunGold, CrossMinigunDot and BossRed stay back. A
    // crosshair follows the unlocking of its gun.
    EXPECT_EQ(gifts,
              (std::set<std::string>{"SniperTiger", "SniperNeon", "CrossSniperRing", "BasicCamo"}));
    EXPECT_EQ(Game().GetGiftBoxItem(), nullptr) << "nothing is left to give";

    // The test does not call Registry::Save itself, yet the gifts have to be there after the
    // second start.
    StartShopAgain();
    for (const char* name : {"SniperTiger", "SniperNeon", "CrossSniperRing", "BasicCamo"})
        EXPECT_TRUE(Registry::IsOwnedAccessory(name)) << name << " is saved";
}

TEST_F(GameManagerShopTest, EquippingASecondItemOfATypeReplacesTheFirst) {
    StartShop();
    // SniperTiger is not owned at this point; equipping goes by catalogue name alone. The unknown
    // name after it changes nothing.
    Game().EquipShopItem("SniperTiger", false);
    Game().EquipShopItem("NoSuchItem", false);
    EXPECT_EQ(EquippedName(ShopItemType::WeaponSniper), "SniperTiger");
    EXPECT_EQ(EquippedName(ShopItemType::CharacterZombieBasic), "BasicPlain");
    Game().SaveCurrentlyEquippedItemsToRegistry();
    // Compared as a vector, so the order counts too, and SniperPlain must be gone from the stored
    // list.
    EXPECT_EQ(Registry::EquippedAccessories(),
              (std::vector<std::string>{"SniperTiger", "BasicPlain"}));
}

TEST_F(GameManagerShopTest, OwnedNamesTheCatalogueLacksStayStoredButCountForNothing) {
    remote.Deliver({{"economyConfig", R"({"UnlockRandomPriceIncrease": 100})"}});
    StartShop();
    Registry::AddToOwnedAccessories("RetiredSkin");
    Registry::AddToEquippedAccessories("RetiredSkin");
    // Writes the two additions out, so that the second start meets them as a save from an earlier
    // catalogue would hold them.
    Registry::Save();
    StartShopAgain();
    // Three names are owned but only two are in the catalogue, and both of those are initial
    // items, so nothing is added to the base.
    EXPECT_EQ(Game().GetUnlockRandomPrice(), 600);
    EXPECT_EQ(Game().GetShopItem("RetiredSkin"), nullptr);
    EXPECT_TRUE(Registry::IsOwnedAccessory("RetiredSkin")) << "a later catalogue may bring it back";
}

TEST_F(GameManagerShopTest, SubTabsOfGunsThatNeverUnlockAreDropped) {
    StartShop();
    ASSERT_NE(Game().GetShopSubTab(ShopItemType::WeaponSniper), nullptr);
    EXPECT_EQ(Game().GetShopSubTab(ShopItemType::WeaponM4), nullptr) << "the M4 unlocks at -1";
    ASSERT_NE(Game().GetShopSubTab(ShopItemType::CharacterZombieBasic), nullptr);
    EXPECT_EQ(Game().GetShopSubTab(ShopItemType::CharacterZombieBoss), nullptr) << "no sub-tab";
    // A crosshair reports its gun's unlock level. A character type has none and gives -1, the same
    // value as a gun that never unlocks.
    EXPECT_EQ(Game().GetUnlockLevel(ShopItemType::CrosshairMinigun), 3);
    EXPECT_EQ(Game().GetUnlockLevel(ShopItemType::CharacterHostage), -1);
}

TEST_F(GameManagerShopTest, CharactersMetFollowTheLevelsPlayedSoFar) {
    // Set before the start, replacing the fixture's catalogue. Level 2 has no basic zombies and
    // level 3 no hostages, which shows that kinds met earlier stay in the list.
    catalogueText =
        R"({"LevelCount": 3, "LastUpdated": 0, "LevelSets": [{"Name": "Levels", "Count": 3}],
        "LevelMetas": [
          {"HostageCount": 1, "ZombieBasicCount": 2, "ZombieAmericanFootballCount": 0, "ZombieBaseballCount": 0, "ZombieBossCount": 0, "ZombieBomberCount": 0},
          {"HostageCount": 1, "ZombieBasicCount": 0, "ZombieAmericanFootballCount": 1, "ZombieBaseballCount": 1, "ZombieBossCount": 0, "ZombieBomberCount": 0},
          {"HostageCount": 0, "ZombieBasicCount": 0, "ZombieAmericanFootballCount": 0, "ZombieBaseballCount": 0, "ZombieBossCount": 1, "ZombieBomberCount": 1}]})";
    using enum ShopItemType;
    // Level 9 lies past the three metas and simply counts them all. The expected order is that of
    // the item types, not of the JSON: baseball comes before American although the metas list
    // football first.
    const std::vector<std::pair<int, std::vector<ShopItemType>>> cases = {
        {1, {CharacterHostage, CharacterZombieBasic}},
        {2,
         {CharacterHostage, CharacterZombieBasic, CharacterZombieBaseball,
          CharacterZombieAmerican}},
        {9,
         {CharacterHostage, CharacterZombieBasic, CharacterZombieBaseball, CharacterZombieAmerican,
          CharacterZombieBoss, CharacterZombieBomber}}};
    StartShop();
    for (const auto& [level, expected] : cases) {
        // The level changes without a restart, so the list must be worked out from the registry on
        // each call.
        Registry::SetCurrentLevelNo(level);
        EXPECT_EQ(Game().GetAvailableCharacters(), expected) << "at level " << level;
    }
}

TEST_F(GameManagerShopTest, GunKindsAndItemTypesConvertBothWays) {
    using enum ShopItemType;
    const std::vector<std::tuple<GunType, ShopItemType, ShopItemType>> cases = {
        {GunType::Sniper, WeaponSniper, CrosshairSniper},
        {GunType::Minigun, WeaponMinigun, CrosshairMinigun},
        {GunType::RocketLauncher, WeaponRocket, CrosshairRocket},
        {GunType::M4, WeaponM4, CrosshairM4},
        {GunType::AirStrike, WeaponAirstrike, CrosshairAirstrike},
        {GunType::Shotgun, WeaponShotgun, CrosshairShotgun}};
    for (const auto& [gun, weapon, crosshair] : cases) {
        EXPECT_EQ(GameManager::GetShopItemFromGunType(gun), weapon);
        EXPECT_EQ(GameManager::ConvertGunTypeToShop(gun, false), weapon);
        EXPECT_EQ(GameManager::ConvertGunTypeToShop(gun, true), crosshair);
        EXPECT_EQ(GameManager::GetGunTypeFromShopItem(weapon), gun);
        EXPECT_EQ(GameManager::GetGunTypeFromShopItem(crosshair), gun);
    }
    // None of the six kinds in the table. The two conversions treat it differently:
    // ConvertGunTypeToShop falls back to WeaponSniper even when a crosshair is asked for, while
    // GetShopItemFromGunType throws.
    const auto undefined = static_cast<GunType>(6);
    EXPECT_EQ(GameManager::ConvertGunTypeToShop(undefined, true), WeaponSniper);
    // The inner catch checks the message and throws again; without that, EXPECT_THROW would see no
    // exception and fail.
    EXPECT_THROW(
        {
            try {
                GameManager::GetShopItemFromGunType(undefined);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Gun type is undefined");
                throw;
            }
        },
        std::invalid_argument);
    // Characters have no gun, and neither has a value outside the item types; both give an empty
    // optional instead of throwing.
    for (ShopItemType none :
         {CharacterHostage, CharacterZombieBomber, static_cast<ShopItemType>(18)})
        EXPECT_FALSE(GameManager::GetGunTypeFromShopItem(none).has_value());
}

TEST_F(GameManagerShopTest, ABadCatalogueEntryIsReportedWithItsPlaceAndLeftOut) {
    // The catalogue holds indices 0 to 8, so the three bad entries become Items[9] to Items[11],
    // the places named in the messages.
    shopInventory["Items"].push_back(Item("SniperTiger", "WeaponSniper"));
    shopInventory["Items"].push_back(Item("Flying", "WeaponLaser"));
    shopInventory["Items"].push_back(
        {{"UniqueName", "Ghost"}, {"ItemType", "CharacterHostage"}, {"Materials2", {"SkinGone"}}});
    // Capturing has to begin before the start, because the catalogue is checked while the shop is
    // set up.
    Engine::Log::Capture log;
    StartShop();
    EXPECT_TRUE(log.Contains(
        "Shop/Inventory.json: Items[9]: UniqueName \"SniperTiger\" is used by an earlier item"));
    EXPECT_TRUE(log.Contains(
        "Shop/Inventory.json: Items[10]: ItemType: unknown item type \"WeaponLaser\""));
    EXPECT_TRUE(
        log.Contains("Shop/Inventory.json: Items[11]: Materials2: material \"SkinGone\" is not in "
                     "Materials.json"));
    // Of the two entries named SniperTiger the earlier one is kept.
    EXPECT_EQ(Game().ShopInventory.Items.size(), 9u) << "the good entries stay";
    EXPECT_EQ(Game().GetShopItem("Ghost"), nullptr);
}

// Needs no fixture, as these lookups are static and work without a running game.
TEST(ShopItemTypes, ACategoryListsItsTypesInRegistrationOrder) {
    using enum ShopItemType;
    EXPECT_EQ(ShopItem::GetItemTypesByCategory(ShopItemCategory::Character),
              (std::vector<ShopItemType>{CharacterHostage, CharacterZombieBasic,
                                         CharacterZombieBaseball, CharacterZombieAmerican,
                                         CharacterZombieBoss, CharacterZombieBomber}));
    EXPECT_EQ(ShopItem::GetItemTypesByCategory(ShopItemCategory::Weapon),
              (std::vector<ShopItemType>{WeaponSniper, WeaponM4, WeaponMinigun, WeaponRocket,
                                         WeaponAirstrike, WeaponShotgun}));
    Engine::Log::Capture log;
    // An unknown value is logged with its number and treated as a weapon, so callers still get a
    // usable category.
    EXPECT_EQ(ShopItem::ItemTypeToCategory(static_cast<ShopItemType>(40)),
              ShopItemCategory::Weapon);
    EXPECT_TRUE(log.Contains("Unknown ShopItemType:40 !!!"));
}

}  // namespace
