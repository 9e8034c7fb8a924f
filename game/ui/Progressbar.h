#pragma once
// The small world-space bar over a gun-room slot: a fill and a percent text.
// Its canvas draws through the main camera.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class Progressbar : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Bar;
    Engine::Handle<Engine::Text> PercentageText;

    static void Describe(Engine::ComponentType<Progressbar>& type);

    // Fill and text to perc (0..1), the text as "%50".
    void UpdatePercentage(float perc);

protected:
    void OnStart() override;
};

}  // namespace Brisklet
