// The car panel on a driving level: health bar, stage bar, coin counter and
// the car's own game-over panel.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/ui/GuiManager.h"
#include "tests/modes/CarLevelFixture.h"

using namespace ModesTest;
using Brisklet::GameState;

namespace {

class CarHudTest : public CarLevelFixture {
protected:
    // `count` stages, one zombie each, the later ones 7 m apart from z = -8.
    void StartStages(int count, std::vector<nlohmann::json> more = {}) {
        // Stage 1 needs no area to enter it. The later ones lie at z = -8, -1, 6 and 13, so five
        // stages just fit before the finish at 14, and a sixth would fall behind it at 20.
        for (int n = 1; n <= count; ++n) {
            nlohmann::json children = {StageZombie("Z" + std::to_string(n), {15, 0, 0})};
            if (n > 1) children.push_back(PassArea(-15 + 7.0f * static_cast<float>(n - 1)));
            more.push_back(Stage(n, children));
        }
        more.push_back(Area("Finish", 14, {{"type", "CarLevelWinArea"}}));
        StartRoad(more);
    }
    float Fill(const std::string& path) {
        return Hud(path).GetComponent<Engine::Image>()->FillAmount;
    }
};

struct StageBarCase {
    int Stages;
    bool Four, Three;
};

class CarStageBarTest : public CarHudTest, public ::testing::WithParamInterface<StageBarCase> {};

TEST_P(CarStageBarTest, OnlyThreeAndFourStagesGetABarAndItFillsWithTheRide) {
    StartStages(GetParam().Stages);
    EXPECT_EQ(Hud("ProgressBar/FourStageBar").ActiveSelf(), GetParam().Four);
    EXPECT_EQ(Hud("ProgressBar/ThreeStageBar").ActiveSelf(), GetParam().Three);
    StepSeconds(0.5);
    // Both fills are read whichever bar shows, so that a hidden bar is also proved to stay at
    // zero.
    const float four = Fill("ProgressBar/FourStageBar/FourStageFill");
    const float three = Fill("ProgressBar/ThreeStageBar/ThreeStageFill");
    // Inside stage 1's range, and past its start.
    if (GetParam().Four) {
        EXPECT_GT(four, 0.102f);
        EXPECT_LE(four, 0.266f);
    } else {
        EXPECT_EQ(four, 0);
    }
    if (GetParam().Three) {
        EXPECT_GT(three, 0.106f);
        EXPECT_LE(three, 0.34f);
    } else {
        EXPECT_EQ(three, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CarStageBarTest,
                         ::testing::Values(StageBarCase{2, false, false},
                                           StageBarCase{3, false, true},
                                           StageBarCase{4, true, false},
                                           StageBarCase{5, false, false}),
                         [](const auto& info) { return std::to_string(info.param.Stages); });

TEST_F(CarHudTest, TheHealthBarHidesWhileFullShowsTheHitAndFillsAfterAContinue) {
    StartStages(3);
    EXPECT_FALSE(Hud("Healthbar").ActiveSelf());
    // From 100 health a hit of 30 leaves 0.7. The actual bar drops at once, without a step, while
    // the delayed one still stands at 1 and catches up within half a second.
    Car().ZombieAttackDamage(30);
    EXPECT_TRUE(Hud("Healthbar").ActiveSelf());
    EXPECT_FLOAT_EQ(Fill("Healthbar/Actual"), 0.7f);
    EXPECT_FLOAT_EQ(Fill("Healthbar/Delayed"), 1);
    StepSeconds(0.5);
    EXPECT_NEAR(Fill("Healthbar/Delayed"), 0.7f, 1e-4);

    // Together with the first hit this takes away all 100 health, and the wait lets the game over
    // set in before the ride is continued.
    Car().ZombieAttackDamage(70);
    StepSeconds(1.1);
    Car().Continue();
    StepSeconds(1.2);
    EXPECT_EQ(Hud("Healthbar/Actual").GetComponent<Engine::Image>()->ShownFill(), 1);
}

TEST_F(CarHudTest, TheCoinCounterCountsUpWhenTheFlightLands) {
    StartStages(3, {Place(WorldTest::MoneyBubblePrefab, "Bubble", {0, 0, -10})});
    Engine::Text& counter = *Hud("Money/MoneyText").GetComponent<Engine::Text>();
    EXPECT_EQ(counter.Value, "0");
    // The bubble counts in the car's stats as soon as it is picked up, but the text must hold at 0
    // until the coins have flown to the counter, where the one bubble adds 100.
    ASSERT_TRUE(StepUntil([&] { return Car().CarLevelStats.MoneyBubbleCount == 1; }, 4));
    EXPECT_EQ(counter.Value, "0");
    StepSeconds(1);
    EXPECT_EQ(counter.Value, "100");
    EXPECT_EQ(Game().CoinCount, 0);  // the bubbles pay at the level end
}

TEST_F(CarHudTest, TheGameOverPanelAnimatesWhileTheGameIsFrozen) {
    StartStages(3);
    Car().ZombieAttackDamage(100);
    StepSeconds(1.05);
    // The time scale is zero from here on, yet the steps below must still bring the text to its
    // place and the buttons into view. An animation driven by scaled time would never get there.
    ASSERT_EQ(app->GetTime().TimeScale(), 0);
    ASSERT_TRUE(Hud("GameOver").ActiveSelf());
    EXPECT_EQ(Hud("GameOver/ReasonText").GetComponent<Engine::Text>()->Value, "CAR EXPLODED!");
    EXPECT_FALSE(Hud("GameOver/ContinueButton").ActiveSelf());
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(
        Hud("GameOver/ReasonText").GetComponent<Engine::RectTransform>()->AnchoredPosition.y, 500);
    for (const char* button :
         {"GameOver/ContinueButton", "GameOver/RestartButton", "GameOver/SkipButton"})
        EXPECT_TRUE(Hud(button).ActiveSelf()) << button;
}

TEST_F(CarHudTest, TheCarPanelGivesWayToTheLevelPassedScreen) {
    // With one stage there is no area to pass on the way, so the car simply rides on to the finish
    // and wins.
    StartStages(1);
    ASSERT_TRUE(Brisklet::GuiManager::Instance()->CarPlayPanel->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return Game().GameState() == GameState::LevelPassed; }, 10));
    EXPECT_FALSE(Brisklet::GuiManager::Instance()->CarPlayPanel->ActiveSelf());
}

TEST_F(CarHudTest, SkippingPassesTheLevelAndRestartingPlaysItAgain) {
    StartStages(3);
    Car().ZombieAttackDamage(100);
    // Covers both waits of the frozen panel test, 1.05 s until the game over and 1.1 s until the
    // buttons are up, so there is a button to click.
    StepSeconds(2.2);
    Hud("GameOver/RestartButton").GetComponent<Engine::Button>()->Click();
    // Checked before the next step, because the click itself has to set time going again. If it
    // stayed at zero, the restarted level would stand still.
    EXPECT_EQ(app->GetTime().TimeScale(), 1);
    StepSeconds(1);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(Car().CurrentHealth(), 100);

    // A second fatal hit needs full health again, so this also relies on the restart having given
    // the car back its 100.
    Car().ZombieAttackDamage(100);
    StepSeconds(2.2);
    Hud("GameOver/SkipButton").GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(app->GetTime().TimeScale(), 1);
    StepSeconds(0.5);
    // The skipped level is recorded as played, and half a second later the game is already in play
    // again instead of resting on a finished level.
    EXPECT_EQ(Brisklet::Registry::LastPlayedCarLevel(), 1);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
}

}  // namespace
