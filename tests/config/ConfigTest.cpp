/*
 * Checks how Config turns remote values into typed settings, how it handles missing, malformed and
 * out-of-range ones, and when it announces that it is ready. A test first makes a fake service,
 * which registers itself as the current one, then fills its values and creates the Config
 * instance, which may read them at once. Later deliveries raise Loaded, and the tests compare the
 * getters, the inited flag, the count of raises and the captured log. Config is a single shared
 * instance, so the fixture resets it around each test, and loops reset it again for each case.
 */
#include "game/config/Config.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"

namespace Brisklet {
namespace {

// A service whose deliveries the test makes by hand.
class FakeRemoteConfig : public Engine::RemoteConfig {
public:
    // The service registers itself on construction, so it has to exist before Config is created.
    // It is a local of the test body and so is gone before TearDown resets Config.
    FakeRemoteConfig() { SetCurrent(this); }
    ~FakeRemoteConfig() override { SetCurrent(nullptr); }

    bool IsCoreRunning() const override { return CoreRunning; }
    bool HasConfig() const override { return Available; }

    // Replaces the values and raises Loaded, as a fresh configuration does.
    void Deliver(nlohmann::json values) {
        // The values and the flag are set before the event is raised, because subscribers read
        // them during the raise; the tests check the getters straight after Deliver returns.
        Served = std::move(values);
        Available = true;
        Loaded.Raise();
    }

    // Starts as an empty object rather than a JSON null, so a test that sets nothing still serves
    // a configuration, one that has no keys.
    nlohmann::json Served = nlohmann::json::object();
    // Deliver leaves this flag alone, so a test can deliver values while the core still reports
    // that it is not running.
    bool CoreRunning = true;
    bool Available = true;
    // Makes every read fail with an exception that carries an inner one.
    bool FailWithInnerException = false;

protected:
    // Config's reads come through here, which makes it the one place where a test can let a read
    // fail from the service's side.
    const nlohmann::json& Values() const override {
        if (FailWithInnerException) {
            try {
                throw std::runtime_error("connection reset");
            } catch (...) {
                // throw_with_nested attaches the exception being handled at that moment, so it
                // must be called inside the catch block. Outside it, "connection reset" would not
                // be carried along.
                std::throw_with_nested(std::runtime_error("fetch failed"));
            }
        }
        return Served;
    }
};

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Config::Reset(); }
    void TearDown() override { Config::Reset(); }

    // Creates the instance and counts its OnRemoteConfigInited raises from then on.
    Config& Create() {
        // Instance() may already read the configuration, and it runs before the subscription
        // below. A raise during that first read is therefore not counted, and a test that creates
        // and then delivers once expects 1, not 2.
        Config& config = Config::Instance();
        m_InitedRaises = 0;
        // The subscription is kept in a member so that it outlasts this call and still counts the
        // deliveries the test makes afterwards.
        m_Inited = config.OnRemoteConfigInited.Subscribe([this] { ++m_InitedRaises; });
        return config;
    }

    int m_InitedRaises = 0;
    Engine::Subscription m_Inited;
};

// A getter's value as a number (bools as 0 or 1), so one table covers every type.
template <auto Get>
std::optional<double> Read(const Config& config) {
    // Each getter given as the template argument yields a separate plain function with the same
    // signature, which is what lets a table hold it as a function pointer. The fractions used in
    // the tables, such as 1.25 and 0.75, are exact in binary, so they can be compared with
    // EXPECT_EQ.
    const auto value = (config.*Get)();
    return value ? std::optional<double>(*value) : std::nullopt;
}

// One remote key with the getter it feeds. WhenDelivered can differ from Delivered where the
// getter converts: 9 for "intersititialTickRealtime" reads as 1. WhenAbsent is what a read stores
// when the key is missing, and nullopt means that nothing is stored.
struct KeyCase {
    const char* Key;
    nlohmann::json Delivered;
    std::optional<double> (*Getter)(const Config&);
    std::optional<double> WhenDelivered;
    std::optional<double> WhenAbsent;
};

