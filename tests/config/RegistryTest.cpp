/*
 * Runs the static Registry against a real save file in a scratch folder and checks what the
 * getters return, what Save puts on disk and what the next Open reads back. Setters change only
 * pending values in memory; Save writes them to the file, and Open drops whatever is pending and
 * starts from the file again. The tests therefore look at the file through a separate
 * Engine::Store, or open the registry again before checking a getter. Registry is shared by the
 * whole process, so the fixture opens it before each test and closes it afterwards.
 */
#include "game/config/Registry.h"

#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/store/Store.h"

namespace Brisklet {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp needs a name ending in XXXXXX and overwrites those six characters in place, so
        // the path is held in a writable string and m_Folder is set only after the call.
        std::string folder = (fs::temp_directory_path() / "brisklet-registry-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_Folder = folder;
        Registry::Open(SavePath());
    }
    void TearDown() override {
        Registry::Close();
        fs::remove_all(m_Folder);
    }

    fs::path SavePath() const { return m_Folder / "save.db"; }

    // Writes values straight into the save file, as an earlier run would have.
    void Preload(const std::function<void(Engine::Store&)>& write) {
        // Writing through a store instead of Registry's setters lets a test plant values the
        // setters could not, such as text under a number's key.
        Engine::Store store(SavePath());
        write(store);
        ASSERT_TRUE(store.Flush());
        Registry::Open(SavePath());
    }

    fs::path m_Folder;
};

TEST_F(RegistryTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(Registry::CurrentLevelNo(), 1);
    EXPECT_EQ(Registry::CoinCount(), 0);
    EXPECT_EQ(Registry::SelectedGun(), GunType::Sniper);
    EXPECT_EQ(Registry::ExtendedLevelLastIndex(), 0);
    EXPECT_EQ(Registry::LastPlayedCarLevel(), 0);
    EXPECT_FALSE(Registry::VibrationEnabled());
    EXPECT_TRUE(Registry::SoundEnabled());
    EXPECT_FALSE(Registry::RateusGiven());
    EXPECT_FALSE(Registry::ShopAutoOpenOnce());
    EXPECT_EQ(Registry::LastWatchAndRewardCoinTime(), std::nullopt);
    EXPECT_TRUE(Registry::OwnedAccessories().empty());
    EXPECT_TRUE(Registry::EquippedAccessories().empty());
}

struct StoredValue {
    const char* Key;
    std::function<void()> Write;
    // The raw number in the file: flags are 1 or 0, and AirStrike must stay 4 or existing saves
    // would read back as another gun.
    int32_t Stored;
};

TEST_F(RegistryTest, SavedPropertiesReachTheFileUnderTheirKeys) {
    const std::vector<StoredValue> values = {
        {"RateusGivenKey", [] { Registry::SetRateusGiven(true); }, 1},
        {"VibrationPrefKey", [] { Registry::SetVibrationEnabled(true); }, 1},
        {"SoundPrefKey", [] { Registry::SetSoundEnabled(false); }, 0},
        {"ShopAutoOpenOnceKey", [] { Registry::SetShopAutoOpenOnce(true); }, 1},
        {"CoinCountKey", [] { Registry::SetCoinCount(-250); }, -250},
        {"CurrentLevelKey", [] { Registry::SetCurrentLevelNo(42); }, 42},
        {"ExtendedLevelLastIndexKey", [] { Registry::SetExtendedLevelLastIndex(7); }, 7},
        {"SelectedGunKey", [] { Registry::SetSelectedGun(GunType::AirStrike); }, 4},
        {"LastPlayedCarLevelKey", [] { Registry::SetLastPlayedCarLevel(15); }, 15},
    };
    for (const StoredValue& value : values) value.Write();
    Registry::Save();

    const Engine::Store reader(SavePath());
    // 12345 is none of the expected values, so a key that was never written fails the comparison;
    // a fallback of 0 would hide a missing SoundPrefKey.
    for (const StoredValue& value : values)
        EXPECT_EQ(reader.GetInt(value.Key, 12345), value.Stored) << value.Key;

    // Reopening discards the values in memory, so the getters below can pass only on what the file
    // holds. Each expected value differs from its fresh-install default.
    Registry::Open(SavePath());
    EXPECT_TRUE(Registry::RateusGiven());
    EXPECT_TRUE(Registry::VibrationEnabled());
    EXPECT_FALSE(Registry::SoundEnabled());
    EXPECT_TRUE(Registry::ShopAutoOpenOnce());
    EXPECT_EQ(Registry::CoinCount(), -250);
    EXPECT_EQ(Registry::CurrentLevelNo(), 42);
    EXPECT_EQ(Registry::ExtendedLevelLastIndex(), 7);
    EXPECT_EQ(Registry::SelectedGun(), GunType::AirStrike);
    EXPECT_EQ(Registry::LastPlayedCarLevel(), 15);
}

