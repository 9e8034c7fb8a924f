#pragma once
// The helicopter mode: the player flies slowly along the level's path, always
// turned to the look target, and the fly-in camera hands over to the aiming
// camera 1.5 s after play first runs. It takes no part in winning or losing.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/path/EndRule.h"
#include "game/modes/PathDirection.h"

namespace Engine {
class BezierPath;
class Collider;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class PlayerController;

enum class HelicopterPathState : int32_t { Stopped = 0, Moving = 1 };

class HelicopterLevel : public Engine::Component {
public:
    static constexpr double HandOverDelaySeconds = 1.5;
    static constexpr float HandOverBlendSeconds = 0.5f;
    // Where the player stands again once the helicopter is gone.
    static constexpr Engine::Vec3 RestPosition{0, 3.02f, 0.02f};

    Engine::Handle<Engine::BezierPath> Path;
    float Speed = 0.8f;
    Engine::EndRule EndOfPathMode = Engine::EndRule::Stop;
    Engine::Handle<Engine::Collider> LookTarget;
    PathDirection Direction = PathDirection::Forward;

    static void Describe(Engine::ComponentType<HelicopterLevel>& type);

    PlayerController* Player() const;
    // The point of the look target nearest the player.
    Engine::Vec3 LookPosition() const;
    HelicopterPathState PathState() const { return _pathState; }
    float DistanceTravelled() const { return _distanceTravelled; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Look(PlayerController& player) const;
    Engine::Sequence HandOver();

    float _distanceTravelled = 0;
    Engine::Vec3 _targetPosition{0};
    Engine::Vec3 _positionVelocity{0};
    HelicopterPathState _pathState = HelicopterPathState::Stopped;
    bool _isPlayedOnce = false;
    HelicopterPathState m_TracedState = HelicopterPathState::Stopped;
};

}  // namespace Brisklet
