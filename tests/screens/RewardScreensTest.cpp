// The level-passed screen's reward step over the shipped layout: the variant
// each level gets, the praise before it, the no-thanks delay, the claims
// through the test-mode ads, the spin wheel, and the statistics views.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/config/Registry.h"
#include "game/ui/LevelStatsBadgePanel.h"
#include "game/ui/LevelStatsPanel.h"
#include "game/ui/RewardVariants.h"
#include "game/ui/SpinWheel.h"

using namespace Brisklet;
using namespace ScreensTest;

namespace {

// Plays levels to their end and checks what the level-passed screen offers, pays and shows. The
// usual path is StartWith, which delivers the remote values and starts play, then Pass, which
// waits until the reward step is up, then a tap on a claim or no-thanks button, with FinishVideo
// ending the rewarded ad. Results are read from the widgets, the game's coin count and the
// Registry. The spin wheel's angles are tested without a scene, and the statistics views are
// loaded directly with hand-made LevelStats.
constexpr const char* Light = "LevelPassed/LightMainPanel/ActualPanel/";
// Both prefixes end in a slash so that a child's name can follow directly.
constexpr const char* Spin = "LevelPassed/SpinMainPanel/ActualPanel/";

class RewardScreensTest : public ScreensFixture {
protected:
    void StartWith(nlohmann::json remoteValues = nlohmann::json::object()) {
        remote.Deliver(std::move(remoteValues));
        adSettings = Engine::AdSettings{};
        // Nine levels leave a next one to load even after the test that passes seven in a row. The
        // remote values and ad settings are put in place before this start.
        StartWithScreens(9);
        StepSeconds(1.2);  // the ads initialise, load, and the readiness is polled
        Tap("MainMenu/StartButton");
        Step(2);
    }
    // Kills the level's zombie and waits for the screen and the reward step:
    // the delayed completion (1 s), then the praise (1 s).
    void Pass() {
        KillZombies();
        // Each wait runs slightly over its second. On return the reward step has therefore been up
        // for a fraction of a second, about 0.15 s, which counts towards the no-thanks delay.
        StepSeconds(1.1);
        StepSeconds(1.05);
    }
    bool Interactable(const std::string& path) {
        return Element(path).GetComponent<Engine::Button>()->IsInteractable();
    }
    std::string ShownVariant() {
        for (const char* variant : {"LightMainPanel", "SpinMainPanel", "BonusPanel", "MainPanel"})
            if (IsShown(std::string("LevelPassed/") + variant)) return variant;
        // Reached when no variant is up, so a comparison fails with a readable word.
        return "none";
    }
    // Ends the rewarded video on screen and waits out the coin flight.
    void FinishVideo(Engine::RewardedResult result) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ads->IsShowing());
        ads->EndShownAd(result);
        Step();
        StepSeconds(1.05);
    }
};

TEST_F(RewardScreensTest, APraiseWordComesFirstThenTheLightStepWhoseNoThanksWaits) {
    StartWith();
    KillZombies();
    StepSeconds(1.1);
    ASSERT_EQ(Game().GameState(), GameState::LevelPassed);
    EXPECT_TRUE(IsShown("LevelPassed/LightMainPanel/SuccessText"));
    // Only the closing exclamation mark is checked, so the test holds for whichever praise word is
    // shown.
    EXPECT_EQ(TextOf("LevelPassed/LightMainPanel/SuccessText").back(), '!');
    EXPECT_FALSE(IsShown("LevelPassed/LightMainPanel/ActualPanel"));
    StepSeconds(1.05);
    EXPECT_FALSE(IsShown("LevelPassed/LightMainPanel/SuccessText"));
    EXPECT_TRUE(IsShown(std::string(Light) + "ClaimButton"));
    EXPECT_FALSE(IsShown(std::string(Light) + "NoClaimButton"));
    // One basic zombie (5) and one hostage alive (25).
    EXPECT_EQ(TextOf(std::string(Light) + "Stats/Money/Text"), "<sprite index=\"1\"/>30");
    // With a configuration that names no delay its reader's default, 2 s, applies.
    ASSERT_FLOAT_EQ(RewardStepPanel::NoClaimDelay(), 2);
    // The step has been up for about 0.15 s already, so this makes about 1.9 s, just short of the
    // 2 s delay. The next 0.3 s carry it past.
    StepSeconds(1.75);
    EXPECT_FALSE(IsShown(std::string(Light) + "NoClaimButton"));
    StepSeconds(0.3);
    ASSERT_TRUE(IsShown(std::string(Light) + "NoClaimButton"));
    Tap(std::string(Light) + "NoClaimButton");
    EXPECT_FALSE(Interactable(std::string(Light) + "ClaimButton"));
    // Covers the one-second coin flight and the hand-over to level 2.
    StepSeconds(1.3);
    EXPECT_EQ(Game().CoinCount, 30);
    EXPECT_EQ(Registry::CoinCount(), 30);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(Registry::CurrentLevelNo(), 2);
}

