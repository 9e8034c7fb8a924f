#pragma once
// The JSON forms of the remote level and economy configuration. Member names
// match without regard to case; absent or null members stay none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/config/EconomyData.h"
#include "game/config/LevelData.h"

namespace Brisklet {

struct LevelConfigModel {
    std::optional<std::string> LevelOrder;  // in the level-list syntax of ParseLevel
    std::optional<std::string> LevelSet;
    std::optional<std::string> BonusLevelSet;
    std::optional<int32_t> SniperUnlock;
    std::optional<int32_t> M4Unlock;
    std::optional<int32_t> MinigunUnlock;
    std::optional<int32_t> RocketUnlock;
    std::optional<int32_t> AirStrikeUnlock;
    std::optional<int32_t> ShotgunUnlock;
};

// The economy's JSON form has exactly the members the game uses.
using EconomyModel = EconomyData;

// Both throw Engine::Json::JsonError for malformed JSON, a value that is not an
// object, or a member of the wrong type.
LevelConfigModel ReadLevelConfigModel(std::string_view json);
EconomyModel ReadEconomyModel(std::string_view json);

// LevelOrder goes through ParseLevel; the other members are copied.
LevelData ToLevelData(const LevelConfigModel& model);

}  // namespace Brisklet
