// What the panels do on their own: the game-over reveal, the progress-bar
// reveal, the menu's pulse, the settings switches, the level-passed fanfare.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Trace.h"
#include "engine/render/Audio.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/Registry.h"
#include "game/ui/MainGameOverPanel.h"
#include "tests/screens/ScreensFixture.h"

using namespace ScreensTest;
using Brisklet::GameOverReason;

namespace {

// Exercises single panels of the running game over time: each test starts the screens, brings the
// game to a state and steps the clock to just before or after the moment something should change.
// Visibility is read by element path, while positions, opacity and scale come from the components
// themselves. Play needs the main menu, as it taps the start button there. The tests of saved
// switches start the game a second time to see what was kept.
class PanelsTest : public ScreensFixture {
protected:
    Engine::RectTransform& RectOf(const std::string& path) {
        return *Element(path).GetComponent<Engine::RectTransform>();
    }
    void Play() {
        Tap("MainMenu/StartButton");
        Step();
    }
};

TEST_F(PanelsTest, TheGameOverButtonsAppearOnlyAfterTheReasonHasSlidUp) {
    StartWithScreens();
    Play();
    LoseLevel();
    EXPECT_EQ(Element("Gameover/ReasonText").GetComponent<Engine::Text>()->Value,
              "CIVILIANS DIED!");
    // The reveal takes about a second, so the checks sit on either side of it: still hidden at 0.9
    // seconds, shown at 1.1.
    StepSeconds(0.9);
    EXPECT_FALSE(IsShown("Gameover/RestartButton"));
    EXPECT_FALSE(IsShown("Gameover/Background"));
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("Gameover/RestartButton"));
    EXPECT_TRUE(IsShown("Gameover/Background"));
    EXPECT_FLOAT_EQ(RectOf("Gameover/ReasonText").AnchoredPosition.y, 500);
}

TEST_F(PanelsTest, EachReasonSlidesUpWithItsWordsBeforeBothButtons) {
    StartWithScreens();
    struct Case {
        GameOverReason reason;
        const char* text;
    };
    // The last value has no name in the enumeration. It must give an empty text and still reveal
    // the buttons, or the player would be stuck on the screen.
    for (const Case& c : {Case{GameOverReason::HostageDead, "CIVILIANS DIED!"},
                          Case{GameOverReason::OutOfBullet, "OUT OF AMMO!"},
                          Case{GameOverReason::CarExploded, "CAR EXPLODED!"},
                          Case{GameOverReason::ZombiesReachedShelter, "ENEMIES REACHED SHELTER!"},
                          Case{static_cast<GameOverReason>(7), ""}}) {
        Play();
        Game().GameOver(c.reason);
        Step();
        EXPECT_EQ(TextOf("Gameover/ReasonText"), c.text);
        StepSeconds(0.95);
        EXPECT_FALSE(IsShown("Gameover/SkipButton")) << c.text;
        EXPECT_FALSE(IsShown("Gameover/RestartButton")) << c.text;
        StepSeconds(0.1);
        EXPECT_TRUE(IsShown("Gameover/SkipButton")) << c.text;
        EXPECT_TRUE(IsShown("Gameover/RestartButton")) << c.text;
        Tap("Gameover/RestartButton");
        Step(3);
        // Stops the test here, since every later case depends on the restart having worked.
        ASSERT_EQ(Game().GameState(), Brisklet::GameState::Playing) << c.text;
        // The next round begins with Play, which needs the start button, and a restart leads back
        // into play instead of the menu.
        Game().SetGameState(Brisklet::GameState::MainMenu);
        Step();
    }
}

TEST_F(PanelsTest, EveryGameOverStartsTheRevealAgainFromTheMiddle) {
    StartWithScreens();
    Play();
    LoseLevel();
    // Long enough for the first reveal to finish, which leaves the text at 500 and the buttons on.
    // The second loss must undo both.
    StepSeconds(1.2);
    Tap("Gameover/RestartButton");
    Step(3);
    LoseLevel();
    EXPECT_FALSE(IsShown("Gameover/RestartButton"));
    EXPECT_FLOAT_EQ(RectOf("Gameover/ReasonText").AnchoredPosition.y, 0);
}

