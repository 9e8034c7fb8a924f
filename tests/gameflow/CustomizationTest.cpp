// Equipped skins on a level: zombies of a kind cycle through their item's
// materials in level order, hostages through two lists by visual variant,
// each part takes the skin's own shade of it, and the shop's closing dresses
// a level in play but not the one behind the main menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Trace.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/ShopManager.h"

using namespace Brisklet;
using namespace GameTest;

namespace {

// Builds a character with the given component and two rendered children. Body comes before Shirt,
// and Looks relies on that order when it reads the renderers by index.
nlohmann::json Character(const std::string& name, const nlohmann::json& component) {
    return {
        {"name", name},
        {"components", {component}},
        {"children",
         {{{"name", "Body"}, {"components", {{{"type", "MeshRenderer"}, {"Material", "Skin"}}}}},
          {{"name", "Shirt"},
           {"components", {{{"type", "MeshRenderer"}, {"Material", "Shirt"}}}}}}}};
}

// The fixture prepares everything before a test calls Start, which writes the scene and the
// inventory to disk. A test can therefore still change these members first, but changes made after
// Start have no effect on the running game.
class CustomizationTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Only A has a shade of its own for shirts. A character wearing A therefore shows
        // A/A.Shirt, while one wearing B falls back to B on both parts.
        Write("Materials.json", R"({"Skin": {}, "Shirt": {}, "A": {}, "A.Shirt": {}, "B": {},
                                    "C": {}, "D": {}, "E": {}})");
        sceneExtras.push_back(
            {{"name", "Customization"}, {"components", {{{"type", "CustomizationManager"}}}}});
        sceneExtras.push_back({{"name", "Shop"}, {"components", {{{"type", "ShopManager"}}}}});
        // BasicAB and Hostages are owned from the start, so they dress the level without any
        // purchase. BasicE is not, and the shop tests switch to it. The hostage item has lists of
        // different lengths, one entry against two, which makes the choice of index visible.
        shopInventory = {{"Items",
                          {{{"UniqueName", "BasicAB"},
                            {"ItemType", "CharacterZombieBasic"},
                            {"InitiallyOwned", true},
                            {"Materials", {"A", "B"}}},
                           {{"UniqueName", "BasicE"},
                            {"ItemType", "CharacterZombieBasic"},
                            {"Materials", {"E"}}},
                           {{"UniqueName", "Hostages"},
                            {"ItemType", "CharacterHostage"},
                            {"InitiallyOwned", true},
                            {"Materials", {"A"}},
                            {"Materials2", {"C", "D"}}}}},
                         {"SubTabs", nlohmann::json::array()}};
        // Basic zombies with a boss and a baseball zombie between them; hostages of
        // visual variants 0, 1, 0.
        nlohmann::json children = nlohmann::json::array();
        // The other kinds stand between the basic zombies so that a counter shared by all kinds
        // would give a different sequence than one kept for each kind.
        const char* kinds[] = {"Basic", "Boss", "Basic", "Basic", "Baseball", "Basic", "Basic"};
        for (std::size_t i = 0; i < std::size(kinds); ++i)
            children.push_back(
                Character("Z" + std::to_string(i), {{"type", "Zombie"}, {"ZombieType", kinds[i]}}));
        for (int i = 0; i < 3; ++i)
            children.push_back(Character("H" + std::to_string(i),
                                         {{"type", "Hostage"}, {"VisualVariant", i % 2}}));
        // Both levels get the same characters. Writing the files directly replaces WriteLevel,
        // whose zombies and hostages have no renderers.
        for (int n = 1; n <= 2; ++n)
            Write("Levels/Level00" + std::to_string(n) + ".json",
                  nlohmann::json{
                      {"name", "Level"},
                      {"components", {{{"type", "Level"}, {"IsNavigationEnabled", false}}}},
                      {"children", children}}
                      .dump());
        // A count of 0 writes no template files, so the two levels written above stay as they are.
        WriteLevelSet("Levels", 0);
        // A non-empty catalogue text is written as it stands in place of the generated one. Its
        // counts match the children above: five basic zombies, one boss, one baseball zombie and
        // three hostages.
        catalogueText =
            R"({"LevelCount": 2, "LastUpdated": 0, "LevelSets": [{"Name": "Levels", "Count": 2}],
            "LevelMetas": [
              {"HostageCount": 3, "ZombieBasicCount": 5, "ZombieAmericanFootballCount": 0, "ZombieBaseballCount": 1, "ZombieBossCount": 1, "ZombieBomberCount": 0},
              {"HostageCount": 3, "ZombieBasicCount": 5, "ZombieAmericanFootballCount": 0, "ZombieBaseballCount": 1, "ZombieBossCount": 1, "ZombieBomberCount": 0}]})";
    }

    // Each character's body and shirt materials, "body/shirt", in level order.
    template <class Handles>
    std::vector<std::string> Looks(const Handles& characters) {
        std::vector<std::string> looks;
        for (const auto& character : characters) {
            // The template keyword is needed because the character's type depends on Handles.
            const auto renderers =
                character->GetObject().template GetComponentsInChildren<Engine::MeshRenderer>();
            // at() throws when a character has fewer than two renderers, so a broken template
            // fails the test instead of reading past the end.
            looks.push_back(renderers.at(0)->Material + "/" + renderers.at(1)->Material);
        }
        return looks;
    }
    // Counts how often skins were applied to a level, which tells a second dressing from one that
    // merely left the same look.
    uint64_t Applications() { return app->GetTrace().Count("SkinsApplied"); }
};