// Returns a reference to one static list, so its elements keep their addresses between calls.
// EachKeyLandsInItsOwnGetterOnly relies on that when it compares elements by address.
const std::vector<KeyCase>& ScalarKeys() {
    // A new row needs a delivered value that differs from its absent one, or the test could not
    // tell a read from a default. That is why "intersititialBeforeLevelEnd" delivers 0 against a
    // default of 1. "androidSensitivity" must also lie within 60 to 6000 to be accepted.
    static const std::vector<KeyCase> keys = {
        {"lightEnd", 0, &Read<&Config::GetLightEndLevel>, 0, std::nullopt},
        {"lightEndDelay", 1.25, &Read<&Config::GetLightEndDelay>, 1.25, std::nullopt},
        {"bannerRefresh", 3, &Read<&Config::GetBannerRefresh>, 3, std::nullopt},
        {"interstitialStart", 4, &Read<&Config::GetIntersititialLevelStart>, 4, std::nullopt},
        {"interstitialInterval", 5, &Read<&Config::GetIntersititialIntervalSeconds>, 5,
         std::nullopt},
        {"bonusLevelStart", 6, &Read<&Config::GetBonusLevelStart>, 6, std::nullopt},
        {"bonusLevelInterval", 7, &Read<&Config::GetBonusLevelInterval>, 7, std::nullopt},
        {"intersititialLevelInterval", 8, &Read<&Config::GetIntersititialLevelInterval>, 8,
         std::nullopt},
        {"intersititialBeforeLevelEnd", 0, &Read<&Config::GetIntersititialBeforeLevelEnd>, 0, 1},
        {"intersititialTickRealtime", 9, &Read<&Config::GetIntersititialTickRealtime>, 1, 0},
        {"noThanksDelay", 0.75, &Read<&Config::GetNoThanksDelay>, 0.75, 2},
        {"watchAndRewardCoinMultiplier", 3.5, &Read<&Config::GetWatchAndRewardCoinMultiplier>, 3.5,
         std::nullopt},
        {"unlockRandomPrice", 10, &Read<&Config::GetUnlockRandomPrice>, 10, std::nullopt},
        {"giftBoxFrequency", 11, &Read<&Config::GetGiftBoxFrequency>, 11, std::nullopt},
        {"giftBoxSkinInterval", 12, &Read<&Config::GetGiftBoxSkinInterval>, 12, std::nullopt},
        {"giftBoxStart", 13, &Read<&Config::GetGiftBoxStart>, 13, std::nullopt},
        {"bannerActive", 1, &Read<&Config::GetBannerActive>, 1, std::nullopt},
        {"gameoverInter", 2, &Read<&Config::GetGameoverInterActive>, 1, std::nullopt},
        {"spinInterval", 14, &Read<&Config::GetSpinInterval>, 14, std::nullopt},
        {"gunRoomInterval", 15, &Read<&Config::GetGunRoomInterval>, 15, std::nullopt},
        {"shopAutoOpen", 0, &Read<&Config::GetShopAutoOpen>, 0, std::nullopt},
        {"rateUsLevel", 16, &Read<&Config::GetRateUsLevel>, 16, 1},
        {"levelProgressActive", 1, &Read<&Config::GetIsLevelProgressActive>, 1, std::nullopt},
        {"androidSensitivity", 700, &Read<&Config::GetAndroidSensitivity>, 700, std::nullopt},
        {"iosSensitivity", 18, &Read<&Config::GetIosSensitivity>, 18, std::nullopt},
    };
    return keys;
}

// Delivers one key at a time and asks every getter in the table, so a key wired to the wrong
// getter shows up twice: its own getter lacks the value and another one has it.
TEST_F(ConfigTest, EachKeyLandsInItsOwnGetterOnly) {
    for (const KeyCase& delivered : ScalarKeys()) {
        SCOPED_TRACE(delivered.Key);
        Config::Reset();
        FakeRemoteConfig service;
        service.Served[delivered.Key] = delivered.Delivered;
        Engine::Log::Capture log;
        const Config& config = Create();
        for (const KeyCase& key : ScalarKeys()) {
            // Both loops walk the same static list, so equal addresses mean the same row. The
            // delivered row must show its value and the others what they hold when absent.
            EXPECT_EQ(key.Getter(config), &key == &delivered ? key.WhenDelivered : key.WhenAbsent)
                << key.Key;
        }
        EXPECT_TRUE(config.RemoteConfigInited());
        EXPECT_TRUE(log.Lines().empty());
    }
}