// The text comes from a static function, so this needs neither a fixture nor a running game.
TEST(GameOverReasonTextTest, EachReasonHasItsWordsAndAnUnknownOneNone) {
    using Brisklet::MainGameOverPanel;
    EXPECT_EQ(MainGameOverPanel::ReasonText(GameOverReason::HostageDead), "CIVILIANS DIED!");
    EXPECT_EQ(MainGameOverPanel::ReasonText(GameOverReason::OutOfBullet), "OUT OF AMMO!");
    EXPECT_EQ(MainGameOverPanel::ReasonText(GameOverReason::CarExploded), "CAR EXPLODED!");
    EXPECT_EQ(MainGameOverPanel::ReasonText(GameOverReason::ZombiesReachedShelter),
              "ENEMIES REACHED SHELTER!");
    EXPECT_EQ(MainGameOverPanel::ReasonText(static_cast<GameOverReason>(9)), "");
}

// Switches the bar on through the remote settings, which have to be delivered before a test starts
// the screens.
class ProgressBarTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        remote.Deliver({{"levelProgressActive", true}});
    }
    bool BarShown() { return IsShown("PlayPanel/LevelProgressBar"); }
    // Opacity is separate from being active: the bar can count as shown while it is fully
    // transparent, so the tests check both.
    float BarAlpha() {
        return Element("PlayPanel/LevelProgressBar").GetComponent<Engine::CanvasGroup>()->Alpha;
    }
};

TEST_F(ProgressBarTest, ARegularLevelRevealsTheBarOnceAndLeavesItTransparent) {
    // Nobody to fall off the groundless test level and end it while the reveal runs.
    GameTest::LevelContent content;
    content.Zombies = 0;
    content.Hostages = 0;
    StartWithScreens(5, content);
    EXPECT_FALSE(BarShown());
    Play();
    EXPECT_TRUE(BarShown());
    StepSeconds(2.5);  // slid in, grown, filled
    EXPECT_FLOAT_EQ(BarAlpha(), 1);
    // The end value for the first node of the window, as level 1 is the current one.
    EXPECT_FLOAT_EQ(
        Element("PlayPanel/LevelProgressBar/Fill").GetComponent<Engine::Image>()->FillAmount, 0.1f);
    // Six seconds after the start the reveal is over. The bar has faded out and moved to -150, but
    // its object stays active.
    StepSeconds(3.5);
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(BarAlpha(), 0);
    EXPECT_FLOAT_EQ(RectOf("PlayPanel/LevelProgressBar").AnchoredPosition.y, -150);
}

TEST_F(ProgressBarTest, ANewPlayStartCancelsARevealStillRunning) {
    StartWithScreens();
    Play();
    StepSeconds(0.5);
    // Comes half a second in, while the bar is still being revealed. The reveal has to be dropped
    // and not left to run on, or the bar would end up active, as it does in the test above.
    Gui().PlayPanel->UpdatePanel();
    StepSeconds(6);
    // The level asks once, so the bar stays hidden until the next level.
    EXPECT_FALSE(BarShown());
}

TEST_F(ProgressBarTest, ABonusLevelNeverShowsTheBar) {
    StartWithScreens(3, {.RootComponents = nlohmann::json::array({{{"type", "BunkerLevel"}}})});
    Play();
    StepSeconds(2);
    EXPECT_FALSE(BarShown());
}

TEST_F(PanelsTest, ThePlayButtonPulsesWhileTheMenuIsUp) {
    StartWithScreens();
    const Engine::Transform& button = Element("MainMenu/StartButton").GetTransform();
    // The starting values lie outside or at the edge of the expected range, so the first frames
    // replace them and a button that never moves fails the checks below.
    float widest = 0;
    float narrowest = 2;
    float flattest = 1;
    for (int frame = 0; frame < 72; ++frame) {
        Step();
        widest = std::max(widest, button.LocalScale().x);
        narrowest = std::min(narrowest, button.LocalScale().x);
        flattest = std::min(flattest, button.LocalScale().z);
    }
    // Out to 1.1 and back, over and over.
    EXPECT_NEAR(widest, 1.1f, 0.005f);
    EXPECT_NEAR(narrowest, 1.0f, 0.01f);
    // The pulse also takes the depth scale down to zero, which does not show on a flat button but
    // could upset a hit test that inverts the transform.
    EXPECT_NEAR(flattest, 0, 0.01f);
    // A button flattened by the pulse still takes taps.
    StepSeconds(0.25);
    Tap("MainMenu/StartButton");
    EXPECT_EQ(Game().GameState(), Brisklet::GameState::Playing);
}

