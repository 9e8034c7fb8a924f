#include "game/config/Config.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "game/config/ConfigModels.h"
#include "game/config/ConfigParsers.h"

namespace Brisklet {
namespace {

using Engine::RemoteConfig;

// True when a read value counts as delivered: the reads default to -1, and
// integers below 0 or floats at or below -1 stand for "absent".
bool CheckInvalidInt(int32_t value) {
    return value >= 0;
}
bool CheckInvalidFloat(float value) {
    return value > -1;
}

// A rejected read leaves value as it was: with 5 stored, a read of -1 keeps 5. A defaultValue of 0
// or more passes the check, so it is stored when the service hands it back.
void ReadInt(const RemoteConfig& service, std::string_view key, std::optional<int32_t>& value,
             int32_t defaultValue = -1) {
    const int32_t read = service.GetInt(key, defaultValue);
    if (CheckInvalidInt(read)) value = read;
}

// An integer that must also lie within [min, max]: one outside is reported and
// leaves the value as it was (the consumer's default until a good one arrives).
void ReadIntWithin(const RemoteConfig& service, std::string_view key, std::optional<int32_t>& value,
                   int32_t min, int32_t max) {
    std::optional<int32_t> read;
    ReadInt(service, key, read);
    if (!read) return;
    if (*read >= min && *read <= max) {
        value = read;
        return;
    }
    Engine::Log::Error("remote configuration \"{}\" is {}, outside {} to {}; {}", key, *read, min,
                       max, value ? fmt::format("keeping {}", *value) : "using the default");
}

// Every economy value is a number of coins, which a bounty never takes away:
// a negative one is reported and its default used.
void DropNegativeCoins(EconomyData& economy) {
    const std::pair<const char*, std::optional<int32_t> EconomyData::*> members[] = {
        {"BasicZombieBounty", &EconomyData::BasicZombieBounty},
        {"BaseballZombieBounty", &EconomyData::BaseballZombieBounty},
        {"FootballZombieBounty", &EconomyData::FootballZombieBounty},
        {"BossZombieBounty", &EconomyData::BossZombieBounty},
        {"HeadshotBounty", &EconomyData::HeadshotBounty},
        {"RescueBounty", &EconomyData::RescueBounty},
        {"UnlockRandomPriceIncrease", &EconomyData::UnlockRandomPriceIncrease},
        {"MoneyBonus", &EconomyData::MoneyBonus},
    };
    for (const auto& [name, member] : members) {
        std::optional<int32_t>& coins = economy.*member;
        if (!coins || *coins >= 0) continue;
        Engine::Log::Error(
            "remote configuration \"economyConfig\": {} is {}, below 0; using the default", name,
            *coins);
        coins.reset();
    }
}

// Booleans travel as integers: any valid non-zero one is true.
void ReadBool(const RemoteConfig& service, std::string_view key, std::optional<bool>& value,
              int32_t defaultValue = -1) {
    const int32_t read = service.GetInt(key, defaultValue);
    if (CheckInvalidInt(read)) value = read != 0;
}

void ReadFloat(const RemoteConfig& service, std::string_view key, std::optional<float>& value,
               float defaultValue = -1) {
    const float read = service.GetFloat(key, defaultValue);
    if (CheckInvalidFloat(read)) value = read;
}

std::optional<std::string> ReadString(const RemoteConfig& service, std::string_view key) {
    std::string read = service.GetString(key, Config::InvalidString);
    // An empty text counts as absent too, so it cannot clear an earlier value.
    if (read.empty() || read == Config::InvalidString) return std::nullopt;
    return read;
}

const RemoteConfig& Service() {
    const RemoteConfig* service = RemoteConfig::Current();
    if (!service) throw std::runtime_error("no remote configuration service is installed");
    return *service;
}

// The message of the exception nested in this one, or "" when there is none.
std::string InnerMessage(const std::exception& exception) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&exception);
    // nested_ptr is null when the wrapper was built with no exception in flight; rethrow_nested
    // would then call std::terminate.
    if (!nested || !nested->nested_ptr()) return "";
    try {
        nested->rethrow_nested();
    } catch (const std::exception& inner) {
        return inner.what();
    } catch (...) {
    }
    return "";
}

}  // namespace

