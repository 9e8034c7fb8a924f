#pragma once
// What the path riders share: when a follower counts as arrived, how it
// glides to its target, and the end rules by name for content and traces.

#include <string_view>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/path/EndRule.h"

namespace Brisklet {

// Closer than this a follower is where its path puts it.
inline constexpr float ArrivedDistance = 0.01f;
inline constexpr float FollowSmoothTime = 0.2f;

// Glides `transform` towards `target` by critically damped smoothing, unless it
// has arrived; gives how far it moved.
Engine::Vec3 FollowTarget(Engine::Transform& transform, Engine::Vec3 target, Engine::Vec3& velocity,
                          float deltaTime);

const Engine::EnumNames& EndRuleNames();
std::string_view NameOf(Engine::EndRule rule);

}  // namespace Brisklet
