#include "tools/levelgen/FeatureLevels.h"

#include "tools/levelgen/StrikeLevel.h"

namespace Brisklet::LevelGen {

std::optional<LevelPlan> DesignFeatureLevel(int number, uint64_t /*seed*/) {
    if (number == AirStrikeLevel) return DesignStrikeLevel(number);
    return std::nullopt;
}

}  // namespace Brisklet::LevelGen