std::unique_ptr<Config> Config::s_Instance;

Config& Config::Instance() {
    if (!s_Instance) {
        // Set before the first read, whose listeners may ask for the instance.
        s_Instance.reset(new Config());
        s_Instance->FollowService();
    }
    return *s_Instance;
}

void Config::Reset() {
    s_Instance.reset();
}

// Runs once per instance, so a service installed after the creation is followed only after Reset
// and a new Instance call.
void Config::FollowService() {
    RemoteConfig* service = RemoteConfig::Current();
    if (!service) return;
    // The lambda holds this, so the subscription is kept as a member and ends with the instance.
    m_LoadedSubscription = service->Loaded.Subscribe([this] { OnRemoteConfigLoaded(); });
    // Before its first delivery a running service has nothing to read: the
    // consumers' defaults apply until the delivery, which is read then.
    if (service->IsCoreRunning() && service->HasConfig()) ReadConfigValues();
}

void Config::ReadConfigValues() {
    try {
        const RemoteConfig& service = Service();
        if (const auto text = ReadString(service, "levelConfig"))
            m_LevelData = ToLevelData(ReadLevelConfigModel(*text));
        if (const auto text = ReadString(service, "economyConfig")) {
            EconomyData economy = ReadEconomyModel(*text);
            DropNegativeCoins(economy);
            m_EconomyData = economy;
        }
        ReadBool(service, "lightEnd", m_LightEndLevel);
        ReadFloat(service, "lightEndDelay", m_LightEndDelay);
        ReadInt(service, "bannerRefresh", m_BannerRefresh);
        ReadInt(service, "interstitialStart", m_IntersititialLevelStart);
        ReadInt(service, "interstitialInterval", m_IntersititialIntervalSeconds);
        ReadInt(service, "bonusLevelStart", m_BonusLevelStart);
        ReadInt(service, "bonusLevelInterval", m_BonusLevelInterval);
        ReadInt(service, "intersititialLevelInterval", m_IntersititialLevelInterval);
        ReadBool(service, "intersititialBeforeLevelEnd", m_IntersititialBeforeLevelEnd, 1);
        ReadBool(service, "intersititialTickRealtime", m_IntersititialTickRealtime, 0);
        ReadFloat(service, "noThanksDelay", m_NoThanksDelay, 2);
        ReadFloat(service, "watchAndRewardCoinMultiplier", m_WatchAndRewardCoinMultiplier);
        ReadInt(service, "unlockRandomPrice", m_UnlockRandomPrice);
        ReadInt(service, "giftBoxFrequency", m_GiftBoxFrequency);
        ReadInt(service, "giftBoxSkinInterval", m_GiftBoxSkinInterval);
        ReadInt(service, "giftBoxStart", m_GiftBoxStart);
        ReadBool(service, "bannerActive", m_BannerActive);
        ReadBool(service, "gameoverInter", m_GameoverInterActive);
        ReadInt(service, "spinInterval", m_SpinInterval);
        ReadInt(service, "gunRoomInterval", m_GunRoomInterval);
        ReadBool(service, "shopAutoOpen", m_ShopAutoOpen);
        ReadInt(service, "rateUsLevel", m_RateUsLevel, 1);
        if (const auto text = ReadString(service, "rateUsLevels"))
            m_RatingUsLevels = ParseRateusLevels(*text);
        if (auto text = ReadString(service, "testName")) m_TestName = std::move(text);
        ReadBool(service, "levelProgressActive", m_IsLevelProgressActive);
        ReadIntWithin(service, "androidSensitivity", m_AndroidSensitivity, MinSensitivity,
                      MaxSensitivity);
        ReadInt(service, "iosSensitivity", m_IosSensitivity);
        m_RemoteConfigInited = true;
    } catch (const std::exception& exception) {
        Engine::Log::Error(
            "Config ReadConfigValues General with exception: {0} --- innerexception: {1}",
            exception.what(), InnerMessage(exception));
    }
    OnRemoteConfigInited.Raise();
}

}  // namespace Brisklet