// A flag is a greater-than-zero test, not a non-zero one: 2 reads as true and -3 as false. Sound
// defaults to true, so the two false rows cannot come from the fallback.
TEST_F(RegistryTest, FlagsAreSetOnlyByStoredValuesAboveZero) {
    for (const auto& [stored, expected] :
         {std::pair{2, true}, {1, true}, {0, false}, {-3, false}}) {
        Preload([stored = stored](Engine::Store& store) { store.SetInt("SoundPrefKey", stored); });
        EXPECT_EQ(Registry::SoundEnabled(), expected) << stored;
    }
}

struct UnusableValue {
    const char* Key;
    std::function<void(Engine::Store&)> Store;
    std::function<void()> ExpectDefault;
};

TEST_F(RegistryTest, AnUnusableStoredValueIsReportedOnceAndReadsAsTheDefault) {
    // The rows cover text that is not a whole number, numbers below a property's minimum (1 for
    // the current level, 0 for the extended index), and a number where a text list belongs.
    const std::vector<UnusableValue> values = {
        {"CoinCountKey", [](Engine::Store& s) { s.SetString("CoinCountKey", "777 coins"); },
         [] { EXPECT_EQ(Registry::CoinCount(), 0); }},
        {"CoinCountKey", [](Engine::Store& s) { s.SetString("CoinCountKey", "7.5"); },
         [] { EXPECT_EQ(Registry::CoinCount(), 0); }},
        {"CurrentLevelKey", [](Engine::Store& s) { s.SetInt("CurrentLevelKey", 0); },
         [] { EXPECT_EQ(Registry::CurrentLevelNo(), 1); }},
        {"CurrentLevelKey", [](Engine::Store& s) { s.SetInt("CurrentLevelKey", -4); },
         [] { EXPECT_EQ(Registry::CurrentLevelNo(), 1); }},
        {"CurrentLevelKey", [](Engine::Store& s) { s.SetInt("CurrentLevelKey", INT32_MIN); },
         [] { EXPECT_EQ(Registry::CurrentLevelNo(), 1); }},
        {"ExtendedLevelLastIndexKey",
         [](Engine::Store& s) { s.SetInt("ExtendedLevelLastIndexKey", -1); },
         [] { EXPECT_EQ(Registry::ExtendedLevelLastIndex(), 0); }},
        {"SelectedGunKey", [](Engine::Store& s) { s.SetString("SelectedGunKey", "M4"); },
         [] { EXPECT_EQ(Registry::SelectedGun(), GunType::Sniper); }},
        {"SoundPrefKey", [](Engine::Store& s) { s.SetString("SoundPrefKey", "on"); },
         [] { EXPECT_TRUE(Registry::SoundEnabled()); }},
        {"OwnedAccessoriesKey", [](Engine::Store& s) { s.SetInt("OwnedAccessoriesKey", 3); },
         [] { EXPECT_TRUE(Registry::OwnedAccessories().empty()); }},
    };
    for (const UnusableValue& value : values) {
        SCOPED_TRACE(value.Key);
        Preload([&](Engine::Store& store) {
            value.Store(store);
            store.SetInt("LastPlayedCarLevelKey", 9);
        });
        // Capture starts after Preload has reopened the registry, so the one report counted below
        // must come from reading the property, not from Open.
        Engine::Log::Capture log;
        value.ExpectDefault();
        value.ExpectDefault();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(SavePath().string()), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(std::string("\"") + value.Key + "\""), std::string::npos)
            << log.Lines()[0];
        EXPECT_EQ(Registry::LastPlayedCarLevel(), 9) << "the other keys are kept";
    }
}

// Text that is wholly an integer is converted rather than rejected, unlike "777 coins" above, but
// it is still reported once.
TEST_F(RegistryTest, ANumberSavedAsTextKeepsItsValueSoASaveCannotWipeIt) {
    Preload([](Engine::Store& store) { store.SetString("CoinCountKey", "777"); });
    Engine::Log::Capture log;
    EXPECT_EQ(Registry::CoinCount(), 777);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("\"CoinCountKey\""), std::string::npos) << log.Lines()[0];
    // Adding to the value and saving is where a fallback would do harm: read as 0, the count would
    // be saved as 5, while 777 + 5 gives 782.
    Registry::SetCoinCount(Registry::CoinCount() + 5);
    Registry::Save();
    EXPECT_EQ(Engine::Store(SavePath()).GetInt("CoinCountKey", 0), 782);
}

