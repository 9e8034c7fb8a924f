// GameManager's share of the ads: the interstitial pacing, the banner and the
// rewarded videos with the grant of each reward.

#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenProjection.h"
#include "engine/ui/Ui.h"
#include "game/modes/CarPlayPanel.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/core/Intro.h"
#include "game/core/LevelNumber.h"
#include "game/services/Analytics.h"
#include "game/ui/GuiManager.h"

namespace Brisklet {
namespace {

// The rewarded availability is asked of the service this often.
constexpr uint64_t RewardedPollFrames = 60;

// Calls into the service that must never stop the game: what it throws is
// logged and changes nothing.
template <class Call>
void TryAds(Call call) {
    // Without a service the call is dropped and nothing is logged. The call runs before TryAds
    // returns, so a lambda may capture locals by reference, as SetBannerVisible does.
    Engine::Ads* ads = Engine::Ads::Current();
    if (!ads) return;
    try {
        call(*ads);
    } catch (const std::exception& e) {
        Engine::Log::Warning("ads: a call into the ad service failed: {}", e.what());
    }
}

// The device's wall clock, read in its own time zone.
LocalDateTime LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    // timegm reads the local calendar fields as if they were UTC, so the resulting count encodes
    // the wall clock itself: at 13:30 UTC in a UTC+2 zone it stands for 15:30. The part of a
    // second that time_t drops is added back, in LocalDateTime's own ticks.
    return LocalDateTime{std::chrono::seconds(timegm(&local)) +
                         LocalDateTime::duration(sinceSecond / LocalDateTime::duration(1))};
}

}  // namespace

void GameManager::SubscribeAds() {
    // Initialization is started before the events are subscribed, so the service may already be
    // initialized by then. The LoadBanner call at the end covers that case, and
    // OnHarbendAdsInitialized covers a later one.
    Intro::InitAds();
    TryAds([this](Engine::Ads& ads) {
        m_AdsInitializedSubscription = ads.Initialized.Subscribe(
            [this](const std::string& unit) { OnHarbendAdsInitialized(unit); });
        m_BannerLoadedSubscription =
            ads.BannerLoaded.Subscribe([this](const std::string& id) { OnBannerLoaded(id); });
        m_RewardResultSubscription = ads.RewardedVideoEnded.Subscribe(
            [this](Engine::RewardedResult result) { OnRewardResult(result); });
        m_InterstitialClosedSubscription =
            ads.InterstitialClosed.Subscribe([this] { OnInterstitialClosed(); });
    });
    LoadBanner();
}

void GameManager::UnsubscribeAds() {
    // The handlers capture this, so the subscriptions must be dropped before the manager goes
    // away.
    m_AdsInitializedSubscription.Reset();
    m_BannerLoadedSubscription.Reset();
    m_RewardResultSubscription.Reset();
    m_InterstitialClosedSubscription.Reset();
}

void GameManager::ReadAdConfig() {
    const Config& config = Config::Instance();
    // Each setting is overwritten only when the configuration has a value for it; otherwise the
    // member keeps what it held, at first the default from the header.
    if (auto value = config.GetIntersititialIntervalSeconds())
        m_InterstitialIntervalSeconds = *value;
    if (auto value = config.GetIntersititialLevelStart()) m_InterstitialStartLevel = *value;
    if (auto value = config.GetIntersititialLevelInterval()) m_IntersititialLevelInterval = *value;
    if (auto value = config.GetIntersititialBeforeLevelEnd())
        m_IntersititialBeforeLevelEnd = *value;
    if (auto value = config.GetIntersititialTickRealtime()) m_IntersititialTickRealtime = *value;
    if (auto value = config.GetBannerActive()) m_BannerEnabled = *value;
    if (auto value = config.GetGameoverInterActive()) m_GameOverInterActive = *value;
}

void GameManager::RefreshRewardedReady() {
    // Does nothing except on frames whose number is a multiple of 60, so between polls
    // IsRewardedVideoReady answers from the cached flag. The flag also keeps its last value when
    // the service is absent or throws.
    if (GetApp().GetTime().FrameCount() % RewardedPollFrames != 0) return;
    TryAds([this](Engine::Ads& ads) { m_RewardedReady = ads.IsRewardedVideoAvailable(); });
}

