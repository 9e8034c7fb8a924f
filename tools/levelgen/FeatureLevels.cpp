/*
 * Chooses the designer for a level number; the strike level is tested first and so wins over a
 * building, and other numbers give nullopt.
 */
#include "tools/levelgen/FeatureLevels.h"

#include "tools/levelgen/BuildingLevel.h"
#include "tools/levelgen/LevelShape.h"
#include "tools/levelgen/StrikeLevel.h"

namespace Brisklet::LevelGen {

std::optional<LevelPlan> DesignFeatureLevel(int number, uint64_t seed) {
    if (number == AirStrikeLevel) return DesignStrikeLevel(number);
    if (const auto building = BuildingOfLevel(number, seed))
        return DesignBuildingLevel(number, seed, *building);
    return std::nullopt;
}

}  // namespace Brisklet::LevelGen