// The largest int32 is valid for both bounded level numbers, and the car level has no lower bound:
// INT32_MIN is kept there, though the current level rejects it.
TEST_F(RegistryTest, TheLevelNumbersAtTheirLimitsAreKept) {
    Preload([](Engine::Store& store) {
        store.SetInt("CurrentLevelKey", INT32_MAX);
        store.SetInt("ExtendedLevelLastIndexKey", INT32_MAX);
        store.SetInt("LastPlayedCarLevelKey", INT32_MIN);
    });
    Engine::Log::Capture log;
    EXPECT_EQ(Registry::CurrentLevelNo(), INT32_MAX);
    EXPECT_EQ(Registry::ExtendedLevelLastIndex(), INT32_MAX);
    EXPECT_EQ(Registry::LastPlayedCarLevel(), INT32_MIN);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RegistryTest, PendingValuesAreLostWithoutSave) {
    Registry::SetCurrentLevelNo(9);
    Registry::AddToOwnedAccessories("Hat");
    Registry::SetString("Custom", "kept?");
    EXPECT_FALSE(Engine::Store(SavePath()).HasKey("CurrentLevelKey"));

    Registry::Open(SavePath());
    EXPECT_EQ(Registry::CurrentLevelNo(), 1);
    EXPECT_TRUE(Registry::OwnedAccessories().empty());
    EXPECT_FALSE(Registry::HasKey("Custom"));
}

TEST_F(RegistryTest, SetStringIsSavedUnderAnyKey) {
    Registry::SetString("Custom", "value");
    EXPECT_TRUE(Registry::HasKey("Custom"));
    Registry::Save();
    EXPECT_EQ(Engine::Store(SavePath()).GetString("Custom", ""), "value");
}

TEST_F(RegistryTest, StoredListsDropEmptyPiecesAndSaveOneSemicolonPerName) {
    Preload([](Engine::Store& store) {
        // The text is cut at semicolons: this gives "", "Hat", "" and "Scarf", and the empty
        // pieces are dropped.
        store.SetString("OwnedAccessoriesKey", ";Hat;;Scarf");
        // Duplicates in the file survive reading; it is adding through Registry that refuses them.
        store.SetString("EquippedAccessoriesKey", "Boots;Boots;");
    });
    EXPECT_EQ(Registry::OwnedAccessories(), (Names{"Hat", "Scarf"}));
    EXPECT_EQ(Registry::EquippedAccessories(), (Names{"Boots", "Boots"}));

    // No list was changed, yet Save writes both in the standard form, with one semicolon after
    // each name including the last.
    Registry::Save();
    const Engine::Store reader(SavePath());
    EXPECT_EQ(reader.GetString("OwnedAccessoriesKey", "?"), "Hat;Scarf;");
    EXPECT_EQ(reader.GetString("EquippedAccessoriesKey", "?"), "Boots;Boots;");
}

TEST_F(RegistryTest, EmptyListsSaveAsEmptyStrings) {
    Preload([](Engine::Store& store) { store.SetString("OwnedAccessoriesKey", "Hat;"); });
    Registry::ClearOwnedAccessories();
    Registry::Save();
    const Engine::Store reader(SavePath());
    // The "?" fallback tells a key saved as empty text from an absent one. The equipped list was
    // never stored, and Save still writes its key.
    EXPECT_EQ(reader.GetString("OwnedAccessoriesKey", "?"), "");
    EXPECT_EQ(reader.GetString("EquippedAccessoriesKey", "?"), "");
}

// The same rules hold for both lists, so each case runs on each.
struct AccessoryList {
    // Becomes the suffix of the generated test names, so it must be unique and made of letters and
    // digits.
    const char* Name;
    const char* Key;
    void (*Add)(std::string_view);
    void (*Remove)(std::string_view);
    bool (*Contains)(std::string_view);
    void (*Clear)();
    const Names& (*Items)();
};

class AccessoryListTest : public RegistryTest,
                          public ::testing::WithParamInterface<AccessoryList> {};

TEST_P(AccessoryListTest, AddingKeepsOneCopyInInsertionOrder) {
    const AccessoryList& list = GetParam();
    list.Add("Scarf");
    list.Add("Hat");
    list.Add("Scarf");
    EXPECT_EQ(list.Items(), (Names{"Scarf", "Hat"}));
}

TEST_P(AccessoryListTest, RemovingDropsEveryOccurrence) {
    const AccessoryList& list = GetParam();
    // Two copies of a name have to be planted in the file, since adding refuses duplicates.
    Preload([&](Engine::Store& store) { store.SetString(list.Key, "Hat;Scarf;Hat;"); });
    list.Remove("Hat");
    EXPECT_EQ(list.Items(), (Names{"Scarf"}));
    list.Remove("Hat");
    EXPECT_EQ(list.Items(), (Names{"Scarf"}));
}