void GameManager::ShowInterstitial(std::string_view placement) {
    const int32_t level = Registry::CurrentLevelNo();
    if (level < m_InterstitialStartLevel) return;
    // A positive level interval replaces the time pacing altogether. With an interval of 3 and the
    // last ad at level 7, levels 8 and 9 are refused and level 10 passes. The subtraction is done
    // in 64 bits so that extreme level numbers can't overflow.
    if (m_IntersititialLevelInterval > 0) {
        if (static_cast<int64_t>(level) - LastInterstatialShownLevel < m_IntersititialLevelInterval)
            return;
    } else {
        // Time pacing compares seconds either on the real-time clock or on AdTimer, which counts
        // play time only; with the default interval of 30, anything below 30 seconds is refused.
        const double elapsed = m_IntersititialTickRealtime
                                   ? GetApp().GetTime().RealTime() - m_LastInterstatialShownRealTime
                                   : AdTimer;
        if (elapsed < m_InterstitialIntervalSeconds) return;
    }
    // Written once the pacing allows an ad, before readiness is known, so a request in the trace
    // doesn't mean that an ad was shown.
    GetApp().GetTrace().Write("AdRequested", {{"kind", "Interstitial"}, {"reason", placement}});
    TryAds([this, placement](Engine::Ads& ads) {
        // Not ready: skipped, and the next attempt applies the same rules.
        if (!ads.IsInterstitialReady()) return;
        // The pacing restarts before the ad is shown, so the recorded level is the one at the time
        // of the request.
        ResetAdConditions();
        ads.ShowInterstitial(placement);
        Analytics::Instance(GetApp()).SendInterstitial();
    });
}

void GameManager::ResetAdConditions() {
    // All three marks move together, whichever pacing is in use, so both the level rule and the
    // time rules count from the same moment.
    AdTimer = 0;
    LastInterstatialShownLevel = Registry::CurrentLevelNo();
    m_LastInterstatialShownRealTime = GetApp().GetTime().RealTime();
}

void GameManager::OnInterstitialClosed() {
    // If the ad was shown at level 7 and the level number is 8 by the time it closes, the reset
    // writes 8 and the saved 7 is put back. With an interval of 3 the next ad is then possible at
    // level 10, not 11.
    const int32_t shownAt = LastInterstatialShownLevel;
    ResetAdConditions();
    LastInterstatialShownLevel = shownAt;
}

void GameManager::LoadBanner() {
    Engine::Ads* ads = Engine::Ads::Current();
    // Reached both from SubscribeAds and from the initialized event; the flag lets only the first
    // successful request through.
    if (!ads || !ads->IsInitialized() || m_BannerLoadInitiated) return;
    ads->LoadBanner();
    m_BannerLoadInitiated = true;
}

void GameManager::OnHarbendAdsInitialized(const std::string&) {
    LoadBanner();
}

float GameManager::GetBannerHeight(float dpi) {
    return Engine::BannerHeightPixels(dpi);
}

void GameManager::OnBannerLoaded(const std::string&) {
    GuiManager* gui = GuiManager::Instance();
    if (gui && gui->BannerBackground && gui->ScreenReference) {
        // The safe area's bottom edge and the banner's top, in the screen
        // reference's units, at the middle of the screen.
        const Engine::Input& input = Engine::Input::Of(GetApp());
        const float middle = input.ScreenSize().x / 2;
        const float bottom = Engine::Ui::Of(GetApp()).SafeArea().Min.y;
        const float height = GetBannerHeight(input.Dpi());
        const auto edge = Engine::ScreenToLocalPoint(*gui->ScreenReference, {middle, bottom});
        const auto top = Engine::ScreenToLocalPoint(*gui->ScreenReference, {middle, height});
        // The background is laid out only when both points could be converted, so it never gets a
        // new height with an old position.
        if (edge && top) {
            gui->BannerBackground->SizeDelta.y = top->y;
            gui->BannerBackground->AnchoredPosition.y = edge->y;
        }
    }
    SetBannerVisible(true);
}

void GameManager::SetBannerVisible(bool visible) {
    GuiManager* gui = GuiManager::Instance();
    Engine::Object* background =
        gui && gui->BannerBackground ? &gui->BannerBackground->GetObject() : nullptr;
    // Hidden first, so the background stays hidden when there is no service or it isn't
    // initialized yet.
    if (background) background->SetActive(false);
    TryAds([&](Engine::Ads& ads) {
        if (!ads.IsInitialized()) return;
        // A banner switched off by the configuration turns even a request to show it into a hide.
        const bool shown = visible && m_BannerEnabled;
        if (background) background->SetActive(shown);
        if (shown) {
            ads.ShowBanner();
        } else {
            ads.HideBanner();
        }
    });
}

void GameManager::PlayRewardedVideo(RewardReason reason) {
    if (!IsRewardedVideoReady()) return;
    GetApp().GetTrace().Write("AdRequested", {{"kind", "Rewarded"}, {"reason", ToString(reason)}});
    // The result event carries no reason, so it is stored before the video is requested;
    // OnRewardResult reads it from here.
    m_RewardReason = reason;
    TryAds([reason](Engine::Ads& ads) { ads.ShowRewardedVideo(ToString(reason)); });
    Analytics::Instance(GetApp()).SendRewardedShown(ToString(reason));
}

