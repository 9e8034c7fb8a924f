#pragma once
// The remote level configuration as the game uses it. Every member may be absent;
// consumers then apply their own defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brisklet {

struct LevelData {
    // 1-based catalogue level numbers in play order.
    std::optional<std::vector<int32_t>> LevelOrder;
    // Empty or none means "Levels".
    std::optional<std::string> LevelSet;
    // Empty or none means "SkarnDrivingLevels".
    std::optional<std::string> BonusLevelSet;
    // Unlock level numbers that replace the guns' own.
    std::optional<int32_t> SniperUnlock;
    std::optional<int32_t> M4Unlock;
    std::optional<int32_t> MinigunUnlock;
    std::optional<int32_t> RocketUnlock;
    std::optional<int32_t> AirStrikeUnlock;
    std::optional<int32_t> ShotgunUnlock;
};

}  // namespace Brisklet
