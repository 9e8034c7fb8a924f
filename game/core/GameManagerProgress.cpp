// GameManager's share of the level-progress bar: the marks of every node,
// built once from the catalogue, the gift and bonus settings and the guns'
// unlock levels in force at creation, and the windows handed to the bar.

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "game/core/GameManager.h"
#include "game/player/Gun.h"

namespace Brisklet {

void GameManager::CreateLevelProgressData() {
    const int32_t count = LevelInfo.LevelCount;
    LevelProgressData data(count + 1);

    // A gift frequency below 1 marks only the first chest: the chests after it
    // never fill (see the chest status), and a zero step would never end.
    for (int64_t k = GiftBoxStart; k >= 0 && k <= count; k += GiftBoxFrequency) {
        data.SetType(static_cast<int32_t>(k), LevelProgressType::GiftBox);
        if (GiftBoxFrequency < 1) break;
    }
    data.SetPeriodic(GiftBoxStart, GiftBoxFrequency, LevelProgressType::GiftBox, -1);

    if (const int32_t interval = GetBonusLevelInterval(); interval > 0) {
        const int32_t start = GetBonusLevelStart();
        const int64_t until =
            start + static_cast<int64_t>(interval) *
                        (LevelInfo.GetLevelCountBySet(GetBonusLevelSet()) - 1);
        for (int64_t k = start; k <= count && k <= until; k += interval)
            if (k != 0) data.SetType(static_cast<int32_t>(k), LevelProgressType::CarLevel);
        data.SetPeriodic(start, interval, LevelProgressType::CarLevel,
                         static_cast<int32_t>(std::clamp<int64_t>(until, INT32_MIN, INT32_MAX)));
    }

    bool baseball = false, football = false, boss = false;
    const auto metas = static_cast<int32_t>(LevelInfo.LevelMetas.size());
    for (int32_t i = 1; i <= count && i <= metas; ++i) {
        const LevelMeta& meta = LevelInfo.LevelMetas[static_cast<std::size_t>(i - 1)];
        const auto firstOf = [&](bool& seen, int32_t zombies, LevelProgressType type) {
            if (seen || zombies <= 0) return;
            seen = true;
            data.SetType(i - 1, type);
        };
        firstOf(baseball, meta.ZombieBaseballCount, LevelProgressType::ZombieBaseball);
        firstOf(football, meta.ZombieAmericanFootballCount, LevelProgressType::ZombieFootball);
        firstOf(boss, meta.ZombieBossCount, LevelProgressType::ZombieBoss);
    }

    static constexpr std::array<std::pair<GunType, LevelProgressType>, 6> GunMarks{{
        {GunType::Sniper, LevelProgressType::GunSniper},
        {GunType::Shotgun, LevelProgressType::GunShotgun},
        {GunType::M4, LevelProgressType::GunM4},
        {GunType::Minigun, LevelProgressType::GunMinigun},
        {GunType::RocketLauncher, LevelProgressType::GunRocketLauncher},
        {GunType::AirStrike, LevelProgressType::GunAirStrike},
    }};
    if (Player)
        for (const auto& [kind, mark] : GunMarks)
            for (const Gun* gun : Player->GetGuns())
                if (gun && gun->GunType == kind && gun->UnlockLevel != -1)
                    data.SetType(gun->UnlockLevel - 1, mark);

    m_LevelProgressData = std::move(data);
}

SubLevelProgressData GameManager::GetSubLevelProgress(int32_t levelNo) const {
    return m_LevelProgressData.GetSubData(levelNo);
}

}  // namespace Brisklet