TEST_P(AccessoryListTest, MembershipComparesNamesExactly) {
    const AccessoryList& list = GetParam();
    list.Add("Hat");
    EXPECT_TRUE(list.Contains("Hat"));
    EXPECT_FALSE(list.Contains("hat"));
    EXPECT_FALSE(list.Contains("Ha"));
    list.Remove("HAT");
    EXPECT_TRUE(list.Contains("Hat"));
    list.Clear();
    EXPECT_FALSE(list.Contains("Hat"));
    EXPECT_TRUE(list.Items().empty());
}

TEST_P(AccessoryListTest, SavedListIsReadBackByTheNextOpen) {
    const AccessoryList& list = GetParam();
    list.Add("Hat");
    list.Add("Scarf");
    Registry::Save();
    Registry::Open(SavePath());
    EXPECT_EQ(list.Items(), (Names{"Hat", "Scarf"}));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AccessoryListTest,
    ::testing::Values(
        AccessoryList{"Owned", "OwnedAccessoriesKey", Registry::AddToOwnedAccessories,
                      Registry::RemoveFromOwnedAccessories, Registry::IsOwnedAccessory,
                      Registry::ClearOwnedAccessories, Registry::OwnedAccessories},
        AccessoryList{"Equipped", "EquippedAccessoriesKey", Registry::AddToEquippedAccessories,
                      Registry::RemoveFromEquippedAccessories, Registry::IsEquippeddAccessory,
                      Registry::ClearEquippedAccessories, Registry::EquippedAccessories}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(RegistryTest, DateTimeIsStoredAsTicksSince1970AndReadBack) {
    using namespace std::chrono;
    // One tick is 100 nanoseconds, so 1234567 ticks add 0.1234567 s. Counted as local time with no
    // zone applied, 2024-03-01 12:34:56 is 1709296496 seconds after 1970, and the seven tick
    // digits follow that in the stored text.
    const LocalDateTime moment =
        local_days{2024y / March / 1} + 12h + 34min + 56s + LocalDateTime::duration{1234567};
    Registry::SetLastWatchAndRewardCoinTime(moment);
    Registry::Save();
    EXPECT_EQ(Engine::Store(SavePath()).GetString("LastWatchAndRewardCoinKey", ""),
              "17092964961234567");

    Registry::Open(SavePath());
    EXPECT_EQ(Registry::LastWatchAndRewardCoinTime(), moment);
}

TEST_F(RegistryTest, StoringNoDateTimeWritesNothing) {
    // None is ignored rather than stored, so it neither creates the key nor, further down, erases
    // an earlier moment.
    Registry::SetLastWatchAndRewardCoinTime(std::nullopt);
    EXPECT_FALSE(Registry::HasKey("LastWatchAndRewardCoinKey"));

    const LocalDateTime before1970{LocalDateTime::duration{-5}};
    Registry::SetLastWatchAndRewardCoinTime(before1970);
    Registry::SetLastWatchAndRewardCoinTime(std::nullopt);
    EXPECT_EQ(Registry::LastWatchAndRewardCoinTime(), before1970);
}

TEST_F(RegistryTest, UnreadableDateTimeReadsAsNone) {
    // The whole text must be an integer that fits the tick count: trailing characters and
    // fractions are refused, and 99999999999999999999 is above the signed 64-bit maximum of about
    // 9.2e18.
    for (const char* stored : {"", "abc", "12x", "1.5", "99999999999999999999"}) {
        Registry::SetString("LastWatchAndRewardCoinKey", stored);
        EXPECT_EQ(Registry::LastWatchAndRewardCoinTime(), std::nullopt) << '"' << stored << '"';
    }
}

TEST_F(RegistryTest, SaveTracesWhetherTheFlushSucceeded) {
    const Engine::Time time;
    Engine::Trace trace(time);
    trace.Open(m_Folder / "trace.jsonl");
    Registry::Open(SavePath(), &trace);
    Registry::Save();
    trace.Close();

    std::ifstream file(m_Folder / "trace.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    const auto event = nlohmann::json::parse(line);
    EXPECT_EQ(event.at("event"), "RegistrySave");
    EXPECT_EQ(event.at("ok"), true);
}

TEST(RegistryClosedTest, EveryMemberThrowsBeforeOpen) {
    // The registry's state outlasts single tests, so it is closed explicitly here; closing one
    // that is already closed must do no harm.
    Registry::Close();
    // One call of each kind. Setting no date would write nothing on an open registry, yet it must
    // still throw here, so the open check comes before that shortcut.
    const std::vector<std::function<void()>> uses = {
        [] { (void)Registry::CoinCount(); },
        [] { Registry::SetSoundEnabled(true); },
        [] { Registry::SetLastWatchAndRewardCoinTime(std::nullopt); },
        [] { (void)Registry::OwnedAccessories(); },
        [] { (void)Registry::HasKey("CoinCountKey"); },
        [] { Registry::Save(); },
    };
    for (const auto& use : uses) EXPECT_THROW(use(), std::logic_error);
}

}  // namespace
}  // namespace Brisklet