// The list of levels comes out sorted and without repeats, and spaces after commas are accepted:
// "7, 3, 3, 15" becomes 3, 7, 15.
TEST_F(ConfigTest, TheStringKeysLandInTheirGetters) {
    FakeRemoteConfig service;
    service.Served = {{"testName", "blue"}, {"rateUsLevels", "7, 3, 3, 15"}};
    const Config& config = Create();
    EXPECT_EQ(config.GetTestName(), "blue");
    EXPECT_EQ(config.GetRateUsLevels(), (std::vector<int32_t>{3, 7, 15}));
}

// An empty configuration still counts as a successful read, so the inited flag is set. Four scalar
// keys get a default here: 1 for "intersititialBeforeLevelEnd", 0 for "intersititialTickRealtime",
// 2 for "noThanksDelay" and 1 for "rateUsLevel".
TEST_F(ConfigTest, AnEmptyConfigurationStoresOnlyTheValidDefaults) {
    FakeRemoteConfig service;
    const Config& config = Create();
    for (const KeyCase& key : ScalarKeys()) {
        SCOPED_TRACE(key.Key);
        EXPECT_EQ(key.Getter(config), key.WhenAbsent);
    }
    EXPECT_EQ(config.GetTestName(), std::nullopt);
    EXPECT_EQ(config.GetRateUsLevels(), std::nullopt);
    EXPECT_FALSE(config.GetLevelData().has_value());
    EXPECT_FALSE(config.GetEconomyData().has_value());
    EXPECT_TRUE(config.RemoteConfigInited());
}

// One delivered value and what the getter holds after a first read, where nullopt means that the
// value was rejected. Unlike KeyCase, a key may appear in several rows.
struct ValidationCase {
    const char* Key;
    nlohmann::json Delivered;
    std::optional<double> (*Getter)(const Config&);
    std::optional<double> Stored;
};

// The rows probe both sides of each limit. "lightEndDelay" must be above -1, so -0.5 is stored
// while -1 and -1.5 are not. A numeric string such as "12" is converted, and a positive flag such
// as 5 reads as 1. A rejected "noThanksDelay" of -3 leaves nothing, not the default of 2 that a
// missing key would give.
TEST_F(ConfigTest, OutOfRangeValuesAreAbsent) {
    const std::vector<ValidationCase> cases = {
        {"bonusLevelStart", -1, &Read<&Config::GetBonusLevelStart>, std::nullopt},
        {"bonusLevelStart", 0, &Read<&Config::GetBonusLevelStart>, 0},
        {"bonusLevelStart", -5, &Read<&Config::GetBonusLevelStart>, std::nullopt},
        {"bonusLevelStart", "12", &Read<&Config::GetBonusLevelStart>, 12},
        {"bonusLevelStart", "twelve", &Read<&Config::GetBonusLevelStart>, std::nullopt},
        {"lightEnd", 5, &Read<&Config::GetLightEndLevel>, 1},
        {"lightEnd", -1, &Read<&Config::GetLightEndLevel>, std::nullopt},
        {"intersititialBeforeLevelEnd", -1, &Read<&Config::GetIntersititialBeforeLevelEnd>,
         std::nullopt},
        {"lightEndDelay", -1, &Read<&Config::GetLightEndDelay>, std::nullopt},
        {"lightEndDelay", -0.5, &Read<&Config::GetLightEndDelay>, -0.5},
        {"lightEndDelay", -1.5, &Read<&Config::GetLightEndDelay>, std::nullopt},
        {"noThanksDelay", -3, &Read<&Config::GetNoThanksDelay>, std::nullopt},
        {"noThanksDelay", 0, &Read<&Config::GetNoThanksDelay>, 0},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", c.Key, c.Delivered.dump()));
        Config::Reset();
        FakeRemoteConfig service;
        service.Served[c.Key] = c.Delivered;
        EXPECT_EQ(c.Getter(Create()), c.Stored);
    }
}

