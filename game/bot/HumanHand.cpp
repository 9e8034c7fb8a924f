#include "game/bot/HumanHand.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/bot/BotSight.h"

namespace Brisklet {

namespace {

constexpr float FramesPerSecond = 60;
// A person sees a new target and starts to move after this long (seconds).
constexpr float ReactionMin = 0.22f, ReactionMax = 0.38f;
// A finger drags up to this fast on the glass (inches a second).
constexpr float FingerInchesPerSecond = 6;
// The error of a swing: its size at no turn at all and what each degree of turn
// adds (degrees), drawn anywhere within a disc of up to this many times that.
constexpr float ErrorAtRest = 0.25f;
constexpr float ErrorPerDegree = 0.06f;
constexpr float ErrorSpread = 1.5f;
// A person watching the crosshair works the error off by this share a frame.
constexpr float CorrectionPerFrame = 0.015f;
// After letting go a person takes this long before the next press (seconds).
constexpr float PauseMin = 0.15f, PauseMax = 0.35f;

int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * FramesPerSecond));
}

}  // namespace

void HumanHand::NewTarget(uint64_t frame, Engine::Random& random) {
    m_ReadyFrame = frame + static_cast<uint64_t>(Frames(random.Range(ReactionMin, ReactionMax)));
    m_Error.reset();
}

Engine::Vec2 HumanHand::Aim(Engine::Vec2 view, Engine::Vec2 goal, Engine::Random& random) {
    if (!m_Error) {
        const float swing = glm::length(BotSight::Turn(view, goal));
        m_Error = random.InsideUnitCircle() * (ErrorAtRest + ErrorPerDegree * swing) * ErrorSpread;
    } else {
        *m_Error *= 1 - CorrectionPerFrame;
    }
    return goal + *m_Error;
}

Engine::Vec2 HumanHand::LimitDrag(Engine::Vec2 degrees, float degreesPerInch) const {
    const float most = FingerInchesPerSecond * degreesPerInch / FramesPerSecond;
    const float length = glm::length(degrees);
    return length > most && length > 0 ? degrees * (most / length) : degrees;
}

int HumanHand::Lifted(Engine::Random& random) {
    m_Error.reset();
    return Frames(random.Range(PauseMin, PauseMax));
}

}  // namespace Brisklet
