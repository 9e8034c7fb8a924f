#pragma once
// One pin of the level-progress bar: its background and the icon of what the
// level brings.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class PinSlot : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Pin;
    Engine::Handle<Engine::Image> Icon;

    static void Describe(Engine::ComponentType<PinSlot>& type);
};

}  // namespace Brisklet
