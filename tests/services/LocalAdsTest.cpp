/*
 * Drives the simulated ad service through a real App, one 1/60 s frame at a time, and checks what
 * a game would see: readiness, events, the paused time scale and the ad views in the scene. The
 * fixture installs the service and subscribes to its closing events, and each test then
 * initialises an account, lets frames pass and taps buttons by scene path. Loading, countdowns and
 * videos advance only while the App is stepped, so the number of frames run before a check is part
 * of what it tests. The current Ads instance is shared beyond one App and has to be cleared before
 * that App goes.
 */
#include "engine/services/LocalAds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

constexpr float Frame = 1.0f / 60;

// An 86-character key and one 16-digit hexadecimal unit id in each list. The ids differ in their
// first digit, so a test can tell which one an event carries: Initialized reports the one starting
// with 0.
AdAccount GoodAccount() {
    return {std::string(86, 'k'), {"0123456789abcdef"}, {"1123456789abcdef"}, {"2123456789abcdef"}};
}

class LocalAdsTest : public ::testing::Test {
protected:
    // The App takes ownership of the service and m_Ads only points into it. Any Account in the
    // passed settings is replaced by the good one, so a test that needs a bad account hands it to
    // Initialize instead.
    LocalAds& Install(AdSettings settings = {}) {
        Input::Of(m_App).SetScreenSize({1080, 1920});
        Ui::Of(m_App);
        settings.Account = GoodAccount();
        m_Ads = &m_App.Install(std::make_unique<LocalAds>(m_App, settings));
        m_Subscriptions.push_back(m_Ads->RewardedVideoEnded.Subscribe(
            [this](RewardedResult result) { m_Results.push_back(result); }));
        m_Subscriptions.push_back(m_Ads->InterstitialClosed.Subscribe([this] { ++m_Closed; }));
        return *m_Ads;
    }
    // Runs before the members are destroyed, so the current instance is cleared while the service
    // it points to still exists.
    void TearDown() override { Ads::SetCurrent(nullptr); }

    void Initialize() {
        m_Ads->Initialize(m_Ads->Account(), false);
        RunSeconds(1.5);  // initialised, and the first ads loaded
    }
    // Adding 0.5 rounds to the nearest whole frame, where the cast alone could drop one: 1.1 s
    // gives 66 frames and 2.5 s gives 150.
    void RunSeconds(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
            m_App.Step(Frame);
    }
    // A finger on the button, as a player taps it; false when it is not there to tap.
    bool Tap(const char* path) {
        const Object* object = m_App.GetScene().FindByPath(path);
        // A failed tap returns before any input or step, so probing for a button costs no time on
        // the ad's countdown.
        if (!object || !object->ActiveInHierarchy()) return false;
        const auto* rect = object->GetComponent<RectTransform>();
        Input::Of(m_App).PointerDown(LocalToScreenPoint(*rect, rect->Rect().Center()));
        // Press and release each get a frame of their own, so the UI sees both states; a
        // successful tap therefore advances the game by two frames.
        m_App.Step(Frame);
        Input::Of(m_App).PointerUp();
        m_App.Step(Frame);
        return true;
    }
    bool Shows(const char* path) {
        const Object* object = m_App.GetScene().FindByPath(path);
        return object && object->ActiveInHierarchy();
    }

    App m_App;
    LocalAds* m_Ads = nullptr;
    std::vector<RewardedResult> m_Results;
    int m_Closed = 0;
    // Declared last and so destroyed first: the handlers, which write to m_Results and m_Closed,
    // are gone before those members and the App.
    std::vector<Subscription> m_Subscriptions;
};

