#pragma once
// The driving mode's controller. It decides the level's win itself; the ride
// through its stages builds on this.

#include "game/levels/LevelExtension.h"

namespace Brisklet {

class CarLevel : public LevelExtension {
protected:
    void OnCreate() override { SetManageWinCondition(true); }
};

}  // namespace Brisklet
