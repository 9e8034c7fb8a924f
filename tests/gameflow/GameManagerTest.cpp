// The game flow over small content: states, level lists, recurring and bonus
// levels, coins and what persists.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

using namespace Brisklet;
using namespace GameTest;

namespace {

class GameManagerTest : public GameFixture {
protected:
    // Records each state raised from this call on. The subscription is kept in a member so that it
    // outlasts the call; read the result from states.
    std::vector<GameState> RecordStates() {
        m_States = Game().GameStateChanged.Subscribe([this](GameState s) { states.push_back(s); });
        return {};
    }
    // The two steps let the level load behind the menu before the game is told to go on.
    void Play() {
        Step(2);
        Game().ProgressGame();
        Step();
    }
    // Kills every zombie and waits out the delayed completion.
    void Pass() {
        // Needs a level being played. The completion is delayed, so the 66 frames that follow are
        // part of passing.
        KillZombies();
        StepSeconds(1.1);
    }

    std::vector<GameState> states;

private:
    Engine::Subscription m_States;
};

TEST_F(GameManagerTest, AnEmptyStoreStartsAtLevelOneBehindTheMainMenu) {
    WriteLevelSet("Levels", 3);
    Start();
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);
    // Loading the scene does not load a level yet; that takes the steps below, and the menu stays
    // up meanwhile.
    EXPECT_EQ(CurrentLevel(), nullptr);
    Step(3);
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level001");
    EXPECT_EQ(Registry::CurrentLevelNo(), 1);

    // Kept as a plain pointer to check identity: a reloaded copy would have the same name but be
    // another object.
    Level* loaded = CurrentLevel();
    Game().ProgressGame();
    Step(2);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(CurrentLevel(), loaded) << "the start button plays the level already loaded";
}

TEST_F(GameManagerTest, PassingAndContinuingLoadsTheNextLevelAndSavesItsNumber) {
    WriteLevelSet("Levels", 3);
    Start();
    Play();
    Pass();
    EXPECT_EQ(Game().GameState(), GameState::LevelPassed);
    // The number moves on as soon as the level is passed, before the player continues. As
    // StartAgain saves nothing, finding level 2 afterwards shows that the game wrote it to disk
    // itself.
    EXPECT_EQ(Registry::CurrentLevelNo(), 2);
    Game().ProgressGame();
    Step(2);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level002");

    StartAgain();
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level002");
}

TEST_F(GameManagerTest, AGoToThatIsNotFollowedByASaveIsLost) {
    WriteLevelSet("Levels", 5);
    Start();
    Step(2);
    // Changes the registry in memory, where the next check finds 2, but not the save file, so the
    // new run is back at 1.
    Game().GoTo(2, -1, true);
    Step(2);
    EXPECT_EQ(Registry::CurrentLevelNo(), 2);
    StartAgain();
    EXPECT_EQ(Registry::CurrentLevelNo(), 1);
}

TEST_F(GameManagerTest, GameOverAndRestartReplayTheSameLevel) {
    WriteLevelSet("Levels", 3);
    Start();
    Play();
    // A handle, unlike a plain pointer, can be tested after its level has been destroyed.
    const Engine::Handle<Level> first = CurrentLevel();
    RecordStates();
    KillHostages();
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
    EXPECT_EQ(Game().LastGameOverReason, GameOverReason::HostageDead);
    Game().ProgressGame();
    // Loading is entered inside ProgressGame, with no frame in between; Playing follows once the
    // new copy is there.
    EXPECT_EQ(Game().GameState(), GameState::Loading);
    Step(3);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level001");
    EXPECT_FALSE(first) << "a fresh copy of the level";
    EXPECT_EQ(states, (std::vector{GameState::GameOver, GameState::Loading, GameState::Playing}));
}

TEST_F(GameManagerTest, GameOverTwiceInOneFrameChangesTheStateOnce) {
    WriteLevelSet("Levels", 1);
    Start();
    Play();
    RecordStates();
    Game().GameOver(GameOverReason::HostageDead);
    // The second call is ignored entirely: it raises no event and leaves the first reason in
    // place.
    Game().GameOver(GameOverReason::ZombiesReachedShelter);
    EXPECT_EQ(states, std::vector{GameState::GameOver});
    EXPECT_EQ(Game().LastGameOverReason, GameOverReason::HostageDead);
}

