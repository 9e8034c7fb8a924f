#pragma once
// Progress towards the next gift chest and the next gun, derived each time
// from the level number, the chest settings and the guns' unlock levels;
// nothing of it is stored. Both percentages run from 0 to 1.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/player/GunType.h"

namespace Engine {
template <class R>
class RecordType;
}  // namespace Engine

namespace Brisklet {

// One chest design: the chest model's template path and the icon of the reward screens.
struct ChestItem {
    std::string ChestPrefab;
    std::string ChestIcon;

    static void Describe(Engine::RecordType<ChestItem>& type);
};

struct ChestOpenStatus {
    float PreviousPercentage = 0;
    // Exactly 1 when the chest is full now.
    float TargetPercentage = 0;
    // The design to show: an index into the designs, -1 when there are none.
    int32_t ChestIndex = -1;

    bool IsFull() const { return TargetPercentage == 1.0f; }
};

// What the chest status needs of a gun.
struct GunProgressEntry {
    ::GunType GunType = ::GunType::Sniper;
    int32_t UnlockLevel = -1;
    bool IsUnlocked = false;
};

struct GunUnlockStatus {
    std::optional<::GunType> LastUnlocked;
    std::optional<::GunType> NextLocked;
    float PreviousPercentage = 0;
    // 1 when the gun becomes available with the next level.
    float TargetPercentage = 0;
};

// The chest status for level number levelNo with the gift-box start and
// frequency, the design rotation interval and the number of designs. A
// frequency below 1 leaves every chest after the first empty.
ChestOpenStatus GetChestOpenStatus(int32_t levelNo, int32_t giftBoxStart, int32_t giftBoxFrequency,
                                   int32_t chestSkinInterval, int32_t chestCount);

// The guns that unlock by level (unlock level not -1) in unlock order; equal
// levels keep the order given.
std::vector<GunProgressEntry> OrderedByUnlock(std::span<const GunProgressEntry> guns);
GunUnlockStatus GetGunUnlockStatus(std::span<const GunProgressEntry> guns, int32_t levelNo);
// True when the first locked gun unlocks exactly at levelNo.
bool IsGunUnlocked(std::span<const GunProgressEntry> guns, int32_t levelNo);

// A fraction as the reward screens write it: "%40" for 0.4, halves away from zero.
std::string PercentText(float value);

}  // namespace Brisklet
