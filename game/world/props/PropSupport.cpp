/*
 * Helpers that the prop components call with themselves as owner, so that the scene, the app and
 * the pose are taken from the component. None keeps state of its own; the once-only spawn stores
 * its flag in the caller.
 */
#include "game/world/props/PropSupport.h"

#include "engine/content/Instantiate.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/WorldLinks.h"

namespace Props {

Brisklet::Layer LayerOf(const Engine::Object& object) {
    return static_cast<Brisklet::Layer>(object.Layer());
}

void SpawnEffect(const Engine::Component& owner, const Engine::TemplateRef& effect,
                 Engine::Vec3 position, Engine::Quat rotation) {
    if (!effect.Get()) return;
    Engine::Instantiate(owner.GetScene(), *effect.Get(), position, rotation, World::LevelRoot());
}

void SpawnEffectOnce(bool& spawned, const Engine::Component& owner,
                     const Engine::TemplateRef& effect) {
    if (spawned) return;
    // Set before the spawn and even when the effect is unset, so one call uses up the single
    // chance.
    spawned = true;
    const Engine::Transform& transform = owner.GetTransform();
    SpawnEffect(owner, effect, transform.Position(), transform.Rotation());
}

void Push(Engine::Rigidbody* body, float force, Engine::Vec3 from) {
    // The radius and lift are shared by these pushes; callers choose only strength and centre.
    if (body) body->AddExplosionForce(force, from, PushRadius, PushLift);
}

void TraceProp(const Engine::Component& prop, std::string_view event) {
    prop.GetApp().GetTrace().Write(event, {{"object", prop.GetObject().Name()}});
}

}  // namespace Props
