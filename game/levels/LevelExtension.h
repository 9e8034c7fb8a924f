#pragma once
// Base of the mode controllers of special levels, on the level's own object.
// The level calls them at the start and end of its start-up, and leaves the
// win to them when they manage it.

#include "engine/core/Component.h"

namespace Brisklet {

class Level;

class LevelExtension : public Engine::Component {
public:
    bool IsManageWinCondition() const { return m_IsManageWinCondition; }

    virtual void OnLevelStarting(Level& /*level*/) {}
    virtual void OnLevelStarted(Level& /*level*/) {}

protected:
    void SetManageWinCondition(bool manage) { m_IsManageWinCondition = manage; }

private:
    bool m_IsManageWinCondition = false;
};

}  // namespace Brisklet