// The text "_Invalid_" is treated like an empty string: the setting stays absent, and the read
// still completes and sets the inited flag.
TEST_F(ConfigTest, EmptyOrInvalidStringsAreAbsent) {
    for (const char* text : {"", "_Invalid_"}) {
        SCOPED_TRACE(text);
        Config::Reset();
        FakeRemoteConfig service;
        service.Served = {{"testName", text}, {"rateUsLevels", text}, {"levelConfig", text}};
        const Config& config = Create();
        EXPECT_EQ(config.GetTestName(), std::nullopt);
        EXPECT_EQ(config.GetRateUsLevels(), std::nullopt);
        EXPECT_FALSE(config.GetLevelData().has_value());
        EXPECT_TRUE(config.RemoteConfigInited());
    }
}

// The order text mixes ranges and single numbers, and a range may run downwards: "3-1,7" expands
// to 3, 2, 1, 7 in the order written, without sorting. A member given as null ends up the same as
// one left out.
TEST_F(ConfigTest, LevelConfigMembersMatchWithoutRegardToCase) {
    FakeRemoteConfig service;
    service.Served["levelConfig"] =
        R"({"levelorder": "3-1,7", "LEVELSET": "Main", "bonusLevelSet": "Drive",
            "sniperunlock": 2, "M4Unlock": 4, "MinigunUnlock": 6, "RocketUnlock": 8,
            "airStrikeUnlock": 10, "ShotgunUnlock": null})";
    const std::optional<LevelData>& data = Create().GetLevelData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->LevelOrder, (std::vector<int32_t>{3, 2, 1, 7}));
    EXPECT_EQ(data->LevelSet, "Main");
    EXPECT_EQ(data->BonusLevelSet, "Drive");
    EXPECT_EQ(data->SniperUnlock, 2);
    EXPECT_EQ(data->M4Unlock, 4);
    EXPECT_EQ(data->MinigunUnlock, 6);
    EXPECT_EQ(data->RocketUnlock, 8);
    EXPECT_EQ(data->AirStrikeUnlock, 10);
    EXPECT_EQ(data->ShotgunUnlock, std::nullopt);
}

TEST_F(ConfigTest, LevelConfigMayBeAuthoredAsAJsonObject) {
    FakeRemoteConfig service;
    // nlohmann::json turns a braced list of pairs that start with strings into an object, so this
    // value arrives as an object and not as text to be parsed.
    service.Served["levelConfig"] = {{"LevelOrder", "2,1"}, {"LevelSet", "Main"}};
    const std::optional<LevelData>& data = Create().GetLevelData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->LevelOrder, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(data->LevelSet, "Main");
}

// A missing LevelOrder gives a present but empty list, while a LevelOrder that cannot be parsed,
// as in the next test, gives nullopt. Code that uses the order has to tell the two apart.
TEST_F(ConfigTest, LevelConfigWithoutLevelOrderStoresAnEmptyOrderAfterTheLoggedException) {
    FakeRemoteConfig service;
    service.Served["levelConfig"] = R"({"LevelSet": "Main"})";
    Engine::Log::Capture log;
    const Config& config = Create();
    ASSERT_TRUE(config.GetLevelData().has_value());
    EXPECT_EQ(config.GetLevelData()->LevelOrder, std::vector<int32_t>{});
    EXPECT_EQ(config.GetLevelData()->LevelSet, "Main");
    EXPECT_TRUE(log.Contains("Config Parse level exception: "));
    EXPECT_TRUE(config.RemoteConfigInited());
}

// The empty item in "1,,2" discards the whole order, not just that item. The damage stays within
// the one member: BonusLevelSet and the separate "iosSensitivity" key are still stored.
TEST_F(ConfigTest, ABadLevelOrderLeavesTheOrderNoneButKeepsTheRest) {
    FakeRemoteConfig service;
    service.Served["levelConfig"] = R"({"LevelOrder": "1,,2", "BonusLevelSet": "Drive"})";
    service.Served["iosSensitivity"] = 5;
    Engine::Log::Capture log;
    const Config& config = Create();
    ASSERT_TRUE(config.GetLevelData().has_value());
    EXPECT_EQ(config.GetLevelData()->LevelOrder, std::nullopt);
    EXPECT_EQ(config.GetLevelData()->BonusLevelSet, "Drive");
    EXPECT_EQ(config.GetIosSensitivity(), 5);
    EXPECT_TRUE(log.Contains("Config ParseLevel SingleNumber Parse Error with data: 1,,2"));
}

