#pragma once
// The game's components, registered under their authored names.

namespace Engine {
class ComponentRegistry;
}

namespace Brisklet {

void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace Brisklet