// The delay is the player's time to look at the step: an interstitial over the
// screen, or the step put out of sight, does not use it up.
TEST_F(RewardScreensTest, TheNoThanksDelayCountsOnlyWhileTheStepShowsUncovered) {
    // With both values at 1 an interstitial is already due on the first passed level.
    StartWith({{"intersititialLevelInterval", 1}, {"interstitialStart", 1}});
    const std::string noThanks = std::string(Light) + "NoClaimButton";
    Pass();
    ASSERT_TRUE(ads->IsShowing());  // the interstitial came with the screen
    // Twice the whole delay, spent under the ad, must count for nothing.
    StepSeconds(4);
    EXPECT_FALSE(IsShown(noThanks));
    ads->EndShownAd(Engine::RewardedResult::Finished);
    Step();
    ASSERT_FALSE(ads->IsShowing());
    StepSeconds(1);
    // One second in sight is used up so far. The 3 s hidden do not count, and the 0.8 s after them
    // make 1.8 s, still under 2; the last 0.3 s make 2.1 s.
    Element(Light).SetActive(false);
    StepSeconds(3);
    Element(Light).SetActive(true);
    StepSeconds(0.8);
    EXPECT_FALSE(IsShown(noThanks));
    StepSeconds(0.3);  // 2 s of the step in sight
    EXPECT_TRUE(IsShown(noThanks));
}

TEST_F(RewardScreensTest, AFinishedX3VideoTriplesTheTotalAndCreditsIt) {
    StartWith();
    Pass();
    Tap(std::string(Light) + "ClaimButton");
    FinishVideo(Engine::RewardedResult::Finished);
    // One basic zombie and one hostage give 30, and three times that is 90. The text, the game's
    // count and the Registry must all agree.
    EXPECT_EQ(TextOf(std::string(Light) + "Stats/Money/Text"), "<sprite index=\"1\"/>90");
    EXPECT_EQ(Game().CoinCount, 90);
    EXPECT_EQ(Registry::CoinCount(), 90);
}

TEST_F(RewardScreensTest, ASkippedOrFailedVideoLeavesTheStepAsItWas) {
    StartWith();
    Pass();
    // Both results run against the same step, so the second round also shows that the claim can be
    // tried again after a video that paid nothing.
    for (const auto result : {Engine::RewardedResult::Skipped, Engine::RewardedResult::Failed}) {
        Step(61);  // the next video loads and the readiness is polled again
        Tap(std::string(Light) + "ClaimButton");
        FinishVideo(result);
        EXPECT_EQ(Game().CoinCount, 0);
        EXPECT_EQ(Game().GameState(), GameState::LevelPassed);
        EXPECT_TRUE(Interactable(std::string(Light) + "ClaimButton"));
        EXPECT_EQ(TextOf(std::string(Light) + "Stats/Money/Text"), "<sprite index=\"1\"/>30");
    }
}

