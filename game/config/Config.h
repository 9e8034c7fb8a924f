#pragma once
// Typed, validated tuning values from the remote configuration service: ad
// pacing, bonus levels, level order and sets, gun unlocks, bounties, reward-screen
// timings and switches. Every value is optional: one the service never delivered
// valid is absent, and each consumer applies its own default. A later read that
// lacks a key keeps the earlier value.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/config/EconomyData.h"
#include "game/config/LevelData.h"

namespace Brisklet {

class Config {
public:
    // The default passed for string keys; receiving it means the key is absent.
    static constexpr std::string_view InvalidString = "_Invalid_";
    // The aiming sensitivities a finger can aim with, a tenth to ten times the
    // players' default of 600: 0 would never move the aim, a huge one would
    // throw it from limit to limit. One outside is reported and not used.
    static constexpr int32_t MinSensitivity = 60;
    static constexpr int32_t MaxSensitivity = 6000;

    // Created on first use: it then follows the current service's deliveries and,
    // if that service's core is running and has delivered, reads the values at once.
    static Config& Instance();
    // Forces the creation.
    static void Init() { Instance(); }
    // Destroys the instance and its subscription (tests; a run that replaces the service).
    static void Reset();

    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // Whether a read has completed without an exception.
    bool RemoteConfigInited() const { return m_RemoteConfigInited; }
    // Raised after every read, also after a failed one.
    Engine::Event<> OnRemoteConfigInited;

    const std::optional<LevelData>& GetLevelData() const { return m_LevelData; }
    const std::optional<EconomyData>& GetEconomyData() const { return m_EconomyData; }
    // Ascending and distinct.
    const std::optional<std::vector<int32_t>>& GetRateUsLevels() const { return m_RatingUsLevels; }
    const std::optional<std::string>& GetTestName() const { return m_TestName; }

    std::optional<int32_t> GetAndroidSensitivity() const { return m_AndroidSensitivity; }
    std::optional<int32_t> GetIosSensitivity() const { return m_IosSensitivity; }
    std::optional<int32_t> GetBonusLevelInterval() const { return m_BonusLevelInterval; }
    std::optional<int32_t> GetBonusLevelStart() const { return m_BonusLevelStart; }
    std::optional<int32_t> GetIntersititialLevelInterval() const {
        return m_IntersititialLevelInterval;
    }
    std::optional<int32_t> GetGiftBoxSkinInterval() const { return m_GiftBoxSkinInterval; }
    std::optional<int32_t> GetIntersititialLevelStart() const { return m_IntersititialLevelStart; }
    std::optional<int32_t> GetIntersititialIntervalSeconds() const {
        return m_IntersititialIntervalSeconds;
    }
    std::optional<int32_t> GetBannerRefresh() const { return m_BannerRefresh; }
    std::optional<int32_t> GetUnlockRandomPrice() const { return m_UnlockRandomPrice; }
    std::optional<int32_t> GetGiftBoxFrequency() const { return m_GiftBoxFrequency; }
    std::optional<int32_t> GetGiftBoxStart() const { return m_GiftBoxStart; }
    std::optional<int32_t> GetRateUsLevel() const { return m_RateUsLevel; }
    std::optional<int32_t> GetSpinInterval() const { return m_SpinInterval; }
    std::optional<int32_t> GetGunRoomInterval() const { return m_GunRoomInterval; }

    std::optional<bool> GetIsLevelProgressActive() const { return m_IsLevelProgressActive; }
    std::optional<bool> GetIntersititialBeforeLevelEnd() const {
        return m_IntersititialBeforeLevelEnd;
    }
    std::optional<bool> GetIntersititialTickRealtime() const { return m_IntersititialTickRealtime; }
    std::optional<bool> GetLightEndLevel() const { return m_LightEndLevel; }
    std::optional<bool> GetBannerActive() const { return m_BannerActive; }
    std::optional<bool> GetGameoverInterActive() const { return m_GameoverInterActive; }
    std::optional<bool> GetShopAutoOpen() const { return m_ShopAutoOpen; }

    std::optional<float> GetWatchAndRewardCoinMultiplier() const {
        return m_WatchAndRewardCoinMultiplier;
    }
    std::optional<float> GetNoThanksDelay() const { return m_NoThanksDelay; }
    std::optional<float> GetLightEndDelay() const { return m_LightEndDelay; }

private:
    Config() = default;
    void FollowService();
    void OnRemoteConfigLoaded() { ReadConfigValues(); }
    // Reads every key in a fixed order; an exception stops the read at its key.
    void ReadConfigValues();

    static std::unique_ptr<Config> s_Instance;

    bool m_RemoteConfigInited = false;
    std::optional<std::vector<int32_t>> m_RatingUsLevels;
    std::optional<LevelData> m_LevelData;
    std::optional<EconomyData> m_EconomyData;
    std::optional<int32_t> m_AndroidSensitivity;
    std::optional<int32_t> m_IosSensitivity;
    std::optional<int32_t> m_BonusLevelInterval;
    std::optional<int32_t> m_BonusLevelStart;
    std::optional<int32_t> m_IntersititialLevelInterval;
    std::optional<int32_t> m_GiftBoxSkinInterval;
    std::optional<int32_t> m_IntersititialLevelStart;
    std::optional<int32_t> m_IntersititialIntervalSeconds;
    std::optional<int32_t> m_BannerRefresh;
    std::optional<int32_t> m_UnlockRandomPrice;
    std::optional<int32_t> m_GiftBoxFrequency;
    std::optional<int32_t> m_GiftBoxStart;
    std::optional<int32_t> m_RateUsLevel;
    std::optional<int32_t> m_SpinInterval;
    std::optional<int32_t> m_GunRoomInterval;
    std::optional<bool> m_IsLevelProgressActive;
    std::optional<bool> m_IntersititialBeforeLevelEnd;
    std::optional<bool> m_IntersititialTickRealtime;
    std::optional<bool> m_LightEndLevel;
    std::optional<bool> m_BannerActive;
    std::optional<bool> m_GameoverInterActive;
    std::optional<bool> m_ShopAutoOpen;
    std::optional<float> m_WatchAndRewardCoinMultiplier;
    std::optional<float> m_NoThanksDelay;
    std::optional<float> m_LightEndDelay;
    std::optional<std::string> m_TestName;
    Engine::Subscription m_LoadedSubscription;
};

}  // namespace Brisklet
