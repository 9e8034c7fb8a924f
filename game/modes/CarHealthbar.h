#pragma once
// The car's health on the car panel: the real value at once, and a trailing
// band that shrinks behind it. Hidden until the health first leaves full.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace Engine {
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CarLevel;

class CarHealthbar : public Engine::Component {
public:
    static constexpr float DelaySeconds = 0.4f;

    Engine::Handle<Engine::Image> ActualBar;
    Engine::Handle<Engine::Image> DelayedBar;

    static void Describe(Engine::ComponentType<CarHealthbar>& type);

    void Load(CarLevel& carLevel);
    void Clear();
    void UpdateHealth();

protected:
    void OnDestroy() override;

private:
    Engine::Handle<CarLevel> _carLevel;
    Engine::TweenHandle _delayedTween;
};

}  // namespace Brisklet