TEST_F(RewardScreensTest, ASpinIntervalOfThreePicksTheSpinStepOnLevelsOneFourSeven) {
    StartWith({{"spinInterval", 3}});
    std::vector<std::string> variants;
    // The spin step comes where level - 1 divides by the interval: 0, 3 and 6 for levels 1, 4 and
    // 7.
    for (int level = 1; level <= 7; ++level) {
        Pass();
        variants.push_back(ShownVariant());
        // Goes straight to the next level without claiming; the steps after it give that level
        // time to load before Pass kills its zombies.
        Game().ProgressGame();
        Step(3);
    }
    EXPECT_EQ(variants, (std::vector<std::string>{
                            "SpinMainPanel", "LightMainPanel", "LightMainPanel", "SpinMainPanel",
                            "LightMainPanel", "LightMainPanel", "SpinMainPanel"}));
}

TEST_F(RewardScreensTest, TheSpinClaimPaysTheMultiplierUnderTheStoppedArrow) {
    StartWith({{"spinInterval", 3}});
    Pass();
    // Lets the arrow swing for a while, so that the live amount is compared at an angle reached by
    // the swing.
    StepSeconds(0.4);
    auto& panel = *Element("LevelPassed/SpinMainPanel/ActualPanel")
                       .GetComponent<ActualSpinMainLevelPassedPanel>();
    // The live amount follows the swinging arrow.
    EXPECT_EQ(TextOf(std::string(Spin) + "MultiplierText"),
              std::to_string(30 * panel.GetCurrentMultiplier()));
    Tap(std::string(Spin) + "ClaimButton");
    // The claim tap stops the arrow; ten more steps must not move it.
    const float stopped = panel.ArrowAngle();
    Step(10);
    EXPECT_FLOAT_EQ(panel.ArrowAngle(), stopped);
    // Stood at the centre of the wheel: five times.
    Element(std::string(Spin) + "SpinArrow")
        .GetTransform()
        .SetLocalRotation(Engine::Quat(1, 0, 0, 0));
    // The arrow was turned after the tap, so the payout of 150, 30 times 5, shows that the
    // multiplier is read when the video finishes and not when the button is tapped.
    FinishVideo(Engine::RewardedResult::Finished);
    EXPECT_EQ(Game().CoinCount, 150);
}

TEST_F(RewardScreensTest, WithoutTheLightEndTheClassicStepShowsRowsAndTheTitle) {
    StartWith({{"lightEnd", false}});
    KillZombies();
    StepSeconds(1.1);
    // Checked right after the delayed completion: this variant has no praise second to wait out.
    EXPECT_EQ(ShownVariant(), "MainPanel");
    EXPECT_EQ(TextOf("LevelPassed/MainPanel/LevelText"), "LEVEL 1");
    auto& stats = *Element("LevelPassed/MainPanel/Stats").GetComponent<LevelStatsPanel>();
    // One row for the zombie kill and one for the surviving hostage, 5 + 25 = 30 in the total.
    EXPECT_EQ(stats.Rows().size(), 2u);
    EXPECT_EQ(TextOf("LevelPassed/MainPanel/Stats/Total"), "TOTAL : 30 <sprite index=\"1\"/>");
}

TEST(SpinWheelTest, TheSlotUnderTheArrowGivesTheMultiplier) {
    // Pairs of arrow angle in degrees and expected multiplier. An angle outside every slot gives
    // 1, as at 8.095 between the slots for 3 and 2, or at 20 beyond them. The pair -1.55 and
    // -1.555 pins one edge of the centre slot, and 357 must read the same as -3. Both ends of the
    // swing lie in a slot for 2.
    const std::pair<float, int32_t> cases[] = {{0, 5},
                                               {9.0f, 2},
                                               {-9.0f, 2},
                                               {8.095f, 1},
                                               {-1.555f, 1},
                                               {6, 3},
                                               {-3, 4},
                                               {357, 4},
                                               {1.9f, 5},
                                               {-1.55f, 5},
                                               {20, 1},
                                               {SpinWheel::StartAngle, 2},
                                               {SpinWheel::EndAngle, 2}};
    for (const auto& [angle, multiplier] : cases)
        EXPECT_EQ(SpinWheel::MultiplierAt(angle), multiplier) << angle;
    // Total 120: 600 at the centre, 240 at 9 degrees, 120 in a gap.
    EXPECT_EQ(120 * SpinWheel::MultiplierAt(0), 600);
    EXPECT_EQ(120 * SpinWheel::MultiplierAt(9.0f), 240);
    EXPECT_EQ(120 * SpinWheel::MultiplierAt(8.095f), 120);
}

class StatsViewsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartWithScreens();
    }
    LevelStatsPanel& Rows() {
        // No level is passed in these tests, so the panel is switched on by hand.
        Element("LevelPassed/MainPanel").SetActive(true);
        return *Element("LevelPassed/MainPanel/Stats").GetComponent<LevelStatsPanel>();
    }
    LevelStatsBadgePanel& Badges() {
        Element("LevelPassed/LightMainPanel").SetActive(true);
        // The badges sit one level deeper than the rows, so the inner panel needs switching on as
        // well as the outer one.
        Element(std::string(Light)).SetActive(true);
        return *Element(std::string(Light) + "Stats").GetComponent<LevelStatsBadgePanel>();
    }
    // Worth 115 in all: three basic zombies at 5, one boss at 50 and two hostages at 25.
    static LevelStats ThreeBasicOneBoss() {
        LevelStats stats;
        for (int i = 0; i < 3; ++i) stats.IncrementZombieKill(ZombieType::Basic);
        stats.IncrementZombieKill(ZombieType::Boss);
        stats.HostageSurviveCount = 2;
        return stats;
    }
    static std::string Row(const LevelStatsRow& row) {
        return row.CountText->Value + " " + row.EventText->Value + " " + row.CoinText->Value;
    }
};

TEST_F(StatsViewsTest, RowsCountKillsSurvivorsAndTheirCoins) {
    LevelStatsPanel& rows = Rows();
    rows.Load(ThreeBasicOneBoss());
    std::vector<std::string> shown;
    for (const auto& row : rows.Rows()) shown.push_back(Row(*row));
    EXPECT_EQ(shown, (std::vector<std::string>{"x3 KILL 15", "x1 KILL 50", "x2 SURVIVE 50"}));
    EXPECT_EQ(rows.Total, 115);
    rows.UpdateTotalX3();
    EXPECT_EQ(rows.Total, 345);
    EXPECT_EQ(TextOf("LevelPassed/MainPanel/Stats/Total"), "TOTAL : 345 <sprite index=\"1\"/>");
    // A fresh load replaces the rows: a bomber is worth nothing, a headshot adds a row.
    LevelStats bomber;
    bomber.IncrementZombieKill(ZombieType::Bomber);
    bomber.IncrementHeadshot();
    rows.Load(bomber);
    shown.clear();
    for (const auto& row : rows.Rows()) shown.push_back(Row(*row));
    // The survivors' row is there even with a count of zero, while the headshot row appears only
    // when there was a headshot.
    EXPECT_EQ(shown, (std::vector<std::string>{"x1 KILL 0", "x0 SURVIVE 0", "x1 HEADSHOT 5"}));
    rows.Load(LevelStats{});
    // Empty statistics still leave one row, with nothing to pay.
    EXPECT_EQ(rows.Rows().size(), 1u);
    EXPECT_EQ(rows.Total, 0);
}

TEST_F(StatsViewsTest, BadgesShowTheSameAndOneTooltipAtATime) {
    LevelStatsBadgePanel& badges = Badges();
    badges.Load(ThreeBasicOneBoss());
    // Badges come in the order of the rows: kills by zombie type first, survivors last.
    const auto shown = badges.Badges();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->CountText->Value, "3");
    EXPECT_EQ(shown[0]->ToolTipText->Value, "ZOMBIE KILL");
    EXPECT_EQ(shown[2]->ToolTipText->Value, "HOSTAGE SURVIVE");
    EXPECT_EQ(TextOf(std::string(Light) + "Stats/Money/Text"), "<sprite index=\"1\"/>115");
    // The argument is the multiplier: 115 times 5 is 575.
    badges.UpdateTotal(5);
    EXPECT_EQ(badges.Total, 575);
    ASSERT_TRUE(shown[0]->Button);
    EXPECT_TRUE(shown[0]->Button->Click());
    EXPECT_TRUE(shown[0]->IsToolTipActive());
    // Opening one tooltip closes the other, and a second tap on the same badge closes its own.
    shown[1]->Button->Click();
    EXPECT_FALSE(shown[0]->IsToolTipActive());
    EXPECT_TRUE(shown[1]->IsToolTipActive());
    shown[1]->Button->Click();
    EXPECT_FALSE(shown[1]->IsToolTipActive());
}

