// The level-progress marks the game flow builds from the catalogue, the gift
// and bonus settings and the guns' unlock levels.

#include <array>

#include <nlohmann/json.hpp>

#include "tests/gameflow/GameFixture.h"

namespace GameTest {
namespace {

using Brisklet::GameManager;
using T = Brisklet::LevelProgressType;

// Checks which mark the game puts on each node of the progress bar. A test describes a catalogue
// by numbers alone, delivers remote settings, starts the game and reads the marks back through
// windows of eleven nodes. Nodes count from 0 and levels from 1, so whatever first happens at
// level n is marked on node n - 1. Catalogue and remote values must be in place before the start.
class LevelProgressBuildTest : public GameFixture {
protected:
    void TearDown() override {
        // Both are statics, and a test here delivers a frequency of 0; putting back 5 keeps that
        // from reaching later tests.
        GameManager::GiftBoxStart = 5;
        GameManager::GiftBoxFrequency = 5;
        GameFixture::TearDown();
    }
    // A catalogue of `count` levels with the given zombie kinds first met at
    // the given levels, and a bonus set of `bonus` templates.
    void Catalogue(int count, int bonus, int baseballFrom, int bossFrom) {
        nlohmann::json metas = nlohmann::json::array();
        // A kind stays present from its first level on, so a mark on a later node would show that
        // the first meeting was not told apart. Passing 1000 keeps a kind out of these short
        // catalogues.
        for (int i = 1; i <= count; ++i)
            metas.push_back({{"HostageCount", 1},
                             {"ZombieBasicCount", 1},
                             {"ZombieAmericanFootballCount", 0},
                             {"ZombieBaseballCount", i >= baseballFrom ? 1 : 0},
                             {"ZombieBossCount", i >= bossFrom ? 1 : 0},
                             {"ZombieBomberCount", 0}});
        catalogueText = nlohmann::json{{"LevelCount", count},
                                       {"LastUpdated", 0},
                                       {"LevelSets",
                                        {{{"Name", "Levels"}, {"Count", count}},
                                         {{"Name", "SkarnDrivingLevels"}, {"Count", bonus}}}},
                                       {"LevelMetas", metas}}
                            .dump();
        WriteLevelSet("Levels", 1);
    }
    // The mark of node k, read from the window of level k + 1.
    T Node(int k) {
        // Windows overlap by one node: node 10 is entry 10 of the first and entry 0 of the second.
        // Asking for level k + 1 picks the window in which k sits at k % 10; node 13 is entry 3 in
        // the window of level 14.
        return Game().GetSubLevelProgress(k + 1).Levels[static_cast<std::size_t>(k % 10)];
    }
};

TEST_F(LevelProgressBuildTest, GiftsRunOnPastTheCatalogueAndGunsBeatThem) {
    Catalogue(100, 0, 1000, 1000);
    Start();
    // Guns of the fixture: sniper at 1 (node 0), minigun at 3 (node 2), M4 never.
    std::array<T, 11> first{};
    first[0] = T::GunSniper;
    first[2] = T::GunMinigun;
    first[5] = first[10] = T::GiftBox;
    EXPECT_EQ(Game().GetSubLevelProgress(4).Levels, first);

    const Brisklet::SubLevelProgressData beyond = Game().GetSubLevelProgress(103);
    EXPECT_EQ(beyond.CurrentIndex, 3);
    std::array<T, 11> gifts{};
    // Level 103 falls in the window of nodes 100 to 110, so the gifts at 100, 105 and 110 land on
    // these entries.
    gifts[0] = gifts[5] = gifts[10] = T::GiftBox;
    EXPECT_EQ(beyond.Levels, gifts);
}

TEST_F(LevelProgressBuildTest, BonusLevelsAreMarkedUpToTheirLastTemplate) {
    Catalogue(30, 3, 1000, 1000);
    remote.Deliver({{"bonusLevelStart", 10}, {"bonusLevelInterval", 5}});
    Start();
    for (int k = 0; k <= 40; ++k) {
        // Start 10 and interval 5 with three templates give 10, 15 and 20, where the car takes the
        // gift's place. Node 25 would need a fourth template and is a gift again.
        const bool car = k == 10 || k == 15 || k == 20;
        const bool gift = !car && k >= 5 && k % 5 == 0;
        const T expected = k == 0  ? T::GunSniper
                           : k == 2 ? T::GunMinigun
                           : car    ? T::CarLevel
                           : gift   ? T::GiftBox
                                    : T::None;
        EXPECT_EQ(Node(k), expected) << k;
    }
}

TEST_F(LevelProgressBuildTest, ABonusStartOfZeroNeverMarksTheFirstNode) {
    Catalogue(20, 4, 1000, 1000);
    // Both guns are set never to unlock; otherwise the sniper's mark on node 0 would hide whether
    // the bonus rule left it alone.
    remote.Deliver({{"bonusLevelStart", 0}, {"bonusLevelInterval", 3},
                    {"levelConfig", R"({"SniperUnlock": -1, "MinigunUnlock": -1})"}});
    Start();
    EXPECT_EQ(Node(0), T::None);
    EXPECT_EQ(Node(3), T::CarLevel);
    EXPECT_EQ(Node(9), T::CarLevel);
    // The four templates fall on 0, 3, 6 and 9. Node 0 gets no mark but still uses up the first
    // one.
    EXPECT_EQ(Node(12), T::None) << "past the last of four templates";
}

TEST_F(LevelProgressBuildTest, NewZombieKindsAreMarkedOnTheNodeBeforeTheirFirstLevel) {
    Catalogue(20, 0, 7, 4);
    Start();
    EXPECT_EQ(Node(6), T::ZombieBaseball);
    EXPECT_EQ(Node(3), T::ZombieBoss);
    for (int k : {7, 8, 4, 11}) EXPECT_NE(Node(k), T::ZombieBaseball) << "marked once: " << k;
}

TEST_F(LevelProgressBuildTest, AGiftFrequencyOfZeroMarksOnlyTheFirstChest) {
    Catalogue(20, 0, 1000, 1000);
    remote.Deliver({{"giftBoxFrequency", 0}});
    Start();
    EXPECT_EQ(Node(5), T::GiftBox);
    // Zero means no repetition, within the 20 levels and beyond them.
    for (int k : {6, 10, 15, 20, 25, 35}) EXPECT_EQ(Node(k), T::None) << k;
}

TEST_F(LevelProgressBuildTest, AGunUnlockingPastTheCatalogueShowsOnItsNode) {
    Catalogue(10, 0, 1000, 1000);
    // Level 14 gives node 13, and the fixture's unlock at level 3 no longer applies, which leaves
    // node 2 empty.
    remote.Deliver({{"levelConfig", R"({"MinigunUnlock": 14})"}});
    Start();
    EXPECT_EQ(Node(13), T::GunMinigun);
    EXPECT_EQ(Node(2), T::None);
    EXPECT_EQ(Node(15), T::GiftBox) << "the gift rule goes on around it";
}

}  // namespace
}  // namespace GameTest
