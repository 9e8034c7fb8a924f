#pragma once
// The coin counter: shows the game flow's coin count and follows every change
// of it, also while hidden, so it is right whenever it appears.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CoinPanel : public Engine::Component {
public:
    Engine::Handle<Engine::Text> CoinText;

    static void Describe(Engine::ComponentType<CoinPanel>& type);

protected:
    void OnStart() override;
    void OnDestroy() override { m_CoinUpdated.Reset(); }

private:
    void ShowCoins();

    Engine::Subscription m_CoinUpdated;
};

}  // namespace Brisklet
