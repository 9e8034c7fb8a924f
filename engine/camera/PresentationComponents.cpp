/*
 * Ties authored type names to component classes in a registry, which looks names up by exact
 * match; changing a string here breaks content that uses the old one.
 */
#include "engine/camera/PresentationComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/path/BezierPath.h"

namespace Engine {

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<TimelinePlayer>("TimelinePlayer");
    registry.Register<Camera>("Camera");
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<BezierPath>("BezierPath");
}

}  // namespace Engine
