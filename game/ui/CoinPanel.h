#pragma once
// The coin counter: shows the game flow's coin count and follows every change
// of it, also while hidden, so it is right whenever it appears. A rise while
// it is on screen (the coins of a reward landing) counts up to the new
// balance over CountUpSeconds; a fall, or any change while hidden, shows at once.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CoinPanel : public Engine::Component {
public:
    static constexpr float CountUpSeconds = 0.5f;

    Engine::Handle<Engine::Text> CoinText;

    static void Describe(Engine::ComponentType<CoinPanel>& type);

    // The number the counter shows now.
    int32_t ShownCoins() const { return _shownCoins; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override { m_CoinUpdated.Reset(); }

private:
    void OnCoinsChanged();
    void Show(int32_t coins);
    void ShowAtOnce();

    int32_t _shownCoins = 0;
    Engine::TweenHandle _countTween;
    Engine::Subscription m_CoinUpdated;
};

}  // namespace Brisklet
