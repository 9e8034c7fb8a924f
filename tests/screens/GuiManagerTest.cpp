// The screens follow the game state, and their buttons move the game on only
// in their own state.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "game/config/Registry.h"
#include "tests/screens/ScreensFixture.h"

using namespace ScreensTest;
using Brisklet::GameState;

namespace {

using Screens = std::vector<std::string>;

// Drives the whole screen loop through a running game and checks which screen, coin counter,
// settings button and caption each state brings. The tests either tap buttons by path or call the
// GuiManager click handlers directly, then compare game state, level number and trace counts.
// Trace counts accumulate over a run, so tests that look for a change take a baseline first. The
// two parameterised suites share the Enter lambdas, which start from the main menu and therefore
// need the screens started before they run.
class GuiManagerTest : public ScreensFixture {
protected:
    uint64_t Loads() { return app->GetTrace().Count("LevelLoaded"); }
    uint64_t StateChanges() { return app->GetTrace().Count("GameStateChanged"); }
};

TEST_F(GuiManagerTest, TheButtonsWalkTheLoopShowingOneScreenPerState) {
    StartWithScreens();
    EXPECT_EQ(ShownScreens(), Screens{"MainMenu"});

    Tap("MainMenu/StartButton");
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(ShownScreens(), Screens{"PlayPanel"});

    PassLevel();
    EXPECT_EQ(ShownScreens(), Screens{"LevelPassed"});
    Decline();
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(Brisklet::Registry::CurrentLevelNo(), 2);
    EXPECT_EQ(ShownScreens(), Screens{"PlayPanel"});

    LoseLevel();
    EXPECT_EQ(ShownScreens(), Screens{"Gameover"});
    // The restart button is revealed only about a second after the loss, so a tap before this wait
    // would find no button.
    StepSeconds(1.1);
    Tap("Gameover/RestartButton");
    // Nothing is shown while the level reloads.
    EXPECT_EQ(Game().GameState(), GameState::Loading);
    EXPECT_EQ(ShownScreens(), Screens{});
    Step(3);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    // Still 2: a restart reloads the level that was lost, while passing level 1 had moved the
    // number on.
    EXPECT_EQ(Brisklet::Registry::CurrentLevelNo(), 2);
    EXPECT_EQ(ShownScreens(), Screens{"PlayPanel"});
}

TEST_F(GuiManagerTest, EachScreenThatAppearsIsTracedOnce) {
    StartWithScreens();
    Tap("MainMenu/StartButton");
    PassLevel();
    Decline();
    const Engine::Trace& trace = app->GetTrace();
    EXPECT_EQ(trace.Count("ScreenShown"), 4u);  // menu, play, passed, play
}

TEST_F(GuiManagerTest, TwoTapsInOneFrameGiveOneTransition) {
    StartWithScreens();
    // Starting up has already recorded state changes, so only the difference from this count says
    // what the two taps did.
    const uint64_t changes = StateChanges();
    Tap("MainMenu/StartButton");
    Tap("MainMenu/StartButton");
    EXPECT_EQ(StateChanges(), changes + 1);

    PassLevel();
    // Read after the pass and before the taps, so the only load counted is the one that continuing
    // causes. A second accepted tap would show up as a further load.
    const uint64_t loads = Loads();
    WaitForNoThanks();
    Tap(NoThanks);
    Tap(NoThanks);
    StepSeconds(1.3);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_EQ(Brisklet::Registry::CurrentLevelNo(), 2);
}

// One handler called in one foreign state. Enter gets the fixture so that it can drive both the
// game and the GUI. Tap gets only the GuiManager and calls the click handler itself, which tests
// the handler's own state check without relying on the button being hidden.
struct WrongStateCase {
    const char* Name;
    std::function<void(ScreensFixture&)> Enter;
    std::function<void(Brisklet::GuiManager&)> Tap;
};

class WrongStateTest : public GuiManagerTest,
                       public ::testing::WithParamInterface<WrongStateCase> {};

// Enter changes the state and may load a level itself, so every baseline is read after it and
// before the handler runs. Three frames then pass, the same number the restart test needs to get
// from Loading back to Playing, so that a transition started by mistake has time to show in the
// counts.
TEST_P(WrongStateTest, ATapOnAnotherScreensButtonDoesNothing) {
    StartWithScreens();
    GetParam().Enter(*this);
    const GameState before = Game().GameState();
    const uint64_t changes = StateChanges();
    const uint64_t loads = Loads();
    const int32_t levelNo = Brisklet::Registry::CurrentLevelNo();
    GetParam().Tap(Gui());
    Step(3);
    EXPECT_EQ(Game().GameState(), before);
    EXPECT_EQ(StateChanges(), changes);
    EXPECT_EQ(Loads(), loads);
    EXPECT_EQ(Brisklet::Registry::CurrentLevelNo(), levelNo);
}

const auto InMenu = [](ScreensFixture&) {};
const auto InPlay = [](ScreensFixture& f) { f.Gui().OnMainMenuStartClicked(); };
// Builds on InPlay because the level can only be passed from play. The lambdas are at namespace
// scope, so they can name one another without a capture, but each must stay below the ones it
// uses.
const auto InPassed = [](ScreensFixture& f) {
    InPlay(f);
    f.Game().ProgressGame();
};
const auto InGameOver = [](ScreensFixture& f) {
    InPlay(f);
    f.Game().GameOver(Brisklet::GameOverReason::HostageDead);
};
const auto Start = [](Brisklet::GuiManager& gui) { gui.OnMainMenuStartClicked(); };
const auto Continue = [](Brisklet::GuiManager& gui) { gui.OnLevelPassedClicked(); };
const auto Restart = [](Brisklet::GuiManager& gui) { gui.OnGameOverRestartClicked(); };

// Three handlers in the three states that are not their own give nine cases. Start belongs to the
// menu, Continue to the passed level and Restart to the game over. The names become part of the
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Taps, WrongStateTest,
    ::testing::Values(WrongStateCase{"StartWhilePlaying", InPlay, Start},
                      WrongStateCase{"StartOnLevelPassed", InPassed, Start},
                      WrongStateCase{"StartOnGameOver", InGameOver, Start},
                      WrongStateCase{"ContinueInMenu", InMenu, Continue},
                      WrongStateCase{"ContinueWhilePlaying", InPlay, Continue},
                      WrongStateCase{"ContinueOnGameOver", InGameOver, Continue},
                      WrongStateCase{"RestartInMenu", InMenu, Restart},
                      WrongStateCase{"RestartWhilePlaying", InPlay, Restart},
                      WrongStateCase{"RestartOnLevelPassed", InPassed, Restart}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST_F(GuiManagerTest, TheCaptionNamesTheLevelNumberOrABonusLevel) {
    WriteLevelSet("Levels", 7);
    // Replaces the last of the seven plain levels just written, so it must follow WriteLevelSet,
    // and both must come before StartScreens loads the content.
    WriteLevel("Levels", 7, {.RootComponents = nlohmann::json::array({{{"type", "BunkerLevel"}}})});
    StartScreens();
    const Engine::Text& caption = *Gui().LevelText2;
    EXPECT_EQ(caption.Value, "LEVEL 1");

    Game().GoTo(6, -1, true);
    Step(3);
    EXPECT_EQ(caption.Value, "LEVEL 6");
    // Whatever its number, a bonus level is captioned as one.
    Game().GoTo(7, -1, true);
    Step(3);
    EXPECT_EQ(caption.Value, "BONUS LEVEL");
    // One entry for each caption seen above: LEVEL 1, LEVEL 6 and BONUS LEVEL.
    EXPECT_EQ(app->GetTrace().Count("LevelTextChanged"), 3u);
}

struct PanelRuleCase {
    const char* Name;
    std::function<void(ScreensFixture&)> Enter;
    bool CoinsShown;
    bool SettingsShown;
};

class PanelRuleTest : public GuiManagerTest, public ::testing::WithParamInterface<PanelRuleCase> {};

// The levels here are car levels, which is what makes the settings button disappear during play;
// the regular level has a test of its own further down. The frame after Enter lets the panels
// catch up with the new state before they are read.
TEST_P(PanelRuleTest, TheCoinCounterAndTheSettingsButtonFollowTheState) {
    StartWithScreens(3, {.RootComponents = nlohmann::json::array({{{"type", "CarLevel"}}})});
    GetParam().Enter(*this);
    Step();
    EXPECT_EQ(IsShown("CoinPanel"), GetParam().CoinsShown);
    EXPECT_EQ(IsShown("SettingsPanel"), GetParam().SettingsShown);
}

// The state alone does not decide the result. A passed level shows the coins on its reward step
// but not once the chest is open, and the menu swaps the settings button for the coins while the
// shop is open and shows neither under the gun room.
INSTANTIATE_TEST_SUITE_P(
    States, PanelRuleTest,
    ::testing::Values(PanelRuleCase{"MainMenu", InMenu, false, true},
                      PanelRuleCase{"PlayingACarLevel", InPlay, false, false},
                      PanelRuleCase{"LevelPassedOnItsRewardStep", InPassed, true, false},
                      PanelRuleCase{"LevelPassedPastTheRewardStep",
                                    [](ScreensFixture& f) {
                                        InPassed(f);
                                        f.Gui().LevelPassedPanel->SetState(
                                            Brisklet::LevelPassedPanelState::ChestOpen);
                                    },
                                    false, false},
                      PanelRuleCase{"GameOver", InGameOver, false, true},
                      PanelRuleCase{"ShopOpenInTheMenu",
                                    [](ScreensFixture& f) {
                                        f.AddShop();
                                        f.Gui().OnShopPressed();
                                    },
                                    true, false},
                      PanelRuleCase{"GunRoomOpenInTheMenu",
                                    [](ScreensFixture& f) { f.Gui().OpenGunRoom(); }, false,
                                    false}),
    [](const auto& c) { return std::string(c.param.Name); });

// The counterpart of the PlayingACarLevel case: the same state, but a level without the CarLevel
// component keeps the button.
TEST_F(GuiManagerTest, TheSettingsButtonShowsDuringPlayOfARegularLevel) {
    StartWithScreens();
    InPlay(*this);
    EXPECT_TRUE(IsShown("SettingsPanel"));
}

TEST_F(GuiManagerTest, TheShopCoversTheLevelPassedScreenAndHandsItBack) {
    StartWithScreens();
    Tap("MainMenu/StartButton");
    PassLevel();
    Brisklet::ShopPanel& shop = AddShop();
    Gui().OnShopPressed();
    EXPECT_EQ(ShownScreens(), Screens{});
    EXPECT_TRUE(IsShown("CoinPanel"));

    Gui().CloseShop();
    // Closing only deactivates the panel's object, so the reference taken from AddShop can still
    // be read here.
    EXPECT_FALSE(shop.GetObject().ActiveSelf());
    EXPECT_EQ(ShownScreens(), Screens{"LevelPassed"});
    // The counter stays because the passed level is still on its reward step, not because of the
    // shop.
    EXPECT_TRUE(IsShown("CoinPanel"));
}

TEST_F(GuiManagerTest, ClosingTheGunRoomShowsTheStatesScreenEvenUnderTheShop) {
    StartWithScreens();
    AddShop();
    Gui().OnShopPressed();
    Gui().OpenGunRoom();
    // The second call must not count as a second opening, since the single CloseGunRoom below has
    // to be enough to close the room.
    Gui().OpenGunRoom();
    EXPECT_TRUE(Gui().IsGunRoomOpen());
    EXPECT_EQ(ShownScreens(), Screens{});
    // The shop is never closed in this test, yet the menu screen returns: closing the gun room
    // goes by the game state and does not ask whether the shop is open.
    Gui().CloseGunRoom();
    EXPECT_EQ(ShownScreens(), Screens{"MainMenu"});
    // Closing a closed gun room changes nothing.
    Gui().CloseGunRoom();
    EXPECT_FALSE(Gui().IsGunRoomOpen());
    EXPECT_EQ(ShownScreens(), Screens{"MainMenu"});
}

}  // namespace
