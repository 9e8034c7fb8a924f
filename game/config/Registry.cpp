/*
 * Keeps one open save store in s_Session and turns its keys into typed settings, progress numbers
 * and two accessory lists. Registry::Open must come first; later access runs through Store(),
 * which also loads both lists on first use. Integer reads go through ReadInt, which checks type
 * and range against an IntKey, while integer writes reach the store unchecked by WriteInt. The
 * lists are changed in memory, and Save turns them back into text before it flushes.
 */
#include "game/config/Registry.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/store/Store.h"

namespace Brisklet {

namespace {

// An integer key: its default, and the values a run can use. A stored value
// outside them, or text where a number belongs, is reported once and reads as
// the default.
struct IntKey {
    std::string_view Name;
    int32_t Default = 0;
    int32_t Min = INT32_MIN;
    int32_t Max = INT32_MAX;
};

constexpr IntKey RateusGivenKey{"RateusGivenKey"};
constexpr IntKey VibrationPrefKey{"VibrationPrefKey"};
// Defaults to 1, so sound is on until it is switched off; the other switches default to 0, which
// GetBool reads as off.
constexpr IntKey SoundPrefKey{"SoundPrefKey", 1};
// The music's volume in percent.
constexpr IntKey MusicVolumeKey{"MusicVolumeKey", 70, 0, 100};
constexpr IntKey ShopAutoOpenOnceKey{"ShopAutoOpenOnceKey"};
constexpr IntKey CoinCountKey{"CoinCountKey"};
// Level numbers start at 1.
constexpr IntKey CurrentLevelKey{"CurrentLevelKey", 1, 1};
constexpr IntKey ExtendedLevelLastIndexKey{"ExtendedLevelLastIndexKey", 0, 0};
// Any stored choice is passed on: one that names no gun falls back, in the
// player, to the last unlocked gun.
constexpr IntKey SelectedGunKey{"SelectedGunKey"};
constexpr IntKey LastPlayedCarLevelKey{"LastPlayedCarLevelKey"};
constexpr std::string_view LastWatchAndRewardCoinKey = "LastWatchAndRewardCoinKey";
constexpr std::string_view OwnedAccessoriesKey = "OwnedAccessoriesKey";
constexpr std::string_view EquippedAccessoriesKey = "EquippedAccessoriesKey";

using NameList = std::vector<std::string>;

struct Accessories {
    NameList Owned;
    NameList Equipped;
};

// Everything that belongs to one open file. Open and Close replace it as a whole, so the lists and
// reported keys of one file never carry over to the next.
struct Session {
    std::unique_ptr<Engine::Store> Store;
    // Not owned: it must outlive the session, since Save writes to it.
    Engine::Trace* Trace = nullptr;
    // Loaded on the first use after Open; afterwards the only truth for both lists.
    std::optional<Accessories> Lists;
    // Keys whose stored value was reported unusable in this session.
    std::set<std::string, std::less<>> Reported;
};

Session s_Session;

// Needs an open store for the path in the message. The insert fails for a key already reported, so
// a setting read again and again logs one line; a different problem found later under the same key
// stays silent too.
void ReportOnce(std::string_view key, std::string_view problem, std::string_view fallback) {
    if (!s_Session.Reported.emplace(key).second) return;
    Engine::Log::Error("save file {}: key \"{}\" {}; using {} instead",
                       s_Session.Store->Path().string(), key, problem, fallback);
}

// Text under key, or "" when absent; a number there is reported once and reads as "".
std::string ReadString(const Engine::Store& store, std::string_view key) {
    if (store.TypeOf(key) == Engine::Store::ValueType::Int)
        ReportOnce(key, "holds a number where text belongs", "nothing");
    return store.GetString(key, "");
}

// Names each followed by one semicolon; empty pieces are dropped, duplicates kept.
NameList ParseNames(std::string_view text) {
    NameList names;
    while (!text.empty()) {
        // With no semicolon left, find gives npos and the minimum cuts at the end, so a last name
        // without its semicolon is kept. "a;;b" gives a, drops the empty piece, then gives b.
        const auto semicolon = std::min(text.find(';'), text.size());
        if (semicolon > 0) names.emplace_back(text.substr(0, semicolon));
        text.remove_prefix(std::min(semicolon + 1, text.size()));
    }
    return names;
}

// The inverse of ParseNames: a and b give "a;b;", an empty list gives "". A name must not contain
// a semicolon, or the next load would split it in two.
std::string JoinNames(const NameList& names) {
    std::string text;
    for (const std::string& name : names) text.append(name).append(";");
    return text;
}

// The open store, with the accessory lists loaded from it on first use.
Engine::Store& Store() {
    if (!s_Session.Store) throw std::logic_error("Registry used before Open");
    if (!s_Session.Lists) {
        // Both texts are read from the raw store: going through Store() here would find the lists
        // still unset and recurse without end.
        s_Session.Lists =
            Accessories{ParseNames(ReadString(*s_Session.Store, OwnedAccessoriesKey)),
                        ParseNames(ReadString(*s_Session.Store, EquippedAccessoriesKey))};
    }
    return *s_Session.Store;
}

Accessories& Lists() {
    Store();
    return *s_Session.Lists;
}

// The text as a 32-bit integer when it is one and nothing else.
std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t value = 0;
    // from_chars takes a minus but no plus and no leading space, and the end check refuses
    // trailing characters: "-12" passes, "+12" and "12a" do not. A number beyond 32 bits sets the
    // error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t ReadInt(const IntKey& key) {
    const Engine::Store& store = Store();
    const std::string fallback = std::to_string(key.Default);
    switch (store.TypeOf(key.Name)) {
        case Engine::Store::ValueType::None:
            return key.Default;
        case Engine::Store::ValueType::String:
            // A number written as text (an older or hand-edited save) keeps its value,
            // so the next save does not replace a balance with the default.
            if (const auto number = WholeNumber(store.GetString(key.Name, ""));
                number && *number >= key.Min && *number <= key.Max) {
                // Reading does not convert the stored text; it stays as it is until a setter
                // writes the key.
                ReportOnce(key.Name, "holds its number as text", std::to_string(*number));
                return *number;
            }
            // Also reached by a number in text that lies outside the range: "250" under
            // MusicVolumeKey gives 70.
            ReportOnce(key.Name, "holds text where a number belongs", fallback);
            return key.Default;
        case Engine::Store::ValueType::Int:
            break;
    }
    const int32_t value = store.GetInt(key.Name, key.Default);
    if (value >= key.Min && value <= key.Max) return value;
    ReportOnce(key.Name, fmt::format("holds {}, outside {} to {}", value, key.Min, key.Max),
               fallback);
    return key.Default;
}
void WriteInt(const IntKey& key, int32_t value) {
    Store().SetInt(key.Name, value);
}

// Anything above 0 counts as true, so a stored 2 is true and a negative number is false; SetBool
// writes 1 or 0.
bool GetBool(const IntKey& key) {
    return ReadInt(key) > 0;
}
void SetBool(const IntKey& key, bool value) {
    WriteInt(key, value ? 1 : 0);
}

void Add(NameList& list, std::string_view name) {
    if (std::ranges::find(list, name) == list.end()) list.emplace_back(name);
}
void Remove(NameList& list, std::string_view name) {
    std::erase(list, name);
}
bool Contains(const NameList& list, std::string_view name) {
    return std::ranges::find(list, name) != list.end();
}

}  // namespace

