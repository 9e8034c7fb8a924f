// The chest and gun-unlock steps of the level-passed screen in both
// arrangements, played through their buttons.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Trace.h"
#include "engine/services/LocalAds.h"
#include "engine/ui/Image.h"
#include "game/config/Registry.h"
#include "game/ui/ChestOpenLevelPassedPanel.h"
#include "game/ui/LevelPassedPanel.h"
#include "tests/screens/ScreensFixture.h"

using namespace ScreensTest;

namespace {

using Brisklet::GameState;
using Brisklet::LevelPassedPanelState;

// Prefix for looking up the elements of the chest panel by path.
constexpr const char* Chest = "LevelPassed/ChestOpenPanel/";

class ChestStepTest : public ScreensFixture {
protected:
    void StartWith(nlohmann::json remoteValues) {
        // The remote values, the files and the scene extras all have to be in place before
        // StartWithScreens; the arrangement under test is chosen by these values.
        remote.Deliver(std::move(remoteValues));
        adSettings = Engine::AdSettings{};
        // The chest stage with the shipped designs and their timelines.
        const fs::path content = fs::path(BRISKLET_SOURCE_DIR) / "content";
        for (const char* file :
             {"Prefabs/ChestStage.json", "Prefabs/Chests/Chest1.json", "Prefabs/Chests/Chest2.json",
              "Prefabs/Chests/Chest3.json", "Timelines/ChestHop.json", "Timelines/ChestShake.json",
              "Timelines/ChestOpen.json"})
            Write(file, TestSupport::ReadText(content / file));
        sceneExtras.push_back({{"template", "Prefabs/ChestStage"}});
        StartWithScreens(9);
        StepSeconds(1.2);
        Tap("MainMenu/StartButton");
        Step(2);
    }
    // Wins the level and declines its reward.
    void PassAndDecline() {
        KillZombies();
        // Gives the level-passed screen time to come up before its reward is declined.
        StepSeconds(2.15);
        Decline();
    }
    LevelPassedPanelState StepState() { return Gui().LevelPassedPanel->State(); }
    Brisklet::ChestOpenLevelPassedPanel& ChestPanel() {
        return *Gui().LevelPassedPanel->ChestOpenPanel;
    }
    float Fill() {
        // The element must have an Image; the pointer is used without a check.
        return Element(std::string(Chest) + "ProgressBar/Fill").GetComponent<Engine::Image>()->FillAmount;
    }
};

TEST_F(ChestStepTest, TheClassicArrangementFillsANotFullChestAndGoesOnByItself) {
    // With lightEnd false the classic arrangement is played; the light tests deliver an empty
    // object instead.
    StartWith({{"lightEnd", false}});
    KillZombies();
    StepSeconds(1.1);
    StepSeconds(2.6);
    Tap("LevelPassed/MainPanel/NoClaimButton");
    StepSeconds(1.3);
    ASSERT_EQ(StepState(), LevelPassedPanelState::ChestOpen);
    EXPECT_TRUE(IsShown(std::string(Chest) + "ProgressBar"));
    EXPECT_TRUE(ChestPanel().CurrentChest()) << "a chest design is on its stage";
    EXPECT_FLOAT_EQ(Fill(), 0);
    StepSeconds(1.0);
    // One passed level is worth 0.2, so half way through the fill is about 0.1. The tolerance
    // covers the time the fill needs to start.
    EXPECT_NEAR(Fill(), 0.1f, 0.04f) << "about half way through the linear fill";
    StepSeconds(0.55);
    // A fifth for each level, which is why the light arrangement offers a full chest after the
    // fifth.
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
    EXPECT_EQ(TextOf(std::string(Chest) + "PercentageText"), "%20");
    // With no button on show, nothing can be tapped: the step on to level 2 has to come from the
    // panel itself.
    for (const char* button : {"OpenButton", "LoseItButton", "EquipButton", "NextButton"})
        EXPECT_FALSE(IsShown(std::string(Chest) + button)) << button;
    StepSeconds(0.3);
    Step(3);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(Brisklet::Registry::CurrentLevelNo(), 2);
}

TEST_F(ChestStepTest, TheLightArrangementOffersOnlyAFullChestAndLosingItGoesOn) {
    StartWith(nlohmann::json::object());
    // After levels 1 to 4 the chest is not yet full, so declining the reward must lead straight
    // back into play.
    for (int level = 1; level <= 4; ++level) {
        PassAndDecline();
        if (level == 2) {
            // Level 3 brings the minigun: its confirm comes first.
            ASSERT_EQ(StepState(), LevelPassedPanelState::GunUnlock);
            // Without this tap the gun step would stay open and the check for Playing below would
            // fail.
            Tap("GunRoom/GunUnlockPanel/EquipButton");
        }
        Step(3);
        ASSERT_EQ(Game().GameState(), GameState::Playing) << "after level " << level;
    }
    EXPECT_EQ(app->GetTrace().Count("ChestProgress"), 0u);
    PassAndDecline();
    ASSERT_EQ(StepState(), LevelPassedPanelState::ChestOpen);
    EXPECT_FALSE(IsShown(std::string(Chest) + "ProgressBar"));
    // The buttons are not there at once; the chest is given two seconds to arrive.
    StepSeconds(2.05);
    EXPECT_TRUE(IsShown(std::string(Chest) + "OpenButton"));
    EXPECT_TRUE(IsShown(std::string(Chest) + "LoseItButton"));
    EXPECT_TRUE(ChestPanel().CurrentChest()->IsShaking());
    Tap(std::string(Chest) + "LoseItButton");
    // The second tap checks that the step is taken once: level 6 follows, where a double step
    // would have reached 7.
    Tap(std::string(Chest) + "LoseItButton");
    Step(3);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(Brisklet::Registry::CurrentLevelNo(), 6) << "one tap, one step on";
}

TEST_F(ChestStepTest, AGiftVideoWithNothingLeftToGiveKeepsTheOffer) {
    StartWith(nlohmann::json::object());
    Gui().LevelPassedPanel->SetState(LevelPassedPanelState::Main);
    // The level number and state are set by hand, which spares playing through five levels to fill
    // the chest.
    Brisklet::Registry::SetCurrentLevelNo(6);  // as after passing level 5
    Game().SetGameState(GameState::LevelPassed);
    Gui().LevelPassedPanel->SetState(LevelPassedPanelState::ChestOpen);
    StepSeconds(2.05);
    Tap(std::string(Chest) + "OpenButton");
    ASSERT_TRUE(ads->IsShowing());
    // The video counts as watched to the end, so the gift would be due now. As there is none to
    // give, the chest stays closed, and its button and input have to come back.
    ads->EndShownAd(Engine::RewardedResult::Finished);
    Step();
    EXPECT_EQ(app->GetTrace().Count("ChestOpened"), 0u);
    EXPECT_TRUE(IsShown(std::string(Chest) + "OpenButton"));
    EXPECT_FALSE(ChestPanel().IsInputDisabled());
}

TEST_F(ChestStepTest, AnOpenedChestShowsItsGiftThenSinksAndTheNextChestStartsClean) {
    StartWith({{"lightEnd", false}});
    Brisklet::Registry::SetCurrentLevelNo(6);
    Game().SetGameState(GameState::LevelPassed);
    Gui().LevelPassedPanel->SetState(LevelPassedPanelState::ChestOpen);
    StepSeconds(2.05);
    // Called directly with a gift and a chest design, so no video is needed. The second call, made
    // while the first is under way, must be ignored.
    ChestPanel().OpenChest("SkinTest", "Prefabs/Chests/Chest2");
    ChestPanel().OpenChest("SkinTest", "Prefabs/Chests/Chest2");
    EXPECT_EQ(app->GetTrace().Count("ChestOpened"), 1u) << "an opening is taken once";
    ASSERT_TRUE(ChestPanel().CurrentReward());
    EXPECT_EQ(ChestPanel().CurrentReward()->Layer(), 16);
    EXPECT_FALSE(IsShown(std::string(Chest) + "OpenButton"));
    // The buttons for the gift are expected only after the opening has had time to play.
    StepSeconds(1.6);
    EXPECT_TRUE(IsShown(std::string(Chest) + "EquipButton"));
    EXPECT_TRUE(IsShown(std::string(Chest) + "NextButton"));
    // By now 3.8 seconds have passed since the opening: the chest is gone, while the gift has to
    // remain.
    StepSeconds(2.2);
    EXPECT_FALSE(ChestPanel().CurrentChest()) << "the chest sank away";
    ASSERT_TRUE(ChestPanel().CurrentReward()) << "the gift stays, turning";

    // Enters the state that the panel is already in. This must still reset it: the old gift goes,
    // a new chest stands ready, and input works again.
    Gui().LevelPassedPanel->SetState(LevelPassedPanelState::ChestOpen);
    Step();
    EXPECT_FALSE(ChestPanel().CurrentReward());
    EXPECT_TRUE(ChestPanel().CurrentChest());
    EXPECT_FALSE(ChestPanel().IsInputDisabled());
}

}  // namespace
