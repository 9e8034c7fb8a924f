#include "game/config/Registry.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "engine/core/Trace.h"
#include "engine/store/Store.h"

namespace Brisklet {

namespace {

constexpr std::string_view RateusGivenKey = "RateusGivenKey";
constexpr std::string_view VibrationPrefKey = "VibrationPrefKey";
constexpr std::string_view SoundPrefKey = "SoundPrefKey";
constexpr std::string_view ShopAutoOpenOnceKey = "ShopAutoOpenOnceKey";
constexpr std::string_view LastWatchAndRewardCoinKey = "LastWatchAndRewardCoinKey";
constexpr std::string_view CoinCountKey = "CoinCountKey";
constexpr std::string_view CurrentLevelKey = "CurrentLevelKey";
constexpr std::string_view ExtendedLevelLastIndexKey = "ExtendedLevelLastIndexKey";
constexpr std::string_view SelectedGunKey = "SelectedGunKey";
constexpr std::string_view LastPlayedCarLevelKey = "LastPlayedCarLevelKey";
constexpr std::string_view OwnedAccessoriesKey = "OwnedAccessoriesKey";
constexpr std::string_view EquippedAccessoriesKey = "EquippedAccessoriesKey";

using NameList = std::vector<std::string>;

struct Accessories {
    NameList Owned;
    NameList Equipped;
};

struct Session {
    std::unique_ptr<Engine::Store> Store;
    Engine::Trace* Trace = nullptr;
    // Loaded on the first use after Open; afterwards the only truth for both lists.
    std::optional<Accessories> Lists;
};

Session s_Session;

// Names each followed by one semicolon; empty pieces are dropped, duplicates kept.
NameList ParseNames(std::string_view text) {
    NameList names;
    while (!text.empty()) {
        const auto semicolon = std::min(text.find(';'), text.size());
        if (semicolon > 0) names.emplace_back(text.substr(0, semicolon));
        text.remove_prefix(std::min(semicolon + 1, text.size()));
    }
    return names;
}

std::string JoinNames(const NameList& names) {
    std::string text;
    for (const std::string& name : names) text.append(name).append(";");
    return text;
}

// The open store, with the accessory lists loaded from it on first use.
Engine::Store& Store() {
    if (!s_Session.Store) throw std::logic_error("Registry used before Open");
    if (!s_Session.Lists) {
        s_Session.Lists =
            Accessories{ParseNames(s_Session.Store->GetString(OwnedAccessoriesKey, "")),
                        ParseNames(s_Session.Store->GetString(EquippedAccessoriesKey, ""))};
    }
    return *s_Session.Store;
}

Accessories& Lists() {
    Store();
    return *s_Session.Lists;
}

bool GetBool(std::string_view key, bool defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) > 0;
}
void SetBool(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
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

void Registry::Close() {
    s_Session = {};
}

bool Registry::RateusGiven() {
    return GetBool(RateusGivenKey, false);
}
void Registry::SetRateusGiven(bool value) {
    SetBool(RateusGivenKey, value);
}
bool Registry::VibrationEnabled() {
    return GetBool(VibrationPrefKey, false);
}
void Registry::SetVibrationEnabled(bool value) {
    SetBool(VibrationPrefKey, value);
}
bool Registry::SoundEnabled() {
    return GetBool(SoundPrefKey, true);
}
void Registry::SetSoundEnabled(bool value) {
    SetBool(SoundPrefKey, value);
}
bool Registry::ShopAutoOpenOnce() {
    return GetBool(ShopAutoOpenOnceKey, false);
}
void Registry::SetShopAutoOpenOnce(bool value) {
    SetBool(ShopAutoOpenOnceKey, value);
}

std::optional<LocalDateTime> Registry::LastWatchAndRewardCoinTime() {
    const std::string text = Store().GetString(LastWatchAndRewardCoinKey, "");
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return LocalDateTime{LocalDateTime::duration{ticks}};
}

void Registry::SetLastWatchAndRewardCoinTime(std::optional<LocalDateTime> value) {
    Engine::Store& store = Store();
    if (value)
        store.SetString(LastWatchAndRewardCoinKey,
                        std::to_string(value->time_since_epoch().count()));
}

int32_t Registry::CoinCount() {
    return Store().GetInt(CoinCountKey, 0);
}
void Registry::SetCoinCount(int32_t value) {
    Store().SetInt(CoinCountKey, value);
}
int32_t Registry::CurrentLevelNo() {
    return Store().GetInt(CurrentLevelKey, 1);
}
void Registry::SetCurrentLevelNo(int32_t value) {
    Store().SetInt(CurrentLevelKey, value);
}
int32_t Registry::ExtendedLevelLastIndex() {
    return Store().GetInt(ExtendedLevelLastIndexKey, 0);
}
void Registry::SetExtendedLevelLastIndex(int32_t value) {
    Store().SetInt(ExtendedLevelLastIndexKey, value);
}
GunType Registry::SelectedGun() {
    return static_cast<GunType>(Store().GetInt(SelectedGunKey, 0));
}
void Registry::SetSelectedGun(GunType value) {
    Store().SetInt(SelectedGunKey, static_cast<int32_t>(value));
}
int32_t Registry::LastPlayedCarLevel() {
    return Store().GetInt(LastPlayedCarLevelKey, 0);
}
void Registry::SetLastPlayedCarLevel(int32_t value) {
    Store().SetInt(LastPlayedCarLevelKey, value);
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

void Registry::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Registry::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void Registry::Save() {
    Engine::Store& store = Store();
    store.SetString(OwnedAccessoriesKey, JoinNames(s_Session.Lists->Owned));
    store.SetString(EquippedAccessoriesKey, JoinNames(s_Session.Lists->Equipped));
    const bool ok = store.Flush();
    if (s_Session.Trace) s_Session.Trace->Write("RegistrySave", {{"ok", ok}});
}

}  // namespace Brisklet
