#pragma once
// The air strike's level: a pack of zombies massed at the far end of the
// street, too many for bullets alone before they reach the hostages.

#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

LevelPlan DesignStrikeLevel(int number);

}  // namespace Brisklet::LevelGen
