#pragma once
// The one place where progress and preferences persist between runs: typed
// properties over the save file's key-value store, plus the owned and equipped
// accessory lists held in memory. Setters leave their values pending; only Save
// writes them to the device. A stored value a run cannot use (text where a
// number belongs, a level number below 1, a gun that does not exist) is logged
// once with the file and the key, and reads as that key's default.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/GunType.h"

namespace Engine {
class Trace;
}  // namespace Engine

namespace Brisklet {

// 100 ns ticks since 1970-01-01 00:00:00 on the device's local clock.
using LocalDateTime =
    std::chrono::local_time<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>;

class Registry {
public:
    Registry() = delete;

    // Opens the store at file (replacing an open one without flushing it) and
    // forgets the accessory lists, so the next use loads them again. Until then
    // every other member throws std::logic_error.
    static void Open(std::filesystem::path file, Engine::Trace* trace = nullptr);
    static void Close();

    static bool RateusGiven();
    static void SetRateusGiven(bool value);
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool value);
    static bool SoundEnabled();
    static void SetSoundEnabled(bool value);
    // The music's volume, 0 to 100 percent (70 until the player sets it).
    static int32_t MusicVolume();
    static void SetMusicVolume(int32_t percent);
    static bool ShopAutoOpenOnce();
    static void SetShopAutoOpenOnce(bool value);

    // None when never stored or unreadable; storing none writes nothing.
    static std::optional<LocalDateTime> LastWatchAndRewardCoinTime();
    static void SetLastWatchAndRewardCoinTime(std::optional<LocalDateTime> value);

    static int32_t CoinCount();
    static void SetCoinCount(int32_t value);
    // 1-based.
    static int32_t CurrentLevelNo();
    static void SetCurrentLevelNo(int32_t value);
    // 0-based index into the active level list.
    static int32_t ExtendedLevelLastIndex();
    static void SetExtendedLevelLastIndex(int32_t value);
    static GunType SelectedGun();
    static void SetSelectedGun(GunType value);
    // The level number whose bonus level was last passed.
    static int32_t LastPlayedCarLevel();
    static void SetLastPlayedCarLevel(int32_t value);

    // Shop item names, compared exactly; adding keeps one copy, removing drops all.
    static void AddToOwnedAccessories(std::string_view accessory);
    static void RemoveFromOwnedAccessories(std::string_view accessory);
    static bool IsOwnedAccessory(std::string_view accessory);
    static void ClearOwnedAccessories();
    static const std::vector<std::string>& OwnedAccessories();

    static void AddToEquippedAccessories(std::string_view accessory);
    static void RemoveFromEquippedAccessories(std::string_view accessory);
    static bool IsEquippeddAccessory(std::string_view accessory);
    static void ClearEquippedAccessories();
    static const std::vector<std::string>& EquippedAccessories();

    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);

    // Writes both accessory lists and flushes everything pending to the device.
    static void Save();
};

}  // namespace Brisklet