// Each member gets a different number, so two swapped members would be noticed. MoneyBonus is left
// out on purpose to show that a missing member stays nullopt.
TEST_F(ConfigTest, EconomyConfigFillsEveryMember) {
    FakeRemoteConfig service;
    service.Served["economyConfig"] =
        R"({"basicZombieBounty": 1, "BaseballZombieBounty": 2, "FootballZombieBounty": 3,
            "BossZombieBounty": 4, "HeadshotBounty": 5, "RescueBounty": 6,
            "UnlockRandomPriceIncrease": 7})";
    const std::optional<EconomyData>& data = Create().GetEconomyData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->BasicZombieBounty, 1);
    EXPECT_EQ(data->BaseballZombieBounty, 2);
    EXPECT_EQ(data->FootballZombieBounty, 3);
    EXPECT_EQ(data->BossZombieBounty, 4);
    EXPECT_EQ(data->HeadshotBounty, 5);
    EXPECT_EQ(data->RescueBounty, 6);
    EXPECT_EQ(data->UnlockRandomPriceIncrease, 7);
    EXPECT_EQ(data->MoneyBonus, std::nullopt);
}

// A negative bounty would take coins away: it is reported and its default used.
TEST_F(ConfigTest, ANegativeBountyIsReportedAndLeftToItsDefault) {
    // The members are judged one by one: -500 and -1 are dropped, each with its own log entry,
    // while the 5 beside them is kept. A value of the wrong type is handled differently and stops
    // the whole read, as ABadEconomyConfigStopsTheReadAtItsKey shows.
    FakeRemoteConfig service;
    service.Served["economyConfig"] =
        R"({"MoneyBonus": -500, "HeadshotBounty": 5, "RescueBounty": -1})";
    Engine::Log::Capture log;
    const std::optional<EconomyData>& data = Create().GetEconomyData();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->MoneyBonus, std::nullopt);
    EXPECT_EQ(data->RescueBounty, std::nullopt);
    EXPECT_EQ(data->HeadshotBounty, 5);
    EXPECT_TRUE(log.Contains("\"economyConfig\": MoneyBonus is -500, below 0; using the default"));
    EXPECT_TRUE(log.Contains("RescueBounty is -1"));
}

// 0 would never move the aim and 2^31-1 would throw it from limit to limit.
TEST_F(ConfigTest, ASensitivityNoFingerCanAimWithIsReportedAndNotUsed) {
    FakeRemoteConfig service;
    service.Served["androidSensitivity"] = 900;
    Config& config = Create();
    // 59 and 6001 lie just outside the accepted range, and 0 and INT32_MAX far outside it. As each
    // rejected value leaves 900 in place, the next round's message again says "keeping 900".
    for (const int32_t bad : {0, 59, 6001, INT32_MAX}) {
        SCOPED_TRACE(bad);
        Engine::Log::Capture log;
        service.Deliver({{"androidSensitivity", bad}});
        EXPECT_EQ(config.GetAndroidSensitivity(), 900) << "the last good value stays";
        EXPECT_TRUE(log.Contains(fmt::format(
            "remote configuration \"androidSensitivity\" is {}, outside 60 to 6000; keeping 900",
            bad)));
    }
    // With the earlier 900 gone there is no good value to fall back on, so a rejected 0 leaves the
    // setting absent. The instance is then fetched anew instead of through the reference taken
    // before the reset.
    Config::Reset();
    service.Served["androidSensitivity"] = 0;
    EXPECT_EQ(Create().GetAndroidSensitivity(), std::nullopt) << "the player's default applies";
    service.Deliver({{"androidSensitivity", 6000}});
    EXPECT_EQ(Config::Instance().GetAndroidSensitivity(), 6000);
}

