/*
 * Moves an object along a path in two stages. The physics step advances a distance and turns it
 * into a target point, and the frame update glides the transform towards that point. The first
 * step only looks up where on the path the object is nearest.
 */
#include "game/modes/BalloonPathTracker.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/path/BezierPath.h"
#include "game/modes/PathFollowing.h"

namespace Brisklet {

void BalloonPathTracker::Describe(Engine::ComponentType<BalloonPathTracker>& type) {
    type.Field("Path", &BalloonPathTracker::Path)
        .Field("Speed", &BalloonPathTracker::Speed)
        .EnumField("EndOfPathMode", &BalloonPathTracker::EndOfPathMode, EndRuleNames());
}

void BalloonPathTracker::OnPhysicsStep() {
    const Engine::BezierPath* path = Path.Get();
    if (!path) return;
    const Engine::Vec3 position = GetTransform().Position();
    if (_isFirstTime) {
        // Off its path it first glides to the nearest point of it.
        _isFirstTime = false;
        _distanceTravelled = path->ClosestDistance(position);
        GetApp().GetTrace().Write("BalloonPath",
                                  {{"object", GetObject().Name()}, {"distance", _distanceTravelled}});
    } else {
        _distanceTravelled += Speed * Engine::Time::FixedStep;
    }
    // The distance is never wrapped here; it runs on past the path's length, and the end rule
    // passed along decides which point that means.
    const Engine::Vec3 point = path->PointAtDistance(_distanceTravelled, EndOfPathMode);
    // Only the Stop rule can settle. Stopped is not final: a later step whose point lies farther
    // off sets Moving again.
    if (glm::distance(position, point) <= ArrivedDistance && EndOfPathMode == Engine::EndRule::Stop) {
        _pathState = BalloonPathState::Stopped;
    } else {
        _targetPosition = point;
        _pathState = BalloonPathState::Moving;
    }
}

void BalloonPathTracker::OnFrame() {
    if (_pathState != BalloonPathState::Moving) return;
    FollowTarget(GetTransform(), _targetPosition, _positionVelocity, GetApp().GetTime().DeltaTime());
}

}  // namespace Brisklet