TEST_F(PanelsTest, TheVibrationSwitchIsSavedAtOnceAndShownWhenThePopUpOpens) {
    StartWithScreens();
    EXPECT_FALSE(IsShown("SettingsPanel/InsidePanel"));
    Tap("SettingsPanel/SettingsButton");
    EXPECT_TRUE(IsShown("SettingsPanel/InsidePanel"));
    const Engine::Image& icon =
        *Element("SettingsPanel/InsidePanel/VibrationButton/Icon").GetComponent<Engine::Image>();
    // Vibration is off on a fresh install.
    EXPECT_EQ(icon.Sprite, "Ui/IconVibrationOff");

    Tap("SettingsPanel/InsidePanel/VibrationButton");
    EXPECT_EQ(icon.Sprite, "Ui/IconVibration");
    // Nothing closes the pop-up or saves by hand before this, so the value can only have been kept
    // by the tap itself. The icon belongs to the first run and is not used after this line.
    StartAgain();
    Step(3);
    EXPECT_TRUE(Brisklet::Registry::VibrationEnabled());
}

TEST_F(PanelsTest, TheSoundSwitchSilencesTheGameAndIsKeptForTheNextStart) {
    StartWithScreens();
    Tap("SettingsPanel/SettingsButton");
    Tap("SettingsPanel/InsidePanel/SoundButton");
    EXPECT_FALSE(Gui().SettingsPanel->SoundOn());
    EXPECT_FALSE(Engine::Audio::Of(*app).Enabled());
    // Closes the pop-up and opens it again, which must show the saved switch and not reset it.
    Tap("SettingsPanel/SettingsButton");
    Tap("SettingsPanel/SettingsButton");
    EXPECT_FALSE(Gui().SettingsPanel->SoundOn());
    StartAgain();
    Step(3);
    EXPECT_FALSE(Brisklet::Registry::SoundEnabled());

    // The pop-up starts closed in the new run, so it has to be opened before the switch can be
    // tapped back.
    Tap("SettingsPanel/SettingsButton");
    Tap("SettingsPanel/InsidePanel/SoundButton");
    EXPECT_TRUE(Engine::Audio::Of(*app).Enabled());
}

TEST_F(PanelsTest, PlayClosesTheSettingsPopUp) {
    StartWithScreens();
    Tap("SettingsPanel/SettingsButton");
    Play();
    EXPECT_FALSE(IsShown("SettingsPanel/InsidePanel"));
    // Only the pop-up body closes. The panel with the button stays, as it does throughout a
    // regular level.
    EXPECT_TRUE(IsShown("SettingsPanel"));
}

TEST_F(PanelsTest, TheLevelPassedScreenOpensWithTheJingleAndTheConfetti) {
    StartWithScreens();
    Play();
    PassLevel();
    const Engine::Trace& trace = app->GetTrace();
    EXPECT_EQ(trace.Count("SoundPlayed"), 1u);
    StepSeconds(1.8);
    // The bursts come one after another, so the count is read only after 1.8 seconds, whereas the
    // jingle is checked at once.
    EXPECT_EQ(trace.Count("ConfettiBurst"), 3u);
    for (const Engine::Object* root : app->GetScene().Roots()) {
        if (root->Name() != "Confetti") continue;
        for (const Engine::Object* confetti : root->Children())
            EXPECT_TRUE(confetti->ActiveSelf()) << confetti->Name();
    }
}

TEST_F(PanelsTest, TheCoinCounterShowsCoinsThatChangedWhileItWasHidden) {
    StartWithScreens();
    Play();
    // The counter is hidden during play, so it cannot follow the change as it happens and has to
    // take the new total when it appears.
    Game().UpdateCoins(40, false);
    PassLevel();
    EXPECT_TRUE(IsShown("CoinPanel"));
    EXPECT_EQ(Element("CoinPanel/CoinText").GetComponent<Engine::Text>()->Value, "40");
}

TEST_F(PanelsTest, TheMenuMusicLoopsOnTheScreensAndThePlayMusicOnALevel) {
    Write("Sounds/Menu.wav", "RIFF");
    Write("Sounds/Level.wav", "RIFF");
    // The sound object is part of the scene, so it and the two files must be in place before the
    // screens start.
    sceneExtras.push_back(
        {{"name", "Sound"},
         {"components", {{{"type", "GameSound"}, {"MenuMusic", "Menu"}, {"PlayMusic", "Level"}}}}});
    StartWithScreens();
    Step(2);
    const Engine::Audio& audio = Engine::Audio::Of(*app);
    EXPECT_EQ(audio.Music(), "Menu");
    Play();
    EXPECT_EQ(audio.Music(), "Level");
    PassLevel();
    // The passed-level screen counts as a menu screen for the music, so the track changes back
    // without returning to the main menu.
    EXPECT_EQ(audio.Music(), "Menu");
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.7f);
}

}  // namespace