TEST_F(GameManagerTest, EveryStateAssignmentRaisesTheEventEvenForTheSameState) {
    WriteLevelSet("Levels", 1);
    Start();
    RecordStates();
    // SetGameState does not compare with the current state, unlike GameOver, so subscribers have
    // to cope with the same state arriving twice.
    Game().SetGameState(GameState::MainMenu);
    Game().SetGameState(GameState::MainMenu);
    EXPECT_EQ(states.size(), 2u);
}

TEST_F(GameManagerTest, RestartReloadsTheLevelAtOnceAndPlaysIt) {
    WriteLevelSet("Levels", 2);
    Start();
    Step(2);
    const Engine::Handle<Level> first = CurrentLevel();
    // Called from the main menu, yet it ends in Playing, so a restart also starts the game.
    Game().Restart();
    EXPECT_FALSE(first) << "the old level is destroyed at once";
    EXPECT_EQ(CurrentLevel(), nullptr);
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level001");
    EXPECT_EQ(Game().GameState(), GameState::Playing);
}

TEST_F(GameManagerTest, CoinChangesThatWouldGoNegativeAreIgnoredSilently) {
    WriteLevelSet("Levels", 1);
    Start();
    Step(2);
    int updates = 0;
    auto counting = Game().OnCoinUpdated.Subscribe([&] { ++updates; });
    Game().UpdateCoinsDiff(5, true);
    // Would give 5 - 10 = -5, so the whole change is refused: the balance is not cut to zero and
    // no event is raised.
    Game().UpdateCoinsDiff(-10, true);
    EXPECT_EQ(Game().CoinCount, 5);
    EXPECT_EQ(updates, 1);
    // Reaching exactly zero is allowed. The second argument decides whether the registry is
    // written too, so it still holds 5.
    Game().UpdateCoinsDiff(-5, false);
    EXPECT_EQ(Game().CoinCount, 0);
    EXPECT_EQ(Registry::CoinCount(), 5) << "not written to the registry";

    StartAgain();
    Step(2);
    EXPECT_EQ(Game().CoinCount, 5) << "every level load takes the saved balance";
}

TEST_F(GameManagerTest, ABrokenCatalogueIsReportedAndTheGameGoesOnWithoutLevels) {
    WriteLevelSet("Levels", 2);
    // The text where a number belongs makes the catalogue unreadable, and setting catalogueText
    // keeps Start from writing the generated one.
    catalogueText = R"({"LevelCount": "two"})";
    // Has to begin before Start, which is when the catalogue is read.
    Engine::Log::Capture log;
    Start();
    Step(3);
    EXPECT_TRUE(log.Contains("LevelInfo.json")) << log.Lines().front();
    EXPECT_TRUE(Game().ActiveLevels().empty());
    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_EQ(Game().GameState(), GameState::MainMenu);
}

TEST_F(GameManagerTest, AMissingLevelTemplateIsReportedAndLoadsNothing) {
    WriteLevelSet("Levels", 3);
    // Leaves the catalogue listing three levels, so level 2 is a known number without a template.
    std::filesystem::remove(ContentDir() / "Levels" / "Level002.json");
    Start();
    Step(2);
    Engine::Log::Capture log;
    Game().GoTo(2, -1, true);
    Step(2);
    // The previous level is already gone by the time the template turns out to be missing, so no
    // level is left. The next GoTo shows that the game recovers.
    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_TRUE(log.Contains("no level template for level 2")) << log.Lines().size();
    Game().GoTo(3, -1, true);
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level003");
}

// A remote order string, the length of the level list it should lead to, and the first entries of
// that list.
struct OrderCase {
    const char* Name;
    const char* LevelOrder;
    std::size_t ExpectedCount;
    std::vector<std::string> ExpectedFirst;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.Name;
}

class LevelOrderTest : public GameFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LevelOrderTest, TheRemoteOrderIsUsedOnlyWhenItNamesFiftyUsableLevels) {
    WriteLevelSet("Levels", 60);
    // The value of levelConfig is itself JSON held in a string, hence the dump. It is delivered
    // before Start so that the first lists are built with it.
    remote.Deliver({{"levelConfig", nlohmann::json{{"LevelOrder", GetParam().LevelOrder}}.dump()}});
    Start();
    const auto& levels = Brisklet::GameManager::Instance()->ActiveLevels();
    EXPECT_EQ(levels.size(), GetParam().ExpectedCount);
    for (std::size_t i = 0; i < GetParam().ExpectedFirst.size(); ++i)
        EXPECT_EQ(levels.at(i), GetParam().ExpectedFirst[i]) << i;
}