// The four texts are an unclosed object, an array, a string where a number belongs and a fraction
// where a whole number belongs. The read takes "levelConfig" before "economyConfig" and the two
// scalar keys after it, so the first is updated and the other two are left as they were.
TEST_F(ConfigTest, ABadEconomyConfigStopsTheReadAtItsKey) {
    for (const char* economy :
         {"{\"MoneyBonus\": 1", "[1]", R"({"MoneyBonus": "lots"})", R"({"MoneyBonus": 2.5})"}) {
        SCOPED_TRACE(economy);
        Config::Reset();
        FakeRemoteConfig service;
        service.Served = {{"levelConfig", R"({"LevelOrder": "1"})"},
                          {"economyConfig", R"({"MoneyBonus": 10})"},
                          {"lightEnd", 1}};
        Config& config = Create();
        ASSERT_TRUE(config.RemoteConfigInited());

        // Capturing starts after the good first read, so the single line expected below can come
        // only from the failed delivery.
        Engine::Log::Capture log;
        service.Deliver({{"levelConfig", R"({"LevelOrder": "2"})"},
                         {"economyConfig", economy},
                         {"lightEnd", 0},
                         {"iosSensitivity", 4}});
        EXPECT_EQ(config.GetLevelData()->LevelOrder, std::vector<int32_t>{2}) << "read before";
        EXPECT_EQ(config.GetEconomyData()->MoneyBonus, 10) << "kept";
        EXPECT_EQ(config.GetLightEndLevel(), true) << "not read after";
        EXPECT_EQ(config.GetIosSensitivity(), std::nullopt) << "not read after";
        EXPECT_TRUE(config.RemoteConfigInited()) << "keeps its value";
        // The delivery whose read failed still raises the event once, with the inited flag kept
        // from the earlier read. Subscribers therefore cannot take a raise as proof that all keys
        // were refreshed.
        EXPECT_EQ(m_InitedRaises, 1);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Lines()[0].starts_with("Config ReadConfigValues General with exception: "))
            << log.Lines()[0];
        // The label for the inner exception is written even when there is none, so the line ends
        // right after it.
        EXPECT_TRUE(log.Lines()[0].ends_with(" --- innerexception: ")) << log.Lines()[0];
    }
}

// With no earlier success the flag stays false after the failure. The failure is not final: the
// next delivery is read afresh, and an empty economy object is enough for it to succeed.
TEST_F(ConfigTest, AFailedFirstReadLeavesTheConfigurationNotInited) {
    FakeRemoteConfig service;
    service.Served = {{"economyConfig", "{oops"}};
    Engine::Log::Capture log;
    Config& config = Create();
    EXPECT_FALSE(config.RemoteConfigInited());
    EXPECT_TRUE(log.Contains("Config ReadConfigValues General with exception: malformed JSON"));

    service.Deliver({{"economyConfig", "{}"}});
    EXPECT_TRUE(config.RemoteConfigInited());
    EXPECT_EQ(m_InitedRaises, 1);
}

// A key missing from a later delivery does not clear its setting, except where the key has a valid
// default. So "bannerRefresh" keeps 3, but "noThanksDelay" goes from 4 back to 2.
TEST_F(ConfigTest, ALaterReadThatLacksKeysKeepsTheEarlierValues) {
    FakeRemoteConfig service;
    service.Served = {{"levelConfig", R"({"LevelOrder": "2,1"})"},
                      {"economyConfig", R"({"MoneyBonus": 10})"},
                      {"bannerRefresh", 3},
                      {"testName", "blue"},
                      {"rateUsLevels", "5"},
                      {"noThanksDelay", 4},
                      {"intersititialBeforeLevelEnd", 0}};
    Config& config = Create();
    service.Deliver({{"giftBoxStart", 9}});
    EXPECT_EQ(config.GetLevelData()->LevelOrder, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(config.GetEconomyData()->MoneyBonus, 10);
    EXPECT_EQ(config.GetBannerRefresh(), 3);
    EXPECT_EQ(config.GetTestName(), "blue");
    EXPECT_EQ(config.GetRateUsLevels(), std::vector<int32_t>{5});
    EXPECT_EQ(config.GetGiftBoxStart(), 9);
    // Keys whose read default is valid store that default again.
    EXPECT_EQ(config.GetNoThanksDelay(), 2);
    EXPECT_EQ(config.GetIntersititialBeforeLevelEnd(), true);
    EXPECT_EQ(m_InitedRaises, 1);
}

// Unlike a rejected sensitivity, which keeps the last good number, unreadable text here removes
// the earlier list. Ranges are not accepted for this key, so "3-5" is an error although LevelOrder
// would expand such text.
TEST_F(ConfigTest, ABadRateUsTextClearsTheEarlierList) {
    FakeRemoteConfig service;
    service.Served = {{"rateUsLevels", "7, 3, 3, 15"}};
    Config& config = Create();
    ASSERT_EQ(config.GetRateUsLevels(), (std::vector<int32_t>{3, 7, 15}));
    Engine::Log::Capture log;
    service.Deliver({{"rateUsLevels", "3-5"}, {"iosSensitivity", 2}});
    EXPECT_EQ(config.GetRateUsLevels(), std::nullopt);
    EXPECT_EQ(config.GetIosSensitivity(), 2) << "a parser error does not stop the read";
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "Config ParseRateusLevels SingleNumber Parse Error with data: 3-5"});
}

