#pragma once
// Registers the components of what is seen and heard under their authored names.

namespace Engine {

class ComponentRegistry;

// MeshRenderer, Light, ParticleEffect, AudioSource.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine
