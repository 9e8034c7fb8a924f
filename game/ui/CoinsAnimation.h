#pragma once
// The coin flight played when a level's reward is taken: the coin images of
// this object burst from its centre to their authored places over
// SpreadDuration, fly to TargetPoint (the coin counter) over GoTargetDuration,
// and the group disappears. Without a TargetPoint the coins fly to the GUI
// manager's coin counter.
//
// Trace: "CoinFlightLanded" (coins: the coin images that flew) when they land.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CoinsAnimation : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> TargetPoint;
    float SpreadDuration = 0.5f;
    float GoTargetDuration = 0.5f;
    float FinishDelay = 0.2f;

    static void Describe(Engine::ComponentType<CoinsAnimation>& type);

    // Shows the coins and starts the flight; the caller attaches what follows
    // to the returned sequence. A second play starts again from the centre.
    Engine::TweenSequence PlayAnimation();

protected:
    void OnCreate() override;

private:
    struct Coin {
        Engine::Handle<Engine::RectTransform> Rect;
        Engine::Vec2 Home{0};
    };
    std::vector<Coin> _coins;
    Engine::TweenSequence m_Flight;
};

}  // namespace Brisklet
