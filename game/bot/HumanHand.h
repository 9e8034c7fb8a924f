#pragma once
// The bot's model of a person's hand and eye (`--bot-skill human`): it reacts
// to a new target only after a human delay, drags no faster than a finger,
// stops off the target by an error that grows with the angle it swung through
// (a few tenths of a degree for a short correction, a few degrees for a long
// swing) and then corrects it slowly as a person watching the crosshair does,
// and pauses after letting go. It draws from the game's one seeded random
// source, so a seed plays the same way every time.

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Brisklet {

enum class BotSkill { Expert, Human };

class HumanHand {
public:
    // A new zombie caught the eye on this frame: the hand waits the reaction out.
    void NewTarget(uint64_t frame, Engine::Random& random);
    bool Reacting(uint64_t frame) const { return frame < m_ReadyFrame; }
    // Where the hand will actually go instead of `goal`, seen from `view` (both
    // yaw and pitch in degrees): the first call of a swing draws its error.
    Engine::Vec2 Aim(Engine::Vec2 view, Engine::Vec2 goal, Engine::Random& random);
    // A drag of this many degrees cut to what a finger moves in a frame, at the
    // aim's degrees per inch.
    Engine::Vec2 LimitDrag(Engine::Vec2 degrees, float degreesPerInch) const;
    // The finger lifted: the swing is over, and the next press waits this many frames.
    int Lifted(Engine::Random& random);

private:
    uint64_t m_ReadyFrame = 0;
    std::optional<Engine::Vec2> m_Error;
};

}  // namespace Brisklet