void GameManager::OnRewardResult(Engine::RewardedResult result) {
    Analytics& analytics = Analytics::Instance(GetApp());
    analytics.SendRewardedGivenResult(m_RewardReason, result);
    switch (result) {
        case Engine::RewardedResult::Failed:
        case Engine::RewardedResult::Skipped:
            // The reason stays: the next request overwrites it.
            GetApp().GetTrace().Write("RewardFailed", {{"reason", ToString(m_RewardReason)}});
            RewardFailed.Raise();
            return;
        case Engine::RewardedResult::Finished:
            // A finished rewarded video also postpones the next interstitial. This runs before the
            // grant, so for a skipped level the pacing records the skipped level's number, not the
            // one after it.
            ResetAdConditions();
            GrantReward(m_RewardReason);
            analytics.SendRewardedGiven(m_RewardReason);
            // Cleared last, because the grant and the analytics call above still read it.
            m_RewardReason = RewardReason::None;
            return;
    }
}

void GameManager::GrantReward(RewardReason reason) {
    // Only feeds the trace entry at the end; it stays 0 for rewards that aren't coins and when
    // there is no level-passed panel to claim from.
    int32_t coins = 0;
    GuiManager* gui = GuiManager::Instance();
    Brisklet::LevelPassedPanel* passed = gui ? gui->LevelPassedPanel.Get() : nullptr;
    switch (reason) {
        case RewardReason::SkipLevel:
            // The order matters: the state changes while the registry still holds the skipped
            // level's number, then the number advances and is saved, and ProgressGame runs last
            // with the new number in place.
            SetGameState(Brisklet::GameState::LevelPassed);
            Registry::SetCurrentLevelNo(NextLevelNumber(Registry::CurrentLevelNo()));
            Registry::Save();
            ProgressGame();
            break;
        case RewardReason::WatchAndGetCoin:
            coins = GetWatchAndRewardCoinPrice();
            Registry::SetLastWatchAndRewardCoinTime(LocalNow());
            UpdateCoinsDiff(coins, true);
            break;
        case RewardReason::CoinReward3x:
            if (passed) coins = passed->ClaimX3();
            break;
        case RewardReason::SpinReward:
            if (passed) coins = passed->ClaimSpinReward();
            break;
        case RewardReason::GiftReward:
            GrantGift(passed);
            break;
        case RewardReason::ContinueLevel:
            ContinueCarLevel();
            break;
        case RewardReason::None:
            break;
    }
    GetApp().GetTrace().Write("RewardGranted", {{"reason", ToString(reason)}, {"coins", coins}});
}

void GameManager::ContinueCarLevel() {
    const GuiManager* gui = GuiManager::Instance();
    const Engine::Object* panel = gui ? gui->CarPlayPanel.Get() : nullptr;
    // Does nothing when the GUI, the panel object or its CarPlayPanel component is missing.
    if (CarPlayPanel* car = panel ? panel->GetComponent<CarPlayPanel>() : nullptr) car->Continue();
}

void GameManager::GrantGift(Brisklet::LevelPassedPanel* passed) {
    // With every gift owned the chest stays as it is: the video only reset the pacing.
    const ShopItem* gift = GetGiftBoxItem();
    if (!gift) return;
    // The level number is past the passed level here; a zero gift step counts one chest.
    const int32_t frequency = std::max(GiftBoxFrequency, 1);
    // With start and frequency both 5, passing level 5 leaves the number at 6, giving 0 / 5 + 1 =
    // chest 1; passing level 10 leaves 11, giving 5 / 5 + 1 = chest 2.
    const int32_t chest = (Registry::CurrentLevelNo() - GiftBoxStart - 1) / frequency + 1;
    Analytics::Instance(GetApp()).SendGiftBoxOpen(chest);
    if (passed && passed->ChestOpenPanel)
        passed->ChestOpenPanel->OpenChest(gift->UniqueName, gift->PreviewPrefab);
}

int32_t GameManager::GetWatchAndRewardCoinPrice() const {
    // With an unlock price of 600 and the multiplier at 2 the video pays 300 coins; 601 gives
    // 300.5, truncated to 300.
    const float price = static_cast<float>(GetUnlockRandomPrice()) / WatchAndRewardCoinMultiplier;
    // A multiplier of zero makes the quotient infinite or NaN, which pays nothing.
    if (!std::isfinite(price)) return 0;
    // The upper bound is the largest float below 2^31. INT32_MAX itself would round up to 2^31 as
    // a float, and converting that to int32_t is undefined.
    return static_cast<int32_t>(std::clamp(std::trunc(price), 0.0f, 2147483520.0f));
}

}  // namespace Brisklet
