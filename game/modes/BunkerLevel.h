#pragma once
// The bunker mode's controller; its trucks and scope build on this.

#include "game/levels/LevelExtension.h"

namespace Brisklet {

class BunkerLevel : public LevelExtension {};

}  // namespace Brisklet
