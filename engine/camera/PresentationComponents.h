#pragma once
// Registers the animation, camera and path components under their authored names.

#include "engine/content/ComponentRegistry.h"

namespace Engine {

// Animator, TimelinePlayer, Camera, VirtualCamera, BezierPath.
void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace Engine
