/*
 * Reports game events to a social log, a publisher client and, for a few level starts, an
 * attribution client. Each client is looked up at the moment of sending, and a missing one is
 * skipped without an error. One persistent component holds the state that links events: the
 * level's start time, the shop's opening time and the count of failed tries. SendStartLevel has to
 * come before SendPassLevel, and SendShopOpen before SendShopClose, for the durations to mean
 * anything.
 */
#include "game/services/Analytics.h"

#include <array>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/services/AnalyticsClients.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"

namespace Brisklet {
namespace {

using Engine::AnalyticsParams;

// The attribution tokens of the levels whose start is tracked.
constexpr std::array<std::pair<int32_t, std::string_view>, 5> kLevelTokens = {{
    {10, "t7qm2w"},
    {20, "h3rz9p"},
    {30, "y5kd7b"},
    {40, "m2wj6s"},
    {50, "q8fn4c"},
}};

int32_t LevelNo() {
    return Registry::CurrentLevelNo();
}

std::string LevelText() {
    return std::to_string(LevelNo());
}

// The social log's rule: only while its client is initialised.
void Social(std::string_view name, std::optional<double> value, const AnalyticsParams& params) {
    Engine::SocialClient* social = Engine::SocialClient::Current();
    if (social && social->IsInitialized()) social->LogAppEvent(name, value, params);
}

// Adds the current level number to every custom event, so callers need not put it in params.
void Custom(std::string_view name, const AnalyticsParams& params = AnalyticsParams::object()) {
    if (Engine::PublisherClient* publisher = Engine::PublisherClient::Current())
        publisher->CustomEvent(name, LevelNo(), params);
}

Engine::PublisherClient* Publisher() {
    return Engine::PublisherClient::Current();
}

void TrackLevelToken(int32_t level) {
    Engine::AttributionClient* attribution = Engine::AttributionClient::Current();
    if (!attribution) return;
    // A level outside the table sends nothing: 10 finds its token, 11 runs through the loop and
    // returns.
    for (const auto& [number, token] : kLevelTokens) {
        if (number != level) continue;
        // The attribution service's errors are of no concern to the game.
        try {
            attribution->TrackEvent(token);
        } catch (...) {  // NOLINT(bugprone-empty-catch)
        }
        return;
    }
}

// Gates the start, pass and fail events. Both the manager and its level must exist.
bool HasCurrentLevel() {
    const GameManager* game = GameManager::Instance();
    return game && game->CurrentLevel;
}

// The advertising service's names of the rewarded results.
std::string_view RewardResultName(Engine::RewardedResult result) {
    switch (result) {
        case Engine::RewardedResult::Failed:
            return "Failed";
        case Engine::RewardedResult::Skipped:
            return "Skipped";
        case Engine::RewardedResult::Finished:
            return "Finished";
    }
    // Reached only by a value outside the three named ones, which is then reported as a failure.
    return "Failed";
}

}  // namespace

Analytics& Analytics::Instance(Engine::App& app) {
    // Created on first use. This relies on OnCreate having set m_Instance by the time AddComponent
    // returns, as the next line dereferences it.
    if (!m_Instance) app.GetScene().CreateObject("Analytics").AddComponent<Analytics>();
    return *m_Instance;
}

void Analytics::OnCreate() {
    // The first instance wins: a later one destroys its own object and leaves the pointer alone.
    if (m_Instance && m_Instance != this) {
        GetScene().Destroy(GetObject());
        return;
    }
    m_Instance = this;
    GetScene().MarkPersistent(GetObject());
}

void Analytics::OnStart() {
    StartSocialClient();
}

void Analytics::OnAppPause(bool paused) {
    // Coming back from a pause activates the client again, or retries the initialisation if it has
    // not finished.
    if (!paused) StartSocialClient();
}

void Analytics::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance still in use.
    if (m_Instance == this) m_Instance = nullptr;
}

void Analytics::StartSocialClient() {
    Engine::SocialClient* social = Engine::SocialClient::Current();
    if (!social) return;
    // An initialised client is activated at once; otherwise activation waits for the callback.
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    // The callback captures nothing and looks the client up again, so it holds no pointer to this
    // component or to a client that may be gone by then.
    social->Initialize([] {
        if (Engine::SocialClient* initialized = Engine::SocialClient::Current())
            initialized->ActivateApp();
    });
}

bool Analytics::IsBonusLevel() const {
    const GameManager* game = GameManager::Instance();
    // False without a level too, so events sent at such a time use the ordinary names.
    return game && game->CurrentLevel && game->CurrentLevel->IsBonusLevel();
}

void Analytics::SendStartLevel() {
    if (!HasCurrentLevel()) return;
    const bool bonus = IsBonusLevel();
    Social(bonus ? "StartBonusLevel" : "StartLevel", {}, {{"Level", LevelText()}});
    // A bonus level goes to the publisher as a custom event and skips the attribution token, even
    // if its number is in the table. Only ordinary levels use the publisher's own level calls.
    if (bonus) {
        Custom("bonus_level_started");
    } else {
        if (Engine::PublisherClient* publisher = Publisher())
            publisher->LevelStarted(LevelNo(), AnalyticsParams::object());
        TrackLevelToken(LevelNo());
    }
    // Game time, not real time; SendPassLevel subtracts this value from the same clock.
    m_LevelStartTime = static_cast<float>(GetApp().GetTime().GameTime());
    // The counter holds the fails since the last pass. After two fails the third start sends the
    // start event, then a retry event with the value 2; a first try sends none.
    if (m_RetryLevelCounter > 0) SendRetryLevelEvent(m_RetryLevelCounter);
}