TEST_F(StatsViewsTest, ATotalTimesFiveStaysWithinThirtyTwoBits) {
    LevelStatsBadgePanel& badges = Badges();
    // Half the maximum is 1073741823, and five times that is 5368709115, far over the 32-bit limit
    // of 2147483647. The total must stop at the limit and not wrap round.
    badges.Total = INT32_MAX / 2;
    badges.UpdateTotal(5);
    EXPECT_EQ(badges.Total, INT32_MAX);
}

TEST_F(RewardScreensTest, AWatchedSkipVideoPlaysTheNextLevelAndAnUnfinishedOneChangesNothing) {
    StartWith();
    ASSERT_EQ(Brisklet::Registry::CurrentLevelNo(), 1);
    Game().GameOver(Brisklet::GameOverReason::HostageDead);
    Step();
    StepSeconds(1.05);
    ASSERT_TRUE(IsShown("Gameover/SkipButton"));
    // Both unfinished results are tried on the same game-over screen, which must stay up with its
    // skip button usable for the next try.
    for (const auto result : {Engine::RewardedResult::Skipped, Engine::RewardedResult::Failed}) {
        Tap("Gameover/SkipButton");
        ASSERT_TRUE(ads->IsShowing());
        ads->EndShownAd(result);
        StepSeconds(2);  // the next video loads and the readiness is polled again
        EXPECT_EQ(Game().GameState(), GameState::GameOver);
        EXPECT_TRUE(IsShown("Gameover/SkipButton"));
        EXPECT_EQ(Brisklet::Registry::CurrentLevelNo(), 1);
    }
    Tap("Gameover/SkipButton");
    ASSERT_TRUE(ads->IsShowing());
    ads->EndShownAd(Engine::RewardedResult::Finished);
    // No coin flight is involved here: a few steps are enough to load and start level 2.
    Step(3);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(Brisklet::Registry::CurrentLevelNo(), 2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level002");
    EXPECT_FALSE(IsShown("Gameover"));
}

TEST_F(RewardScreensTest, TheCounterCountsUpWhenTheFlightLandsAndJumpsWhileHidden) {
    StartWith();
    Pass();
    // Tapped before the no-thanks delay is over. Tap finds the button by its path and clicks it
    // without asking whether it is shown.
    Tap(std::string(Light) + "NoClaimButton");
    // Together with the next 0.1 s this brackets the landing at one second: nothing at 0.95 s,
    // exactly one landing by 1.05 s.
    StepSeconds(0.95);
    EXPECT_EQ(app->GetTrace().Count("CoinFlightLanded"), 0u);
    StepSeconds(0.1);
    ASSERT_EQ(app->GetTrace().Count("CoinFlightLanded"), 1u);
    ASSERT_EQ(Game().CoinCount, 30);
    // The game's count is already 30 at the landing, while the number on screen is still climbing
    // towards it. It must have grown 0.25 s later and be complete after another 0.3 s.
    const int32_t midway = Gui().CoinPanel->ShownCoins();
    EXPECT_LT(midway, 30);
    StepSeconds(0.25);
    EXPECT_GT(Gui().CoinPanel->ShownCoins(), midway);
    StepSeconds(0.3);
    EXPECT_EQ(TextOf("CoinPanel/CoinText"), "30");

    StepSeconds(1);  // the next level plays: the counter is hidden
    ASSERT_FALSE(IsShown("CoinPanel"));
    Game().UpdateCoinsDiff(70, true);
    // Read without a step in between: 30 + 70 shows at once, as a hidden counter has nothing to
    // animate.
    EXPECT_EQ(Gui().CoinPanel->ShownCoins(), 100);
}

}  // namespace
