#pragma once
// The remote economy configuration: bounties and prices. Every member may be
// absent; consumers then apply their own defaults.

#include <cstdint>
#include <optional>

namespace Brisklet {

struct EconomyData {
    std::optional<int32_t> BasicZombieBounty;
    std::optional<int32_t> BaseballZombieBounty;
    std::optional<int32_t> FootballZombieBounty;
    std::optional<int32_t> BossZombieBounty;
    std::optional<int32_t> HeadshotBounty;
    // Coins per surviving hostage.
    std::optional<int32_t> RescueBounty;
    // Price increase of the random shop unlock per item bought.
    std::optional<int32_t> UnlockRandomPriceIncrease;
    // Coins of a money bubble.
    std::optional<int32_t> MoneyBonus;
};

}  // namespace Brisklet
