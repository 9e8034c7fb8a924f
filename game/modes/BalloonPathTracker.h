#pragma once
// Moves a level object along a path of its own, back and forth by default: it
// first glides to the nearest point of the path, then follows it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/path/EndRule.h"

namespace Engine {
class BezierPath;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

enum class BalloonPathState : int32_t { Stopped = 0, Moving = 1 };

class BalloonPathTracker : public Engine::Component {
public:
    Engine::Handle<Engine::BezierPath> Path;
    float Speed = 0.8f;
    Engine::EndRule EndOfPathMode = Engine::EndRule::Reverse;

    static void Describe(Engine::ComponentType<BalloonPathTracker>& type);

    BalloonPathState PathState() const { return _pathState; }
    float DistanceTravelled() const { return _distanceTravelled; }

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool _isFirstTime = true;
    float _distanceTravelled = 0;
    Engine::Vec3 _targetPosition{0};
    Engine::Vec3 _positionVelocity{0};
    BalloonPathState _pathState = BalloonPathState::Stopped;
};

}  // namespace Brisklet
