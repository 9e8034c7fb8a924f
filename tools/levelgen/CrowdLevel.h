#pragma once
// The crowded level for measuring frame costs: 200 zombies of every kind on a
// 60 m street with obstacles, walking at 20 hostages. It lives outside the
// level sets (Levels/Stress/Crowd), so the catalogue never counts it; the
// runner plays it with the "goto-path" debug command.

#include <nlohmann/json.hpp>

#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

inline constexpr const char* CrowdLevelPath = "Levels/Stress/Crowd";
inline constexpr int CrowdZombieCount = 200;
inline constexpr int CrowdHostageCount = 20;

LevelPlan CrowdPlan();
nlohmann::ordered_json CrowdLevelTemplate();

}  // namespace Brisklet::LevelGen
