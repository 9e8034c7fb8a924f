#pragma once
// The game-over screen: opening it shows its body and starts the body's reveal.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/MainGameOverPanel.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class GameoverPanel : public Engine::Component {
public:
    Engine::Handle<MainGameOverPanel> MainPanel;

    static void Describe(Engine::ComponentType<GameoverPanel>& type);

    void UpdatePanel();
};

}  // namespace Brisklet