void Registry::Open(std::filesystem::path file, Engine::Trace* trace) {
    s_Session = {};
    s_Session.Store = std::make_unique<Engine::Store>(std::move(file));
    s_Session.Trace = trace;
}

// Accessory changes since the last Save are lost, because they exist only in the lists dropped
// here.
void Registry::Close() {
    s_Session = {};
}

bool Registry::RateusGiven() {
    return GetBool(RateusGivenKey);
}
void Registry::SetRateusGiven(bool value) {
    SetBool(RateusGivenKey, value);
}
bool Registry::VibrationEnabled() {
    return GetBool(VibrationPrefKey);
}
void Registry::SetVibrationEnabled(bool value) {
    SetBool(VibrationPrefKey, value);
}
bool Registry::SoundEnabled() {
    return GetBool(SoundPrefKey);
}
void Registry::SetSoundEnabled(bool value) {
    SetBool(SoundPrefKey, value);
}
int32_t Registry::MusicVolume() {
    return ReadInt(MusicVolumeKey);
}
void Registry::SetMusicVolume(int32_t percent) {
    // Clamped here because ReadInt does not clamp: 130 is stored as 100, whereas a stored 130
    // would read back as the default 70.
    WriteInt(MusicVolumeKey, std::clamp(percent, MusicVolumeKey.Min, MusicVolumeKey.Max));
}
bool Registry::ShopAutoOpenOnce() {
    return GetBool(ShopAutoOpenOnceKey);
}
void Registry::SetShopAutoOpenOnce(bool value) {
    SetBool(ShopAutoOpenOnceKey, value);
}