// Ranges include both ends and may run downwards: 60-12 names 49 levels and is dropped for the
// natural order, while 60-11 names exactly 50. In the third case 0, 61 and 70 to 75 do not exist
// among 60 levels, and 50-1 still supplies the fifty needed.
INSTANTIATE_TEST_SUITE_P(
    Orders, LevelOrderTest,
    ::testing::Values(
        OrderCase{"FortyNineValidIsIgnored", "60-12", 60, {"Levels/Level001", "Levels/Level002"}},
        OrderCase{"FiftyValidReplacesTheList", "60-11", 50, {"Levels/Level060", "Levels/Level059"}},
        OrderCase{"ZeroAndOutOfCatalogueAreSkipped",
                  "0,61,70-75,50-1",
                  50,
                  {"Levels/Level050", "Levels/Level049"}},
        OrderCase{"AnUnparsableOrderPlaysTheNaturalOrder", "1,,2", 60, {"Levels/Level001"}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(GameManagerTest, TheListsAreRebuiltWhenLevelDataArrivesLater) {
    WriteLevelSet("Levels", 60);
    WriteLevelSet("Other", 60);
    Start();
    EXPECT_EQ(Game().ActiveLevels().front(), "Levels/Level001");
    // Changes both the set and its order. The check follows without a step, so the lists are
    // rebuilt while the delivery is being handled.
    remote.Deliver({{"levelConfig", R"({"levelset": "Other", "LevelOrder": "60-1"})"}});
    EXPECT_EQ(Game().ActiveLevels().front(), "Other/Level060");
}

TEST_F(GameManagerTest, LevelsPastTheListDrawFromPositionsFortyOneOnWithoutRepeating) {
    WriteLevelSet("Levels", 60);
    Start();
    std::vector<int32_t> drawn;
    // Numbers 61 to 80 are twenty draws for the twenty indices 40 to 59. The sorted draws match
    // that range exactly, so no index came twice before the pool ran out.
    for (int n = 61; n <= 80; ++n) {
        drawn.push_back(Game().GetLevelIndex(n));
        EXPECT_EQ(Registry::ExtendedLevelLastIndex(), drawn.back());
    }
    std::vector<int32_t> sorted = drawn;
    std::ranges::sort(sorted);
    std::vector<int32_t> expected;
    for (int i = 40; i < 60; ++i) expected.push_back(i);
    EXPECT_EQ(sorted, expected);

    // The pool is empty by now, so this draw has to refill it from the same range.
    const int32_t refill = Game().GetLevelIndex(81);
    EXPECT_GE(refill, 40);
    EXPECT_LT(refill, 60);
    EXPECT_EQ(Game().GetLevelIndex(7), 6) << "numbers within the list play in list order";
}

TEST_F(GameManagerTest, WithFewerThanTenLevelsTheRecurringPoolCoversTheWholeList) {
    WriteLevelSet("Levels", 5);
    Start();
    std::set<int32_t> drawn;
    // Five draws from five levels must give each index once. A pool starting at index 40 would be
    // empty here.
    for (int n = 6; n <= 10; ++n) drawn.insert(Game().GetLevelIndex(n));
    EXPECT_EQ(drawn, (std::set<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(GameManagerTest, ARecurringLevelIsReplayedOnRestartAndOnANewStartButNotAfterAPass) {
    WriteLevelSet("Levels", 60);
    Start();
    Step(2);
    Game().GoTo(61, -1, true);
    Step(2);
    const std::string recurring = CurrentLevelName();
    const int32_t index = Registry::ExtendedLevelLastIndex();
    ASSERT_GE(index, 40);

    Game().Restart();
    Step(2);
    EXPECT_EQ(CurrentLevelName(), recurring);

    // GoTo does not save, so without this call the new run would start at level 1.
    Registry::Save();
    StartAgain();
    Step(2);
    EXPECT_EQ(Registry::CurrentLevelNo(), 61);
    EXPECT_EQ(CurrentLevelName(), recurring);
    // The same index means that the stored draw was used again.
    EXPECT_EQ(Registry::ExtendedLevelLastIndex(), index);
}

TEST_F(GameManagerTest, PassingARecurringLevelDrawsANewOne) {
    WriteLevelSet("Levels", 60);
    Start();
    Step(2);
    Game().GoTo(61, -1, true);
    Step(2);
    const int32_t index = Registry::ExtendedLevelLastIndex();
    Pass();
    Game().ProgressGame();
    Step(2);
    EXPECT_EQ(Registry::CurrentLevelNo(), 62);
    // Sure to differ, because the pool does not give an index twice before it is used up.
    EXPECT_NE(Registry::ExtendedLevelLastIndex(), index);
    EXPECT_GE(Registry::ExtendedLevelLastIndex(), 40);
}

TEST_F(GameManagerTest, ARecurringIndexStoredEarlierNeverReplacesANumberInsideTheList) {
    WriteLevelSet("Levels", 60);
    Start();
    Step(2);
    Game().GoTo(61, -1, true);
    Step(2);
    // An index of 40 or more is now stored. It must not be taken for level 5, neither on a restart
    // nor after a new start.
    ASSERT_GE(Registry::ExtendedLevelLastIndex(), 40);
    Game().GoTo(5, -1, true);
    Step(2);
    ASSERT_EQ(CurrentLevelName(), "Levels-Level005");

    Game().Restart();
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level005");
    Registry::Save();
    StartAgain();
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level005");
}

TEST_F(GameManagerTest, AShorterListArrivingLaterLeavesOnlyValidIndicesInThePool) {
    WriteLevelSet("Levels", 60);
    Start();
    Step(2);
    // Fills the pool for 60 levels, so it may still hold indices 50 to 59 when the list shrinks
    // below. Those would point past the end of the shorter list.
    Game().GoTo(61, -1, true);
    Step(2);
    remote.Deliver({{"levelConfig", R"({"LevelOrder": "1-50"})"}});
    ASSERT_EQ(Game().ActiveLevels().size(), 50u);

    // Passing level after level draws the rest of the pool and then refills it.
    for (int passed = 0; passed < 12; ++passed) {
        SCOPED_TRACE(passed);
        Pass();
        ASSERT_EQ(Game().GameState(), GameState::LevelPassed);
        Game().ProgressGame();
        Step(2);
        ASSERT_EQ(Game().GameState(), GameState::Playing);
        ASSERT_NE(CurrentLevel(), nullptr);
        const int32_t index = Registry::ExtendedLevelLastIndex();
        EXPECT_GE(index, 40);
        EXPECT_LT(index, 50);
        // Opens the save file apart from the registry, which proves that the drawn index has
        // reached the disk and is not just held in memory.
        EXPECT_EQ(Engine::Store(ContentDir().parent_path() / "data" / "save.db")
                      .GetInt("ExtendedLevelLastIndexKey", -1),
                  index);
    }
}

TEST_F(GameManagerTest, OnContinueTheOldLevelIsGoneBeforeTheNewOneIsLoaded) {
    WriteLevelSet("Levels", 3);
    Start();
    Play();
    const Engine::Handle<Level> first = CurrentLevel();
    std::vector<std::size_t> levelsAtLoad;
    // Counts the levels in the scene at the moment the event is raised. One means that the old
    // level had already gone; an overlap would give two.
    const auto counting = Game().LevelLoaded.Subscribe([&] {
        std::size_t levels = 0;
        for (Engine::Object* root : app->GetScene().Roots())
            levels += root->GetComponentsInChildren<Level>(true).size();
        levelsAtLoad.push_back(levels);
    });
    Pass();
    Game().ProgressGame();
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level002");
    EXPECT_FALSE(first);
    EXPECT_EQ(levelsAtLoad, std::vector<std::size_t>{1});

    KillHostages();
    Game().ProgressGame();
    Step(3);
    EXPECT_EQ(Game().GameState(), GameState::Playing) << "the restart after a game over too";
    EXPECT_EQ(levelsAtLoad, (std::vector<std::size_t>{1, 1}));
}

TEST_F(GameManagerTest, ACoinChangeBeforeAnyLevelLoadsAddsToTheSavedBalance) {
    WriteLevelSet("Levels", 2);
    // With no usable catalogue no level loads, so the balance cannot come from a level load and
    // must be there from the start.
    catalogueText = R"({"LevelCount": "two"})";
    Start();
    Registry::SetCoinCount(777);
    Registry::Save();
    StartAgain();
    EXPECT_EQ(Game().CoinCount, 777);
    Step(3);
    ASSERT_EQ(CurrentLevel(), nullptr);
    Game().UpdateCoinsDiff(5, true);
    // 777 + 5. Had the balance started at zero, this change would have overwritten the saved coins
    // with 5.
    EXPECT_EQ(Registry::CoinCount(), 782);
}

TEST_F(GameManagerTest, LevelNumbersAtTheLimitsStepWithoutWrapping) {
    WriteLevelSet("Levels", 60);
    Start();
    // Numbers below 1 map to the first level. Subtracting one from INT32_MIN would overflow, so
    // the limit has to be checked before the step to an index.
    for (const int32_t levelNumber : {INT32_MIN, -1, 0})
        EXPECT_EQ(Game().GetLevelIndex(levelNumber), 0);
    Step(2);
    Game().GoTo(INT32_MAX, -1, true);
    Step(2);
    ASSERT_NE(CurrentLevel(), nullptr);
    Pass();
    EXPECT_EQ(Registry::CurrentLevelNo(), INT32_MAX) << "the last number stays the last";
    Game().ProgressGame();
    Step(2);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
}

// Index is compared only where IsBonus is true.
struct BonusCase {
    int32_t LevelNumber;
    bool IsBonus;
    int32_t Index;
};

TEST_F(GameManagerTest, BonusSlotsFollowTheStartAndTheIntervalUntilTheTemplatesRunOut) {
    WriteLevelSet("Levels", 30);
    WriteLevelSet("SkarnDrivingLevels", 2);
    remote.Deliver({{"bonusLevelInterval", 5}});
    Start();
    EXPECT_EQ(Game().GetBonusLevelStart(), 10);
    // With start 10 and interval 5 the slots are 11, 16, 21 and so on, one past the start and its
    // multiples. Number 16 gives (16 - 11) / 5 = 1, the second template. Number 21 would need a
    // third, and since there are two, it is a regular level.
    const BonusCase cases[] = {{9, false, 0},  {10, false, 0}, {11, true, 0}, {12, false, 0},
                               {15, false, 0}, {16, true, 1},  {21, false, 0}};
    for (const BonusCase& c : cases) {
        // Begins at -1, so a slot reported without setting the index fails the check.
        int32_t index = -1;
        EXPECT_EQ(Game().GetBonusLevelIndex(c.LevelNumber, index), c.IsBonus) << c.LevelNumber;
        if (c.IsBonus) {
            EXPECT_EQ(index, c.Index) << c.LevelNumber;
        }
    }
}

TEST_F(GameManagerTest, AnIntervalOfZeroOrOneNeverGivesABonusSlot) {
    WriteLevelSet("Levels", 30);
    WriteLevelSet("SkarnDrivingLevels", 5);
    for (int interval : {0, 1}) {
        remote.Deliver({{"bonusLevelInterval", interval}, {"bonusLevelStart", 0}});
        Start();
        for (int n = 0; n < 30; ++n) {
            int32_t index = -1;
            EXPECT_FALSE(Game().GetBonusLevelIndex(n, index)) << interval << " " << n;
        }
        // Start runs twice in this test, so the run is cleared here as in TearDown. The remote
        // stays current because the next round delivers to it.
        app.reset();
        Registry::Close();
        Config::Reset();
    }
}

TEST_F(GameManagerTest, PassingABonusLevelKeepsTheNumberAndThenPlaysTheRegularLevel) {
    WriteLevelSet("Levels", 30);
    WriteLevelSet("SkarnDrivingLevels", 2);
    remote.Deliver({{"bonusLevelInterval", 5}});
    Start();
    Step(2);
    Game().GoTo(11, -1, true);
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "SkarnDrivingLevels-Level001");
    // The written templates hold no CarLevel component, so this value comes from how the game
    // loads a bonus level.
    EXPECT_TRUE(CurrentLevel()->CarLevel);

    Pass();
    EXPECT_EQ(Game().GameState(), GameState::LevelPassed);
    EXPECT_EQ(Registry::CurrentLevelNo(), 11);
    // Number 11 is both a bonus slot and a regular level. The number stays at 11 after the pass,
    // and this record is what tells the two apart, so continuing loads the regular level and not
    // the bonus again.
    EXPECT_EQ(Registry::LastPlayedCarLevel(), 11);
    Game().ProgressGame();
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level011");
    EXPECT_FALSE(CurrentLevel()->CarLevel);
}

TEST_F(GameManagerTest, SkippingABonusLevelPlaysTheRegularLevelOfTheSameNumber) {
    WriteLevelSet("Levels", 30);
    WriteLevelSet("SkarnDrivingLevels", 2);
    remote.Deliver({{"bonusLevelInterval", 5}});
    Start();
    Step(2);
    // The second slot at interval 5, hence the second bonus template.
    Game().GoTo(16, -1, true);
    Step(2);
    EXPECT_EQ(CurrentLevelName(), "SkarnDrivingLevels-Level002");
    Game().CarLevelSkip();
    Step(2);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level016");
}

TEST_F(GameManagerTest, ReachingAGunsUnlockLevelSelectsThatGunAndSavesIt) {
    WriteLevelSet("Levels", 5);
    Start();
    Step(2);
    // The player belongs to the scene and not to a level, so the reference stays good across the
    // loads below.
    PlayerController& player = *Game().Player;
    EXPECT_EQ(player.CurrentGun()->GunType, GunType::Sniper);
    EXPECT_FALSE(player.GetGun(GunType::Minigun)->IsUnlocked);

    Game().GoTo(3, -1, true);
    Step(2);
    EXPECT_TRUE(player.GetGun(GunType::Minigun)->IsUnlocked);
    EXPECT_EQ(player.CurrentGun()->GunType, GunType::Minigun);
    EXPECT_EQ(Registry::SelectedGun(), GunType::Minigun);
    EXPECT_FALSE(player.GetGun(GunType::M4)->IsUnlocked) << "-1 stays locked inside the catalogue";

    // One past the five levels of the catalogue.
    Game().GoTo(6, -1, true);
    Step(2);
    EXPECT_TRUE(player.GetGun(GunType::M4)->IsUnlocked) << "past the catalogue every gun unlocks";
}

TEST_F(GameManagerTest, RemoteUnlockLevelsReplaceTheAuthoredOnes) {
    WriteLevelSet("Levels", 5);
    remote.Deliver({{"levelConfig", R"({"MinigunUnlock": 2})"}});
    Start();
    // Applied during Start, with no step needed. The configuration names the Minigun alone, so the
    // M4 keeps its authored -1.
    EXPECT_EQ(Game().Player->GetGun(GunType::Minigun)->UnlockLevel, 2);
    EXPECT_EQ(Game().Player->GetGun(GunType::M4)->UnlockLevel, -1);
}

TEST_F(GameManagerTest, TheArmTakesTheLevelsPoseWhenPlaying) {
    WriteLevelSet("Levels", 1, {.LevelFields = {{"ArmRotation", "Plain"}}});
    Start();
    Play();
    // Reads the local rotation, so the pose is measured against the arm's parent and not the
    // world.
    const Engine::Vec3 euler =
        Engine::QuatToEuler(Game().Player->Arm->GetTransform().LocalRotation());
    EXPECT_NEAR(euler.x, 8, 1e-3);
}

TEST_F(GameManagerTest, RemoteValuesOverrideTheStaticTuning) {
    WriteLevelSet("Levels", 1);
    remote.Deliver({{"giftBoxStart", 7}, {"unlockRandomPrice", -3}});
    Start();
    EXPECT_EQ(GameManager::GiftBoxStart, 7);
    EXPECT_EQ(GameManager::UnlockRandomPrice, 600) << "an invalid value leaves the default";
    // The tuning values are static and outlive the app, so 5 is put back to keep this test's 7
    // from reaching later tests.
    GameManager::GiftBoxStart = 5;
}

TEST_F(GameManagerTest, TheMoneyBubbleBountyComesFromTheEconomy) {
    WriteLevelSet("Levels", 1);
    Start();
    EXPECT_EQ(Game().GetMoneyBubbleBounty(), 100);
    // Takes effect without a step or a reload, so the bounty is not fixed when the game starts.
    remote.Deliver({{"economyConfig", R"({"moneybonus": 250})"}});
    EXPECT_EQ(Game().GetMoneyBubbleBounty(), 250);
}

}  // namespace