TEST_F(LocalAdsTest, NothingIsReadyBeforeTheInitialisationEnds) {
    LocalAds& ads = Install();
    int initialized = 0;
    std::string unit;
    auto subscription = ads.Initialized.Subscribe([&](const std::string& id) {
        ++initialized;
        unit = id;
    });
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.Initialize(ads.Account(), false);
    EXPECT_EQ(initialized, 0);  // never from inside the call
    EXPECT_FALSE(ads.IsInterstitialReady());
    // 36 frames are enough for the initialisation, though not yet claimed to be enough for the
    // first ads.
    RunSeconds(0.6);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(unit, "0123456789abcdef");
    // A second Initialize with the same account is not announced again: the count stays at 1 after
    // another second.
    ads.Initialize(ads.Account(), false);
    RunSeconds(1);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(LocalAdsTest, AMalformedAccountNeverInitialises) {
    LocalAds& ads = Install();
    AdAccount account = GoodAccount();
    // Sixteen characters, the length of a good id, so it is the characters and not the length that
    // make it malformed.
    account.BannerAdUnits = {"not-hex-at-all!!"};
    ads.Initialize(account, false);
    RunSeconds(2);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
}

// The interstitial pauses the game, shows its close button after the
// countdown, and resumes the time scale the game had, also one set meanwhile.
TEST_F(LocalAdsTest, AnInterstitialPausesTheGameUntilItIsClosed) {
    LocalAds& ads = Install();
    Initialize();
    m_App.GetTime().SetTimeScale(0.5f);
    ads.ShowInterstitial("LevelPassed");
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(ads.IsInterstitialReady());
    m_App.Step(Frame);
    // The pause is checked after one frame, and again after two seconds in which the game has set
    // its own scale to 1.
    EXPECT_EQ(m_App.GetTime().TimeScale(), 0);
    m_App.GetTime().SetTimeScale(1);  // a level starting under the ad
    RunSeconds(2);
    EXPECT_EQ(m_App.GetTime().TimeScale(), 0);
    // About 2 s into the ad the countdown still hides the button; 66 frames later, past 3 s, the
    // same tap succeeds.
    EXPECT_FALSE(Tap("Ads/Interstitial/Card/CloseButton"));
    RunSeconds(1.1);
    ASSERT_TRUE(Tap("Ads/Interstitial/Card/CloseButton"));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(m_Closed, 1);
    // The result is 1, the scale set under the ad, and not the 0.5 that held when the ad opened.
    EXPECT_EQ(m_App.GetTime().TimeScale(), 1);
    EXPECT_FALSE(Shows("Ads/Interstitial"));
    RunSeconds(0.6);
    EXPECT_TRUE(ads.IsInterstitialReady());  // the next one loaded
}

// Untouched is the result configured for a video left to run, and Reported is what the game must
// receive. The two differ only where the player skips: Finished then becomes Skipped.
struct VideoCase {
    RewardedResult Untouched;
    bool SkipHalfway;
    RewardedResult Reported;
};

class LocalAdsVideoTest : public LocalAdsTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(LocalAdsVideoTest, ReportsHowTheVideoEndedWhenItCloses) {
    AdSettings settings;
    settings.UntouchedResult = GetParam().Untouched;
    LocalAds& ads = Install(settings);
    Initialize();
    ads.ShowRewardedVideo("CoinReward3x");
    // Halfway: the video is still running at 2.5 s, so the skip button is there and the end card
    // is not. After 5 s the end card has replaced it.
    RunSeconds(2.5);
    EXPECT_FALSE(Shows("Ads/Rewarded/EndCard"));
    if (GetParam().SkipHalfway) {
        ASSERT_TRUE(Tap("Ads/Rewarded/SkipButton"));
    } else {
        RunSeconds(2.5);
        EXPECT_TRUE(m_Results.empty());  // the end card waits for its close button
        ASSERT_TRUE(Tap("Ads/Rewarded/EndCard/CloseButton"));
    }
    // Comparing the whole vector also proves that the result came exactly once.
    EXPECT_EQ(m_Results, std::vector<RewardedResult>{GetParam().Reported});
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(m_App.GetTime().TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalAdsVideoTest,
    ::testing::Values(VideoCase{RewardedResult::Finished, false, RewardedResult::Finished},
                      VideoCase{RewardedResult::Finished, true, RewardedResult::Skipped},
                      VideoCase{RewardedResult::Skipped, false, RewardedResult::Skipped},
                      VideoCase{RewardedResult::Failed, false, RewardedResult::Failed}));

TEST_F(LocalAdsTest, EndingAnAdWithNoneUpIsIgnored) {
    LocalAds& ads = Install();
    Initialize();
    EXPECT_FALSE(ads.EndShownAd(RewardedResult::Finished));
    RunSeconds(0.2);
    EXPECT_TRUE(m_Results.empty());
    ads.ShowRewardedVideo("SkipLevel");
    // The return value tells whether an ad was up to be ended; the result itself is looked for
    // after the next frame.
    EXPECT_TRUE(ads.EndShownAd(RewardedResult::Failed));
    m_App.Step(Frame);
    EXPECT_EQ(m_Results, std::vector<RewardedResult>{RewardedResult::Failed});
}

// A numbered miss comes back empty; the next readiness question loads again.
TEST_F(LocalAdsTest, AMissedLoadIsLoadedAgainWhenAsked) {
    AdSettings settings;
    // Loads are counted from 1: the first comes with the initialisation and is shown, the second
    // follows its closing and misses.
    settings.Interstitial.Misses = {2};
    LocalAds& ads = Install(settings);
    Initialize();
    ads.ShowInterstitial("One");
    ads.EndShownAd(RewardedResult::Finished);
    RunSeconds(1);
    // This question is also what starts the third load, so the show right after it finds nothing
    // and 0.6 s later an ad is ready.
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.ShowInterstitial("Two");
    EXPECT_FALSE(ads.IsShowing());
    RunSeconds(0.6);
    EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(LocalAdsTest, FillIsASeededChance) {
    // Each run has its own App and service, so only the seed can make two runs differ.
    const auto fills = [](uint64_t seed) {
        App app;
        AdSettings settings;
        settings.Account = GoodAccount();
        settings.Seed = seed;
        settings.Rewarded.Fill = 0.5f;
        LocalAds& ads = app.Install(std::make_unique<LocalAds>(app, settings));
        ads.Initialize(ads.Account(), false);
        std::vector<bool> ready;
        for (int ask = 0; ask < 40; ++ask) {
            for (int frame = 0; frame < 60; ++frame) app.Step(Frame);
            ready.push_back(ads.IsRewardedVideoAvailable());
            // A ready video is shown and ended at once, so the next ask depends on a new load and
            // not on the one already held.
            if (ready.back()) {
                ads.ShowRewardedVideo("x");
                ads.EndShownAd(RewardedResult::Finished);
                app.Step(Frame);
            }
        }
        Ads::SetCurrent(nullptr);
        return ready;
    };
    const std::vector<bool> first = fills(3);
    EXPECT_EQ(first, fills(3));
    EXPECT_NE(first, fills(4));
    const auto filled = std::ranges::count(first, true);
    // With a fill of 0.5 about 20 of the 40 asks should succeed; the wide bounds only rule out a
    // chance that is ignored. Fixed seeds make the outcome repeatable.
    EXPECT_GT(filled, 5);
    EXPECT_LT(filled, 35);
}

TEST_F(LocalAdsTest, TheBannerIsAStripAtTheBottomSixtyFourDpTall) {
    LocalAds& ads = Install();
    // 480 dpi is three times the 160 dpi baseline, so 64 dp become 192 pixels, the height expected
    // below.
    Input::Of(m_App).SetReportedDpi(480);
    int loaded = 0;
    auto subscription = ads.BannerLoaded.Subscribe([&](const std::string&) { ++loaded; });
    ads.ShowBanner();  // nothing loaded yet
    EXPECT_FALSE(ads.IsBannerShown());
    Initialize();
    ads.LoadBanner();
    RunSeconds(0.6);
    EXPECT_EQ(loaded, 1);
    ads.ShowBanner();
    m_App.Step(Frame);
    const Object* banner = m_App.GetScene().FindByPath("Ads/Banner");
    ASSERT_TRUE(banner && banner->ActiveInHierarchy());
    const UiRect rect = banner->GetComponent<RectTransform>()->Rect();
    const Vec2 low = LocalToScreenPoint(*banner->GetComponent<RectTransform>(), rect.Min);
    const Vec2 high =
        LocalToScreenPoint(*banner->GetComponent<RectTransform>(), rect.Min + rect.Size);
    // Screen y grows upwards from 0 at the bottom edge, so the strip covers y 0 to 192 over the
    // full 1080 pixels.
    EXPECT_NEAR(low.y, 0, 0.5f);
    EXPECT_NEAR(high.y, 192, 0.5f);
    EXPECT_NEAR(high.x - low.x, 1080, 0.5f);
    ads.HideBanner();
    EXPECT_FALSE(banner->ActiveInHierarchy());
}

// The scale is dpi / 160 rounded to a whole number, times 64. At 100 dpi 0.625 rounds to 1 and
// gives 64, while at 60 dpi 0.375 rounds to 0 and the height is 0.
TEST(BannerHeightTest, IsSixtyFourDpAtAWholeScaleWithHalvesToEven) {
    // 240 dpi is a scale of 1.5, taken to 2; 400 dpi is 2.5, taken to 2; 560 is 3.5, to 4.
    const std::pair<float, float> cases[] = {{160, 64},  {240, 128}, {400, 128}, {480, 192},
                                             {560, 256}, {100, 64},  {60, 0}};
    for (const auto& [dpi, pixels] : cases) EXPECT_EQ(BannerHeightPixels(dpi), pixels) << dpi;
}

}  // namespace
}  // namespace Engine