std::optional<LocalDateTime> Registry::LastWatchAndRewardCoinTime() {
    const std::string text = ReadString(Store(), LastWatchAndRewardCoinKey);
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    // One second is 10,000,000 ticks, so the text "864000000000" gives midnight at the start of 2
    // January 1970.
    return LocalDateTime{LocalDateTime::duration{ticks}};
}

void Registry::SetLastWatchAndRewardCoinTime(std::optional<LocalDateTime> value) {
    Engine::Store& store = Store();
    if (value)
        store.SetString(LastWatchAndRewardCoinKey,
                        std::to_string(value->time_since_epoch().count()));
}

int32_t Registry::CoinCount() {
    return ReadInt(CoinCountKey);
}
void Registry::SetCoinCount(int32_t value) {
    WriteInt(CoinCountKey, value);
}
int32_t Registry::CurrentLevelNo() {
    return ReadInt(CurrentLevelKey);
}
void Registry::SetCurrentLevelNo(int32_t value) {
    WriteInt(CurrentLevelKey, value);
}
int32_t Registry::ExtendedLevelLastIndex() {
    return ReadInt(ExtendedLevelLastIndexKey);
}
void Registry::SetExtendedLevelLastIndex(int32_t value) {
    WriteInt(ExtendedLevelLastIndexKey, value);
}
GunType Registry::SelectedGun() {
    return static_cast<GunType>(ReadInt(SelectedGunKey));
}
void Registry::SetSelectedGun(GunType value) {
    // The save holds the enumerator's number, so renumbering GunType would change the gun that
    // existing saves select.
    WriteInt(SelectedGunKey, static_cast<int32_t>(value));
}
int32_t Registry::LastPlayedCarLevel() {
    return ReadInt(LastPlayedCarLevelKey);
}
void Registry::SetLastPlayedCarLevel(int32_t value) {
    WriteInt(LastPlayedCarLevelKey, value);
}

void Registry::AddToOwnedAccessories(std::string_view accessory) {
    Add(Lists().Owned, accessory);
}
void Registry::RemoveFromOwnedAccessories(std::string_view accessory) {
    Remove(Lists().Owned, accessory);
}
bool Registry::IsOwnedAccessory(std::string_view accessory) {
    return Contains(Lists().Owned, accessory);
}
void Registry::ClearOwnedAccessories() {
    Lists().Owned.clear();
}
// The reference points into the session: it shows later additions and removals, and it dangles
// after Open or Close.
const std::vector<std::string>& Registry::OwnedAccessories() {
    return Lists().Owned;
}

void Registry::AddToEquippedAccessories(std::string_view accessory) {
    Add(Lists().Equipped, accessory);
}
void Registry::RemoveFromEquippedAccessories(std::string_view accessory) {
    Remove(Lists().Equipped, accessory);
}
bool Registry::IsEquippeddAccessory(std::string_view accessory) {
    return Contains(Lists().Equipped, accessory);
}
void Registry::ClearEquippedAccessories() {
    Lists().Equipped.clear();
}
const std::vector<std::string>& Registry::EquippedAccessories() {
    return Lists().Equipped;
}

// Store() loads the accessory lists before this write, so text set under either accessory key does
// not reach them and is overwritten by Save.
void Registry::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Registry::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void Registry::Save() {
    // Store() guarantees that the lists are loaded, so a save in a session that never touched them
    // writes back the names it read.
    Engine::Store& store = Store();
    store.SetString(OwnedAccessoriesKey, JoinNames(s_Session.Lists->Owned));
    store.SetString(EquippedAccessoriesKey, JoinNames(s_Session.Lists->Equipped));
    const bool ok = store.Flush();
    if (s_Session.Trace) s_Session.Trace->Write("RegistrySave", {{"ok", ok}});
}

}  // namespace Brisklet