void Analytics::SendRetryLevelEvent(int32_t retryLevel) {
    Social(IsBonusLevel() ? "RetryBonusLevel" : "RetryLevel", retryLevel,
           {{"Level", LevelNo()}, {"RetryCount", retryLevel}});
}

void Analytics::SendPassLevel() {
    if (!HasCurrentLevel()) return;
    // Started at 120.5 and passed at 185, the level gives 64.5 seconds.
    const double duration = static_cast<float>(GetApp().GetTime().GameTime()) - m_LevelStartTime;
    const bool bonus = IsBonusLevel();
    Social(bonus ? "PassBonusLevel" : "PassLevel", duration, {{"Level", LevelText()}});
    const AnalyticsParams params = {{"Duration", duration}};
    if (bonus) {
        Custom("bonus_level_completed", params);
    } else if (Engine::PublisherClient* publisher = Publisher()) {
        publisher->LevelCompleted(LevelNo(), params);
    }
    // The next start then counts as a first try. The early return above leaves the counter as it
    // was.
    m_RetryLevelCounter = 0;
}

void Analytics::SendFailLevel() {
    const GameManager* game = GameManager::Instance();
    // Also proves that game is not null, which the read of LastGameOverReason below depends on.
    if (!HasCurrentLevel()) return;
    const bool bonus = IsBonusLevel();
    Social(bonus ? "FailBonusLevel" : "FailLevel", {},
           {{"Level", LevelText()}, {"Reason", ToString(game->LastGameOverReason)}});
    if (bonus) {
        Custom("bonus_level_failed");
    } else if (Engine::PublisherClient* publisher = Publisher()) {
        publisher->LevelFailed(LevelNo(), AnalyticsParams::object());
    }
    // Bonus and ordinary levels share this counter; the next SendStartLevel reports it.
    ++m_RetryLevelCounter;
}

// Unlike SendFailLevel, the three bonus events below need no current level and leave the retry
// counter alone.
void Analytics::SendBonusFailLevel() {
    Social("bonus_fail_level", {}, {{"Level", LevelText()}});
    Custom("bonus_fail_level");
}

void Analytics::SendBonusRestartLevel() {
    Social("bonus_restart_level", {}, {{"Level", LevelText()}});
    Custom("bonus_restart_level");
}

void Analytics::SendBonusSkipLevel() {
    Social("bonus_skip_level", {}, {{"Level", LevelText()}});
    Custom("bonus_skip_level");
}

void Analytics::SendInterstitial() {
    Social("InterstitialShown", {}, AnalyticsParams::object());
    Custom("InterstitialShown");
}

void Analytics::SendRewardedShown(std::string_view rewardType) {
    Social("RewardedShown", {}, {{"Level", LevelText()}, {"RewardType", rewardType}});
    Custom("RewardedShown", {{"RewardType", rewardType}});
}

void Analytics::SendRewardedGivenResult(RewardReason rewardReason,
                                        Engine::RewardedResult result) {
    const std::string_view rewardType = ToString(rewardReason);
    // The result goes to the social log only; the custom event carries just the reward type.
    Social("RewardedGivenResult", {},
           {{"RewardType", rewardType}, {"RewardResult", RewardResultName(result)}});
    Custom("RewardedGivenResult", {{"RewardType", rewardType}});
}

void Analytics::SendRewardedGiven(RewardReason rewardReason) {
    const std::string_view rewardType = ToString(rewardReason);
    Social("RewardedGiven", {}, {{"Level", LevelText()}, {"RewardType", rewardType}});
    Custom("RewardedGiven", {{"RewardType", rewardType}});
}

void Analytics::SendGiftBoxOpen(int32_t counter) {
    // The social parameters carry the counter as text, the custom event as a number.
    Social("GiftBoxOpen", counter, {{"Counter", std::to_string(counter)}});
    Custom("GiftBoxOpen", {{"Counter", counter}});
}

void Analytics::SendShopOpen() {
    // Real time, so a visit is measured in full even if game time stands still. The opening event
    // sends this clock reading itself as its value.
    m_ShopStartTime = static_cast<float>(GetApp().GetTime().RealTime());
    Social("ShopOpen", m_ShopStartTime, AnalyticsParams::object());
    Custom("ShopOpen");
}

void Analytics::SendShopClose() {
    // Opened at 40 and closed at 52.5, the shop reports 12.5 seconds. Without an earlier
    // SendShopOpen the difference is taken from whatever the field held before.
    const double duration = static_cast<float>(GetApp().GetTime().RealTime()) - m_ShopStartTime;
    Social("ShopClose", duration, AnalyticsParams::object());
    Custom("ShopClose", {{"duration", duration}});
}

void Analytics::SendShopItemBuy(std::string_view category, std::string_view subCategory,
                                std::string_view item) {
    Social("ShopBuyItem", {},
           {{"Item", item}, {"Category", category}, {"Subcategory", subCategory},
            {"Level", LevelText()}});
    Custom("ShopBuyItem", {{"Item", item}, {"Category", category}});
}

void Analytics::SendRateSubmit(int32_t rating) {
    // Ratings and their cancellation go to the social log alone.
    Social("RateSubmit", rating, {{"Rating", rating}});
}

void Analytics::SendRateCancel() {
    Social("RateCancel", {}, AnalyticsParams::object());
}

void Analytics::SendTestName() {
    Engine::SocialClient* social = Engine::SocialClient::Current();
    const std::optional<std::string>& testName = Config::Instance().GetTestName();
    // Both events depend on the social client being initialised and on a test name being set; if
    // either is lacking, the publisher gets nothing as well.
    if (!social || !social->IsInitialized() || !testName) return;
    social->LogAppEvent("RemoteConfigTestName", {}, {{"TestName", *testName}});
    Custom("RemoteConfigTestName", {{"TestName", *testName}});
}

}  // namespace Brisklet
