#pragma once
// Levels built to show one feature off, designed apart from the regular ones
// and put in their place at their numbers.

#include <cstdint>
#include <optional>

#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

// The feature level at that number, if there is one.
std::optional<LevelPlan> DesignFeatureLevel(int number, uint64_t seed);

}  // namespace Brisklet::LevelGen