TEST_F(CustomizationTest, ALevelIsDressedWhenItIsCreated) {
    Start();
    Step(3);
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(Looks(CurrentLevel()->Zombies),
              (std::vector<std::string>{"A/A.Shirt", "Skin/Shirt", "B/B", "A/A.Shirt", "Skin/Shirt",
                                        "B/B", "A/A.Shirt"}))
        << "basic zombies cycle A, B, A, B, A; the boss and the baseball zombie keep their look";
    // The counter runs 0, 1, 2. Hostage 0 takes Materials[0], which is A. Hostage 1 has variant 1
    // and takes Materials2[1], which is D. Hostage 2 is back in the first list, whose single entry
    // is A again.
    EXPECT_EQ(Looks(CurrentLevel()->Hostages),
              (std::vector<std::string>{"A/A.Shirt", "D/D", "A/A.Shirt"}))
        << "one counter over both lists: variant 1 takes the second entry of Materials2";
    EXPECT_EQ(Applications(), 1u);
}

TEST_F(CustomizationTest, ClosingTheShopDressesALevelInPlayAtOnce) {
    Start();
    Step(3);
    Game().ProgressGame();
    Step(2);
    ShopManager& shop = *ShopManager::Instance();
    shop.Init();
    shop.SetEquippedItem("BasicE", ShopItemType::CharacterZombieBasic);
    Registry::AddToOwnedAccessories("BasicE");
    shop.Save();
    Game().EquipShopItem("BasicE", true);
    shop.Unload();
    // One application from the creation of the level and one from closing the shop. No frame runs
    // after Unload, so the new skin must be in place when it returns.
    EXPECT_EQ(Applications(), 2u);
    EXPECT_EQ(Looks(CurrentLevel()->Zombies).front(), "E/E");
}

TEST_F(CustomizationTest, ClosingTheShopInTheMainMenuWaitsForThePlay) {
    Start();
    Step(3);
    ShopManager& shop = *ShopManager::Instance();
    shop.Init();
    Game().EquipShopItem("BasicE", true);
    shop.Unload();
    // The count is still the one from creation, although BasicE has been equipped and the shop
    // closed.
    EXPECT_EQ(Applications(), 1u) << "nothing is applied in the main menu";
    EXPECT_EQ(Looks(CurrentLevel()->Zombies).front(), "A/A.Shirt");
    Game().ProgressGame();
    Step(2);
    EXPECT_EQ(Applications(), 2u);
    EXPECT_EQ(Looks(CurrentLevel()->Zombies).front(), "E/E")
        << "the played level shows the new skin";
}

TEST_F(CustomizationTest, WithNothingEquippedTheAuthoredLookStays) {
    // Emptied before Start, which writes the inventory file from this member.
    shopInventory["Items"] = nlohmann::json::array();
    Start();
    Step(3);
    EXPECT_EQ(Looks(CurrentLevel()->Zombies).front(), "Skin/Shirt");
    EXPECT_EQ(Looks(CurrentLevel()->Hostages).back(), "Skin/Shirt");
}

}  // namespace
