/*
 * Computes chest and gun progress from its arguments alone, with no state between calls. The gun
 * functions first bring the entries into unlock order, then look for the last unlocked and the
 * first locked one.
 */
#include "game/ui/UnlockProgress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace Brisklet {

void ChestItem::Describe(Engine::RecordType<ChestItem>& type) {
    type.Field("ChestPrefab", &ChestItem::ChestPrefab).Field("ChestIcon", &ChestItem::ChestIcon);
}

namespace {

float InvLerp(int64_t a, int64_t b, int64_t v) {
    return Engine::InverseLerp(static_cast<float>(a), static_cast<float>(b),
                               static_cast<float>(v));
}

}  // namespace

ChestOpenStatus GetChestOpenStatus(int32_t levelNo, int32_t giftBoxStart, int32_t giftBoxFrequency,
                                   int32_t chestSkinInterval, int32_t chestCount) {
    ChestOpenStatus status;
    int64_t b = static_cast<int64_t>(levelNo) - 1;
    int64_t c = giftBoxStart;
    // Past the first chest, progress repeats every giftBoxFrequency levels. With start 3 and
    // frequency 5, level 10 gives b = 9 - 3 = 6, so it goes from 5 % 5 = 0 to 6 % 5 = 1, or 0 to
    // 0.2.
    if (b > giftBoxStart) {
        if (giftBoxFrequency < 1) {
            status.PreviousPercentage = status.TargetPercentage = 0;
        } else {
            b -= giftBoxStart;
            c = giftBoxFrequency;
            status.PreviousPercentage = InvLerp(0, giftBoxFrequency, (b - 1) % giftBoxFrequency);
            b %= giftBoxFrequency;
            status.TargetPercentage = InvLerp(0, c, b);
            // A remainder of 0 means the round is complete, not just begun: in the same example
            // level 9 gives b = 5 and goes from 0.8 to 1.
            if (status.TargetPercentage == 0) status.TargetPercentage = 1;
        }
    } else {
        status.PreviousPercentage = InvLerp(0, giftBoxStart, static_cast<int64_t>(levelNo) - 2);
        status.TargetPercentage = InvLerp(0, c, b);
        if (status.TargetPercentage == 0) status.TargetPercentage = 1;
    }
    if (chestCount > 0) {
        // An interval below 1 counts as 1, which avoids dividing by zero. With interval 3 and 4
        // designs, level 8 shows (6 / 3) % 4 = 2.
        const int64_t interval = std::max(chestSkinInterval, 1);
        const int64_t index = ((static_cast<int64_t>(levelNo) - 2) / interval) % chestCount;
        // Before level 2 the quotient's remainder is negative: wrap it into range.
        status.ChestIndex = static_cast<int32_t>((index + chestCount) % chestCount);
    }
    return status;
}

std::vector<GunProgressEntry> OrderedByUnlock(std::span<const GunProgressEntry> guns) {
    std::vector<GunProgressEntry> ordered;
    for (const GunProgressEntry& gun : guns)
        if (gun.UnlockLevel != -1) ordered.push_back(gun);
    std::ranges::stable_sort(ordered, {}, &GunProgressEntry::UnlockLevel);
    return ordered;
}

GunUnlockStatus GetGunUnlockStatus(std::span<const GunProgressEntry> guns, int32_t levelNo) {
    GunUnlockStatus status;
    const std::vector<GunProgressEntry> ordered = OrderedByUnlock(guns);
    const GunProgressEntry* last = nullptr;
    const GunProgressEntry* next = nullptr;
    // last ends as the highest unlocked gun, even if a locked one lies below it; next is the
    // lowest locked gun.
    for (const GunProgressEntry& gun : ordered) {
        if (gun.IsUnlocked) last = &gun;
        if (!gun.IsUnlocked && !next) next = &gun;
    }
    if (last) status.LastUnlocked = last->GunType;
    // With every gun unlocked there is no next one, and both percentages stay 0.
    if (!next) return status;
    status.NextLocked = next->GunType;
    // Without an unlocked gun before it, the progress counts from level 1.
    const int64_t from = last ? last->UnlockLevel : 1;
    // The target is the next level's share, computed afresh rather than added
    // step by step, so that it lands on exactly 1 the level before the unlock.
    status.PreviousPercentage = InvLerp(from, next->UnlockLevel, levelNo);
    // For guns at levels 5 and 10, level 7 goes from 0.4 to 0.6.
    status.TargetPercentage = InvLerp(from, next->UnlockLevel, static_cast<int64_t>(levelNo) + 1);
    return status;
}

bool IsGunUnlocked(std::span<const GunProgressEntry> guns, int32_t levelNo) {
    const std::vector<GunProgressEntry> ordered = OrderedByUnlock(guns);
    // Only the first gun still flagged as locked is compared, so the flag must not be set before
    // this is asked. A level already past the unlock gives false.
    const auto next = std::ranges::find(ordered, false, &GunProgressEntry::IsUnlocked);
    return next != ordered.end() && next->UnlockLevel == levelNo;
}

std::string PercentText(float value) {
    return fmt::format("%{}", std::lround(static_cast<double>(value) * 100));
}

}  // namespace Brisklet
