/*
 * Enters six component types in the registry it is given, each under a string equal to its class
 * name; the strings are separate literals, so renaming a class does not rename what content
 * writes.
 */
#include "engine/render/RenderComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Audio.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sky.h"
#include "engine/render/Tracer.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Light>("Light");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<Sky>("Sky");
    registry.Register<Tracer>("Tracer");
}

}  // namespace Engine
