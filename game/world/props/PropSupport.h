#pragma once
// What the props share: effects spawned into the running level, the short push
// a shot or a blast gives a loose prop, and their trace lines.

#include <string_view>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "game/core/GameTypes.h"

namespace Engine {
class Component;
class Object;
class Rigidbody;
}  // namespace Engine

namespace Props {

// Reach of a prop's push and how far below the point it starts, so it lifts.
inline constexpr float PushRadius = 1.0f;
inline constexpr float PushLift = 0.5f;
// The push a bullet gives a loose prop.
inline constexpr float BulletPush = 300.0f;

Brisklet::Layer LayerOf(const Engine::Object& object);

// Spawns `effect` (skipped when unset) under the running level, so it goes with it.
void SpawnEffect(const Engine::Component& owner, const Engine::TemplateRef& effect,
                 Engine::Vec3 position, Engine::Quat rotation);
// The first time only (`spawned` remembers): the effect at the owner's pose.
void SpawnEffectOnce(bool& spawned, const Engine::Component& owner,
                     const Engine::TemplateRef& effect);

// Pushes a body (none: nothing) away from `from`, as an ordinary force.
void Push(Engine::Rigidbody* body, float force, Engine::Vec3 from);

// One trace line naming the prop's object.
void TraceProp(const Engine::Component& prop, std::string_view event);

}  // namespace Props
