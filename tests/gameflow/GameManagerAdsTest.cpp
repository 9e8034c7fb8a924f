// The game flow's ads over the test-mode service: interstitial pacing, the
// banner switch and the rewarded videos' grants.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "GameFixture.h"

using namespace Brisklet;
using namespace GameTest;

namespace {

// Drives the game flow's ads frame by frame and checks when an ad shows and what a video pays.
// Remote values and ad settings go in before the start, because the ads load in the first second
// or so after it. From then on a test passes or loses a level, asks whether an ad is showing, ends
// it with a chosen result and steps a few frames so that the game can react. Several tests depend
// on exact seconds, so extra steps in the helpers would move their results.
class GameManagerAdsTest : public GameFixture {
protected:
    void StartWithAds(nlohmann::json remoteValues = nlohmann::json::object(),
                      Engine::AdSettings settings = {}) {
        WriteLevelSet("Levels", 9);
        remote.Deliver(std::move(remoteValues));
        adSettings = settings;
        Start();
        StepSeconds(1.2);  // the ads initialise and load
        Game().ProgressGame();
        Step(2);
    }
    // Passes the level; returns whether an interstitial came up, closing it.
    bool PassAndContinue() {
        KillZombies();
        StepSeconds(1.1);
        const bool shown = ads->IsShowing();
        if (shown) {
            ads->EndShownAd(Engine::RewardedResult::Finished);
            Step();
        }
        Game().ProgressGame();
        Step(3);
        return shown;
    }
    // Returns the 1-based numbers of the passes that brought up an interstitial. It plays straight
    // on from where StartWithAds stopped, so pass 1 is level 1.
    std::vector<int> InterstitialLevels(int levels) {
        std::vector<int> shown;
        for (int level = 1; level <= levels; ++level)
            if (PassAndContinue()) shown.push_back(level);
        return shown;
    }
    // The rewarded readiness is asked every 60th frame.
    void PollRewarded() { Step(61); }
};

TEST_F(GameManagerAdsTest, LevelPacingShowsEverySecondLevelFromTheStartLevel) {
    StartWithAds({{"intersititialLevelInterval", 2}, {"interstitialStart", 2}});
    EXPECT_EQ(InterstitialLevels(7), (std::vector<int>{2, 4, 6}));
}

TEST_F(GameManagerAdsTest, AnInterstitialNotReadyAtItsLevelComesAtTheNext) {
    Engine::AdSettings settings;
    // Level 2 shows the first ad, and the missed load leaves nothing for level 4. Level 5 shows
    // the next one, and the interval then counts from there: 5 + 2 = 7, not the even level 6.
    settings.Interstitial.Misses = {2};  // the one loaded after level 2's
    StartWithAds({{"intersititialLevelInterval", 2}, {"interstitialStart", 2}}, settings);
    EXPECT_EQ(InterstitialLevels(7), (std::vector<int>{2, 5, 7}));
}

TEST_F(GameManagerAdsTest, PlayTimePacingCountsOnlyPlay) {
    StartWithAds({{"interstitialInterval", 3}, {"interstitialStart", 1}});
    StepSeconds(2);
    KillZombies();
    StepSeconds(1.1);  // 3.1 s of play: the pass shows one
    EXPECT_TRUE(ads->IsShowing());
    ads->EndShownAd(Engine::RewardedResult::Finished);
    Step();
    EXPECT_FLOAT_EQ(Game().AdTimer, 0);
    // Longer than the 3 second interval, so if this screen counted, the next pass would show an
    // ad.
    StepSeconds(5);  // the level-passed screen does not count
    EXPECT_FLOAT_EQ(Game().AdTimer, 0);
    Game().ProgressGame();
    Step(3);
    KillZombies();
    // About 1.15 s of play since the timer went back to zero, still short of 3.
    StepSeconds(1.1);
    EXPECT_FALSE(ads->IsShowing());
}

// Real time counts from start-up, menus included: with an interval of 30 the
// first one may come after 25 seconds.
TEST_F(GameManagerAdsTest, RealTimePacingAllowsTheFirstOneFiveSecondsEarly) {
    WriteLevelSet("Levels", 3);
    remote.Deliver({{"interstitialInterval", 30},
                    {"interstitialStart", 1},
                    {"intersititialTickRealtime", true}});
    adSettings = Engine::AdSettings{};
    // Started by hand instead of through StartWithAds, so that the menu can be left at a chosen
    // point of real time.
    Start();
    while (app->GetTime().RealTime() < 22) Step();
    Game().ProgressGame();
    Step(2);
    KillZombies();
    StepSeconds(1.1);
    EXPECT_FALSE(ads->IsShowing());  // passed at 23.1 s
    // The next level is loaded and waits until 24.5 s; with the 1.1 s after the kill the pass
    // falls beyond 30 - 5 = 25.
    Game().ProgressGame();
    while (app->GetTime().RealTime() < 24.5) Step();
    KillZombies();
    StepSeconds(1.1);
    EXPECT_TRUE(ads->IsShowing());  // passed at 25.6 s
}

TEST_F(GameManagerAdsTest, TheBannerFollowsItsSwitch) {
    StartWithAds();
    EXPECT_TRUE(ads->IsBannerShown());
    Game().SetBannerVisible(false);
    EXPECT_FALSE(ads->IsBannerShown());
}

TEST_F(GameManagerAdsTest, BannerInactiveKeepsTheLoadedBannerHidden) {
    StartWithAds({{"bannerActive", 0}});
    EXPECT_FALSE(ads->IsBannerShown());
    // The remote switch outranks the game's own request: asking for the banner does not bring it
    // up.
    Game().SetBannerVisible(true);
    EXPECT_FALSE(ads->IsBannerShown());
}

TEST_F(GameManagerAdsTest, AFinishedSkipLevelVideoPlaysTheNextLevel) {
    StartWithAds();
    KillHostages();
    Step(2);
    ASSERT_EQ(Game().GameState(), GameState::GameOver);
    // Readiness has to be polled before the request, since a video not known to be ready is not
    // shown.
    PollRewarded();
    Game().WatchRewardedAndSkip();
    ASSERT_TRUE(ads->IsShowing());
    ads->EndShownAd(Engine::RewardedResult::Finished);
    // No ProgressGame call is needed: the finished video itself leads from the game-over screen
    // into level 2.
    Step(4);
    EXPECT_EQ(Game().GameState(), GameState::Playing);
    EXPECT_EQ(Registry::CurrentLevelNo(), 2);
    EXPECT_EQ(CurrentLevelName(), "Levels-Level002");
}

TEST_F(GameManagerAdsTest, AFailedOrSkippedVideoGrantsNothing) {
    StartWithAds();
    KillHostages();
    Step(2);
    // Declared before the subscription and so destroyed after it, because the handler holds a
    // reference to it.
    int failed = 0;
    auto subscription = Game().RewardFailed.Subscribe([&] { ++failed; });
    for (const auto result : {Engine::RewardedResult::Failed, Engine::RewardedResult::Skipped}) {
        PollRewarded();
        Game().WatchRewardedAndSkip();
        ASSERT_TRUE(ads->IsShowing());
        ads->EndShownAd(result);
        Step(4);
    }
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
    EXPECT_EQ(Registry::CurrentLevelNo(), 1);
}

TEST_F(GameManagerAdsTest, AVideoThatIsNotReadyIsNotRequested) {
    Engine::AdSettings settings;
    settings.Rewarded.Fill = 0;
    StartWithAds({}, settings);
    PollRewarded();
    Game().WatchRewardedGetCoin();
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(GameManagerAdsTest, TheWatchForCoinsVideoPaysHalfTheUnlockPrice) {
    StartWithAds();
    PollRewarded();
    Game().WatchRewardedGetCoin();
    ads->EndShownAd(Engine::RewardedResult::Finished);
    Step();
    EXPECT_EQ(Game().CoinCount, 300);
    EXPECT_EQ(Registry::CoinCount(), 300);
    EXPECT_TRUE(Registry::LastWatchAndRewardCoinTime().has_value());
}

TEST_F(GameManagerAdsTest, CoinsStopAtTheLargestBalance) {
    StartWithAds();
    Game().UpdateCoinsDiff(INT32_MAX - 10, true);
    // The sum would pass the int32 range by 2990, so the balance has to be capped instead of
    // wrapping round.
    Game().UpdateCoinsDiff(600 * 5, true);
    EXPECT_EQ(Game().CoinCount, INT32_MAX);
    // This is INT32_MIN, one more than the full balance can cover and a value whose negation does
    // not fit an int. The spending is refused as a whole, not cut down to what is there.
    Game().UpdateCoinsDiff(-INT32_MAX - 1, true);  // more than there is: refused
    EXPECT_EQ(Game().CoinCount, INT32_MAX);
}

}  // namespace