TEST_F(ConfigTest, ARunningServiceThatHasNotDeliveredYetIsReadQuietlyOnDelivery) {
    FakeRemoteConfig service;
    service.Available = false;
    Engine::Log::Capture log;
    Config& config = Create();
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_FALSE(config.RemoteConfigInited());
    // Keys whose read default is valid would be stored by a read; none happened.
    EXPECT_EQ(config.GetNoThanksDelay(), std::nullopt);
    EXPECT_EQ(config.GetIntersititialBeforeLevelEnd(), std::nullopt);
    EXPECT_EQ(config.GetRateUsLevel(), std::nullopt);

    service.Deliver({{"bannerRefresh", 3}});
    EXPECT_TRUE(config.RemoteConfigInited());
    EXPECT_EQ(config.GetBannerRefresh(), 3);
    EXPECT_EQ(config.GetNoThanksDelay(), 2);
    EXPECT_EQ(m_InitedRaises, 1);
}

// The outer and inner messages are joined in one log line. Comparing the whole list also shows
// that the failure is logged exactly once.
TEST_F(ConfigTest, TheLoggedFailureNamesTheInnerException) {
    FakeRemoteConfig service;
    service.FailWithInnerException = true;
    Engine::Log::Capture log;
    Create();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "Config ReadConfigValues General with exception: fetch failed --- "
                               "innerexception: connection reset"});
}

TEST_F(ConfigTest, ACoreThatIsNotRunningIsReadOnlyOnDelivery) {
    FakeRemoteConfig service;
    // The fake has a configuration ready, yet a core that is not running is enough to hold back
    // the first read. The delivery below is read although this flag stays false, and 4 in place of
    // 3 shows which values were used.
    service.CoreRunning = false;
    service.Served = {{"bannerRefresh", 3}};
    Config& config = Create();
    EXPECT_EQ(config.GetBannerRefresh(), std::nullopt);
    EXPECT_FALSE(config.RemoteConfigInited());

    service.Deliver({{"bannerRefresh", 4}});
    EXPECT_EQ(config.GetBannerRefresh(), 4);
    EXPECT_EQ(m_InitedRaises, 1);
}

TEST_F(ConfigTest, InitedIsRaisedAfterTheLastKeyIsStored) {
    FakeRemoteConfig service;
    Config& config = Create();
    // Declared before the subscription, whose callback writes to it by reference, so it is
    // destroyed after the subscription. The callback copies the setting during the raise; checking
    // it after Deliver alone would not show that it was stored before the event.
    std::optional<int32_t> seen;
    const auto subscription = config.OnRemoteConfigInited.Subscribe(
        [&] { seen = Config::Instance().GetIosSensitivity(); });
    service.Deliver({{"iosSensitivity", 8}});
    EXPECT_EQ(seen, 8);
}

// No fake is made here, so no service is current. Init must cope with that, and even
// "bannerActive" stays absent because no read took place.
TEST_F(ConfigTest, WithoutAServiceNothingIsRead) {
    Config::Init();
    const Config& config = Config::Instance();
    EXPECT_FALSE(config.RemoteConfigInited());
    EXPECT_EQ(config.GetBannerActive(), std::nullopt);
}

TEST_F(ConfigTest, ResetUnsubscribesFromTheService) {
    FakeRemoteConfig service;
    Config::Init();
    // Init adds exactly one subscriber and Reset has to remove it. If it stayed, repeated resets
    // would pile up subscribers on a service that outlives them, and one delivery would be handled
    // several times.
    EXPECT_EQ(service.Loaded.SubscriberCount(), 1u);
    Config::Reset();
    EXPECT_EQ(service.Loaded.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace Brisklet
