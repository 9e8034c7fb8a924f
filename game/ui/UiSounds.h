#pragma once
// The screens' sounds, authored on the canvas: TapClip for a tap on any of its
// buttons, CoinClip each time the coin count changes.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
template <class T>
class ComponentType;
}

namespace Brisklet {

class UiSounds : public Engine::Component {
public:
    std::string TapClip;
    std::string CoinClip;

    static void Describe(Engine::ComponentType<UiSounds>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Subscription> m_Taps;
    Engine::Subscription m_Coins;
};

}  // namespace Brisklet
